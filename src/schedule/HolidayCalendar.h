#pragma once
// School and public holidays as published: an iCalendar file read into
// periods of whole days. Built with libical, in the same small library as the
// agenda's calendar export.

#include "text/Language.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

namespace horalis {

struct CalendarPeriod {
    QDate first;
    QDate last;
    // The events' summaries, " / " between those of merged events.
    QString summary;
    friend bool operator==(const CalendarPeriod &, const CalendarPeriod &) = default;
};

enum class CalendarProblem { None, IsFolder, Unreadable, NotACalendar, Malformed, EventWithoutStart, EndBeforeStart };

struct CalendarReading {
    CalendarProblem problem = CalendarProblem::None;
    // What the file or libical said, for the message.
    QString detail;
    // By first day; overlapping and touching periods merged. Empty on a problem.
    QList<CalendarPeriod> periods;
    bool ok() const { return problem == CalendarProblem::None; }
};

// How far ahead a recurring event is followed.
inline constexpr int kCalendarMonthsAhead = 18;

// The periods of an iCalendar text. An all-day event ends the day before its
// DTEND; a timed event covers every day it touches (in local time; an end at
// 00:00 does not touch that day); a recurring event gives one period per
// occurrence up to 18 months after `today`. Periods that end before `today`
// are left out. Any error in the file gives a problem and no period.
CalendarReading ReadCalendarPeriods(const QByteArray &ics, QDate today);
// The same from a file.
CalendarReading ReadCalendarFile(const QString &path, QDate today);

// The problem in words, naming `path`.
QString CalendarProblemText(const CalendarReading &reading, const QString &path, Language language);

} // namespace horalis
