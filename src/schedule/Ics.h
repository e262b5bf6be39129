#pragma once
// The agenda as an iCalendar file, built and written with libical. Only the
// command-line tool and its tests use the export; the editor links the same
// library only to read holiday calendars.

#include "schedule/Agenda.h"

#include <QByteArray>

namespace horalis {

// A program whose Active flag stays the same over the window becomes one event
// with a daily, weekly or hourly rule that ends with the window (a dated
// program: one single event); a program whose flag changes becomes one event
// per stretch of activity, with a rule that ends with the stretch. Events last
// one minute, in floating local time. Summary: number and title; description:
// the actions in words (English); UID: number and start, so the same project
// and window give the same UIDs on every run.
QByteArray AgendaToIcs(const Agenda &agenda, const ProgramList &programs);

} // namespace horalis
