// Holiday periods from an iCalendar file: which days each event covers, the
// recurring ones followed for a while, overlapping ones merged, and files
// that are no calendar refused whole.

#include "schedule/HolidayCalendar.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace horalis;

namespace {

// Fixes the day the reading counts from, so the result does not depend on the clock: with 1
// September 2026, the yearly Christmas from 20 December 2025 yields its 2026 and 2027 occurrences,
// while the one in 2025 and "Last year" on 1 January 2026 lie before it and the one in December
// 2028 lies beyond the 18 months.
const QDate kToday(2026, 9, 1);

QByteArray calendar(const QByteArray &events)
{
    // Wraps the given VEVENT blocks in a VCALENDAR envelope, so each test supplies only its
    // events.
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Holidays//EN\r\n" + events
                      + "END:VCALENDAR\r\n";
    // The first replace also turns each existing CRLF into CR CR LF, and the second collapses that
    // back: "A\r\nB\n" becomes "A\r\r\nB\r\r\n"... no, "A\r\r\nB\r\n", then "A\r\nB\r\n", so every
    // line ends in exactly one CRLF.
    return text.replace("\n", "\r\n").replace("\r\r\n", "\r\n");
}

QByteArray event(const char *uid, const char *summary, const QByteArray &lines)
{
    // The fixed DTSTAMP keeps every event identical from run to run; `lines` must end with a
    // newline because END:VEVENT is appended directly after it.
    return QByteArray("BEGIN:VEVENT\nUID:") + uid + "\nDTSTAMP:20260801T120000Z\nSUMMARY:" + summary + "\n" + lines
           + "END:VEVENT\n";
}

// A school year as an education office publishes it, with a few traps.
QByteArray schoolYear()
{
    // Event 9 is cancelled and has no DTEND, and must give no period at all; events 10 and 11 test
    // the two other ways an all-day event can end.
    return calendar(
        event("1", "Autumn holidays", "DTSTART;VALUE=DATE:20261017\nDTEND;VALUE=DATE:20261102\n")
        + event("2", "Armistice", "DTSTART;VALUE=DATE:20261111\nDTEND;VALUE=DATE:20261112\n")
        // Timed: from the evening into the next morning, and one that ends at midnight.
        + event("3", "Open evening", "DTSTART:20261125T180000\nDTEND:20261126T083000\n")
        + event("4", "Concert", "DTSTART:20261203T090000\nDTEND:20261204T000000\n")
        // Every year since last winter: the past one is left out, the one after 18 months too.
        + event("5", "Christmas", "DTSTART;VALUE=DATE:20251220\nDTEND;VALUE=DATE:20260105\nRRULE:FREQ=YEARLY\n")
        + event("6", "Winter zone A", "DTSTART;VALUE=DATE:20270213\nDTEND;VALUE=DATE:20270301\n")
        + event("7", "Winter zone B", "DTSTART;VALUE=DATE:20270220\nDTEND;VALUE=DATE:20270308\n")
        + event("8", "Last year", "DTSTART;VALUE=DATE:20260101\nDTEND;VALUE=DATE:20260102\n")
        + event("9", "Called off", "DTSTART;VALUE=DATE:20261012\nSTATUS:CANCELLED\n")
        // A one-day event without DTEND, and a week given by its duration.
        + event("10", "Teachers' day", "DTSTART;VALUE=DATE:20270115\n")
        + event("11", "Spring", "DTSTART;VALUE=DATE:20270410\nDURATION:P7D\n"));
}

} // namespace

// Goes through a real file so that ReadCalendarFile, and not only the byte parser, is covered.
TEST(HolidayCalendar, EventsBecomePeriodsOfWholeDays)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("school.ics"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(schoolYear());
    file.close();

    // Christmas, the only recurring event here, is expanded relative to kToday.
    const CalendarReading reading = ReadCalendarFile(path, kToday);
    // On failure the problem sentence is printed, which tells more than a bare false.
    ASSERT_TRUE(reading.ok()) << CalendarProblemText(reading, path, kEnglish).toStdString();
    // A date DTEND is exclusive, so Autumn from 17 October to DTEND 2 November ends on 1 November.
    // A timed event running into 08:30 the next morning covers both days, while one ending at
    // 00:00 covers only its start day. Zones A (13 February to 1 March) and B (20 February to 8
    // March) overlap and become one period from 13 February to 7 March, with the summaries joined
    // by " / ". P7D from 10 April ends on 16 April. The list is in order of first day.
    const QList<CalendarPeriod> expected{
        {QDate(2026, 10, 17), QDate(2026, 11, 1), QStringLiteral("Autumn holidays")},
        {QDate(2026, 11, 11), QDate(2026, 11, 11), QStringLiteral("Armistice")},
        {QDate(2026, 11, 25), QDate(2026, 11, 26), QStringLiteral("Open evening")},
        {QDate(2026, 12, 3), QDate(2026, 12, 3), QStringLiteral("Concert")},
        {QDate(2026, 12, 20), QDate(2027, 1, 4), QStringLiteral("Christmas")},
        {QDate(2027, 1, 15), QDate(2027, 1, 15), QStringLiteral("Teachers' day")},
        {QDate(2027, 2, 13), QDate(2027, 3, 7), QStringLiteral("Winter zone A / Winter zone B")},
        {QDate(2027, 4, 10), QDate(2027, 4, 16), QStringLiteral("Spring")},
        {QDate(2027, 12, 20), QDate(2028, 1, 4), QStringLiteral("Christmas")},
    };
    // Checks the size first so that the indexing below stays within both lists.
    ASSERT_EQ(reading.periods.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // Names the period in any failure below, since the loop index alone says little.
        SCOPED_TRACE(expected[i].summary.toStdString());
        EXPECT_EQ(reading.periods[i].first, expected[i].first);
        EXPECT_EQ(reading.periods[i].last, expected[i].last);
        EXPECT_EQ(reading.periods[i].summary, expected[i].summary);
    }
}

TEST(HolidayCalendar, TouchingAndNestedPeriodsMergeAndExcludedDatesAreSkipped)
{
    // Week one ends on 11 October and Week two starts on 12 October: adjacent days merge just as
    // overlapping ones do. "Inside" lies wholly within Week one, and its summary comes second
    // because periods are joined in order of start.
    const QByteArray text = calendar(
        event("1", "Week one", "DTSTART;VALUE=DATE:20261005\nDTEND;VALUE=DATE:20261012\n")
        + event("2", "Week two", "DTSTART;VALUE=DATE:20261012\nDTEND;VALUE=DATE:20261019\n")
        + event("3", "Inside", "DTSTART;VALUE=DATE:20261007\nDTEND;VALUE=DATE:20261008\n")
        // Every Wednesday of November but the 18th.
        + event("4", "Wednesday", "DTSTART;VALUE=DATE:20261104\nRRULE:FREQ=WEEKLY;COUNT=4\n"
                                  "EXDATE;VALUE=DATE:20261118\n"));
    // Reads from bytes, with no file involved.
    const CalendarReading reading = ReadCalendarPeriods(text, kToday);
    ASSERT_TRUE(reading.ok());
    // COUNT=4 from 4 November gives 4, 11, 18 and 25 November. The EXDATE removes the 18th, and
    // the other three stay separate periods because a week lies between them.
    const QList<CalendarPeriod> expected{
        {QDate(2026, 10, 5), QDate(2026, 10, 18), QStringLiteral("Week one / Inside / Week two")},
        {QDate(2026, 11, 4), QDate(2026, 11, 4), QStringLiteral("Wednesday")},
        {QDate(2026, 11, 11), QDate(2026, 11, 11), QStringLiteral("Wednesday")},
        {QDate(2026, 11, 25), QDate(2026, 11, 25), QStringLiteral("Wednesday")},
    };
    // Compares whole periods at once, summaries included.
    EXPECT_EQ(reading.periods, expected);
}

TEST(HolidayCalendar, WhatIsNoCalendarIsRefusedWithoutPeriods)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char *name;
        QByteArray text;
        // The problem each text must yield; for every case the reading must also carry no period
        // at all.
        CalendarProblem problem;
    };
    // The invalid day in "no such day" counts as a missing start, while text that cannot be a date
    // ("2026-1x") or an unknown FREQ is Malformed. The chop removes the 15 bytes of
    // "END:VCALENDAR\r\n", so the calendar is never closed. The last case shows that one broken
    // event discards the good one before it.
    const Case cases[] = {
        {"plain text", "Christmas from 20/12 to 04/01\n", CalendarProblem::NotACalendar},
        {"empty file", "", CalendarProblem::NotACalendar},
        {"no such day", calendar(event("1", "Bad", "DTSTART;VALUE=DATE:20261345\n")),
         CalendarProblem::EventWithoutStart},
        {"garbled date", calendar(event("1", "Bad", "DTSTART;VALUE=DATE:2026-1x\n")), CalendarProblem::Malformed},
        {"unknown rule", calendar(event("1", "Bad", "DTSTART;VALUE=DATE:20261012\nRRULE:FREQ=SOMETIMES\n")),
         CalendarProblem::Malformed},
        {"cut short", calendar(event("1", "Cut", "DTSTART;VALUE=DATE:20261012\n")).chopped(15),
         CalendarProblem::Malformed},
        {"no start", calendar(event("1", "Nowhere", "DTEND;VALUE=DATE:20261102\n")),
         CalendarProblem::EventWithoutStart},
        {"end before start",
         calendar(event("1", "Backwards", "DTSTART;VALUE=DATE:20261102\nDTEND;VALUE=DATE:20261017\n")),
         CalendarProblem::EndBeforeStart},
        // A good event before a broken one: still nothing.
        {"one good, one broken",
         calendar(event("1", "Good", "DTSTART;VALUE=DATE:20261017\n") + event("2", "Broken", "SUMMARY:x\n")),
         CalendarProblem::EventWithoutStart},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CalendarReading reading = ReadCalendarPeriods(c.text, kToday);
        EXPECT_EQ(reading.problem, c.problem);
        EXPECT_TRUE(reading.periods.isEmpty());
        // Every refusal must come with a sentence the user can be shown.
        EXPECT_FALSE(CalendarProblemText(reading, QStringLiteral("x.ics"), kEnglish).isEmpty());
    }

    const QString missing = dir.filePath(QStringLiteral("missing.ics"));
    // A path that does not exist must be reported as unreadable, not as an empty calendar.
    const CalendarReading absent = ReadCalendarFile(missing, kToday);
    EXPECT_EQ(absent.problem, CalendarProblem::Unreadable);
    // The sentence carries the path and then the error text the file layer reports.
    EXPECT_EQ(CalendarProblemText(absent, missing, kEnglish),
              QStringLiteral("The calendar file '%1' cannot be read: Fichier introuvable.").arg(missing));
    // A directory is told apart from a missing or unreadable file and gets its own sentence.
    const CalendarReading folder = ReadCalendarFile(dir.path(), kToday);
    EXPECT_EQ(folder.problem, CalendarProblem::IsFolder);
    EXPECT_EQ(CalendarProblemText(folder, dir.path(), kEnglish),
              QStringLiteral("'%1' is a folder, not a file").arg(dir.path()));
    const CalendarReading backwards = ReadCalendarPeriods(
        calendar(event("1", "Backwards", "DTSTART;VALUE=DATE:20261102\nDTEND;VALUE=DATE:20261017\n")), kToday);
    // German wraps the name in its own quotation marks and names the event by its summary.
    EXPECT_EQ(CalendarProblemText(backwards, QStringLiteral("school.ics"), kGerman),
              QStringLiteral("„school.ics“: Der Termin „Backwards“ endet vor seinem Beginn: nichts wurde erzeugt."));
}
