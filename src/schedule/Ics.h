#pragma once
// The agenda as an iCalendar file, built and written with libical. Only the
// command-line tool and its tests use the export; the editor links the same
// library only to read holiday calendars.

#include "schedule/Agenda.h"

#include <QByteArray>

#include <functional>

namespace horalis {

// The calendar of a window, written piece by piece through `write` as the
// firings are computed, so a year of hourly programs never sits in memory.
// A program whose Active flag no longer changes in the window from its first
// firing on becomes one event with a daily, weekly or hourly rule that ends
// with the window; any other firing (and a dated program's) is an event of
// its own. Events last one minute, in floating local time. Summary: number
// and title (control characters replaced); description: the actions in words
// (English); UID: `project` (whatever tells this project from another one),
// number and start, so the same project and window give the same UIDs on
// every run and two projects never share one. Returns the number of firings
// (-1, and nothing written, when the window is refused); a window without any
// still gives a valid calendar.
qint64 WriteAgendaIcs(const ProgramList &programs, QDate from, int days, QDate since, const QByteArray &project,
                      const std::function<void(const QByteArray &)> &write);

} // namespace horalis
