/*
 * Turns iCalendar text into the holiday periods not yet over, as merged ranges of local days.
 * ReadCalendarFile reads a file of bounded size and hands the bytes to ReadCalendarPeriods, which
 * parses them with libical and expands each VEVENT through readEvent up to a horizon
 * kCalendarMonthsAhead months after today. Periods ending before today are dropped, and the rest
 * are sorted and joined where they overlap or touch. The first problem met stops the reading and
 * comes back in a CalendarReading with a detail, which CalendarProblemText turns into a message
 * naming the file.
 */
#include "schedule/HolidayCalendar.h"

#include "schedule/HolidayTexts.h"
#include "storage/FileIo.h"
#include "storage/StorageTexts.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <libical/ical.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace horalis {
namespace {

// Lets a unique_ptr free the parsed tree, so every early return of ReadCalendarPeriods releases
// it.
struct ComponentDeleter {
    void operator()(icalcomponent *c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

struct IteratorDeleter {
    void operator()(icalrecur_iterator *i) const { icalrecur_iterator_free(i); }
};

// A calendar is read from a file the user picked; a larger one is no calendar of holidays.
constexpr qint64 kMaxCalendarBytes = 16 * 1024 * 1024;
// A rule that repeats every minute since long ago must not hold the reader up.
constexpr int kMaxOccurrenceSteps = 200000;

// The moment in local time: floating times as written, times in UTC or in a
// known zone converted.
QDateTime localTime(const icaltimetype &t)
{
    const QDate day(t.year, t.month, t.day);
    if (t.is_date)
        return QDateTime(day, QTime(0, 0));
    if (t.zone != nullptr)
        return QDateTime::fromSecsSinceEpoch(qint64(icaltime_as_timet_with_zone(t, t.zone)));
    return QDateTime(day, QTime(t.hour, t.minute, t.second));
}

// The first error libical noted while parsing, anywhere in the tree.
QString firstError(icalcomponent *c)
{
    // libical records parse errors as X-LIC-ERROR properties; the tree is searched depth first and
    // the first one found is returned.
    if (icalproperty *p = icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY))
        return QString::fromUtf8(icalproperty_get_xlicerror(p));
    for (icalcomponent *child = icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT); child;
         child = icalcomponent_get_next_component(c, ICAL_ANY_COMPONENT)) {
        const QString error = firstError(child);
        if (!error.isEmpty())
            return error;
    }
    return {};
}

QString summaryOf(icalcomponent *event)
{
    const char *summary = icalcomponent_get_summary(event);
    // Runs of whitespace collapse to single spaces, so equal summaries compare equal when periods
    // merge.
    return summary ? QString::fromUtf8(summary).simplified() : QString();
}

CalendarReading problem(CalendarProblem p, const QString &detail)
{
    CalendarReading reading;
    reading.problem = p;
    reading.detail = detail;
    return reading;
}

// The days an occurrence covers, from its start and end in local time.
CalendarPeriod daysOf(const QDateTime &start, const QDateTime &end, bool allDay, const QString &summary)
{
    QDate last = end.date();
    // The end is exclusive when the event is all-day or ends at midnight: an all-day event from 24
    // to 26 December covers 24 and 25, and a timed one ending at 00:00 stops the day before.
    if (end > start && (allDay || end.time() == QTime(0, 0)))
        last = last.addDays(-1);
    // max keeps the last day no earlier than the first, as for a moment with no length.
    return {start.date(), std::max(last, start.date()), summary};
}

// Every occurrence of one event, as periods; a problem when the event cannot be read.
CalendarProblem readEvent(icalcomponent *event, QDate horizon, QList<CalendarPeriod> &periods)
{
    // A cancelled event adds nothing and is not an error.
    if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED)
        return CalendarProblem::None;
    if (!icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY))
        return CalendarProblem::EventWithoutStart;
    const icaltimetype dtstart = icalcomponent_get_dtstart(event);
    if (icaltime_is_null_time(dtstart) || !QDate(dtstart.year, dtstart.month, dtstart.day).isValid())
        return CalendarProblem::EventWithoutStart;
    const bool allDay = dtstart.is_date != 0;

    icaltimetype dtend = icaltime_null_time();
    if (icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY))
        dtend = icalcomponent_get_dtend(event);
    else if (icalproperty *duration = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY))
        dtend = icaltime_add(dtstart, icalproperty_get_duration(duration));
    if (!icaltime_is_null_time(dtend) && !QDate(dtend.year, dtend.month, dtend.day).isValid())
        return CalendarProblem::Malformed;
    const QDateTime start = localTime(dtstart);
    // Without an end, an all-day event lasts its day and a timed one is a moment.
    QDateTime end = icaltime_is_null_time(dtend) ? (allDay ? start.addDays(1) : start) : localTime(dtend);
    if (end < start)
        return CalendarProblem::EndBeforeStart;
    // All-day occurrences keep the event's count of calendar days and timed ones its exact
    // seconds, as add applies below.
    const qint64 length = start.secsTo(end);
    const qint64 lengthDays = start.date().daysTo(end.date());
    const QString summary = summaryOf(event);

    const auto add = [&](const icaltimetype &at) {
        icaltimetype t = at;
        // Occurrences take the start's zone so they convert to local time the same way the start
        // did.
        t.zone = dtstart.zone;
        const QDateTime s = localTime(t);
        periods.append(daysOf(s, allDay ? s.addDays(lengthDays) : s.addSecs(length), allDay, summary));
    };

    QList<QDateTime> excluded;
    for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
        icaltimetype t = icalproperty_get_exdate(p);
        // An exclusion written without a zone is read in the start's zone.
        if (!t.zone)
            t.zone = dtstart.zone;
        excluded.append(localTime(t));
    }
    const auto isExcluded = [&](const icaltimetype &at) {
        icaltimetype t = at;
        t.zone = dtstart.zone;
        const QDateTime s = localTime(t);
        return std::any_of(excluded.begin(), excluded.end(),
                           [&](const QDateTime &x) { return allDay ? x.date() == s.date() : x == s; });
    };

    icalproperty *rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
    if (!rule) {
        // Without a rule the event occurs once at its start, whatever the horizon; a past one is
        // dropped later with the others.
        add(dtstart);
    }
    // Each rule is expanded on its own; an occurrence two rules share is added twice and joined
    // again by merged.
    for (; rule; rule = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
        const std::unique_ptr<icalrecur_iterator, IteratorDeleter> it(
            icalrecur_iterator_new(icalproperty_get_rrule(rule), dtstart));
        if (!it)
            return CalendarProblem::Malformed;
        // Stops at the rule's end, at the first occurrence past the horizon, or after the step
        // cap; excluded occurrences count as steps too.
        for (int step = 0; step < kMaxOccurrenceSteps; ++step) {
            const icaltimetype next = icalrecur_iterator_next(it.get());
            if (icaltime_is_null_time(next))
                break;
            if (QDate(next.year, next.month, next.day) > horizon)
                break;
            if (!isExcluded(next))
                add(next);
        }
    }
    for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
        const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
        // An RDATE given as a period contributes its start.
        const icaltimetype t = icaltime_is_null_time(rdate.time) ? rdate.period.start : rdate.time;
        if (!icaltime_is_null_time(t) && QDate(t.year, t.month, t.day) <= horizon)
            add(t);
    }
    return CalendarProblem::None;
}

// Sorted by first day; a period that overlaps or touches the one before joins it.
QList<CalendarPeriod> merged(QList<CalendarPeriod> periods)
{
    std::sort(periods.begin(), periods.end(), [](const CalendarPeriod &a, const CalendarPeriod &b) {
        return a.first != b.first ? a.first < b.first : a.last < b.last;
    });
    QList<CalendarPeriod> out;
    for (const CalendarPeriod &p : periods) {
        // Touching counts: periods from the 1st to the 3rd and from the 4th to the 6th join into
        // the 1st to the 6th, while the 1st to the 3rd and the 5th to the 6th stay apart.
        if (!out.isEmpty() && p.first <= out.back().last.addDays(1)) {
            CalendarPeriod &into = out.back();
            into.last = std::max(into.last, p.last);
            // A summary joins the merged one only if it is not already among its " / " parts, so a
            // holiday repeated in the list is named once.
            if (!p.summary.isEmpty() && !into.summary.split(QStringLiteral(" / ")).contains(p.summary))
                into.summary += (into.summary.isEmpty() ? QString() : QStringLiteral(" / ")) + p.summary;
            continue;
        }
        out.append(p);
    }
    return out;
}

} // namespace

CalendarReading ReadCalendarPeriods(const QByteArray &ics, QDate today)
{
    // QByteArray keeps a terminating zero after its data, so the bytes can go to the parser as a C
    // string.
    const Component root(icalparser_parse_string(ics.constData()));
    // A calendar that begins but never ends was cut short.
    if (!root && ics.contains("BEGIN:VCALENDAR"))
        return problem(CalendarProblem::Malformed, QStringLiteral("END:VCALENDAR"));
    if (!root || icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT)
        return problem(CalendarProblem::NotACalendar, {});
    if (icalcomponent_count_errors(root.get()) > 0)
        return problem(CalendarProblem::Malformed, firstError(root.get()));

    const QDate horizon = today.addMonths(kCalendarMonthsAhead);
    QList<CalendarPeriod> periods;
    for (icalcomponent *event = icalcomponent_get_first_component(root.get(), ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(root.get(), ICAL_VEVENT_COMPONENT)) {
        // The first event that cannot be read fails the whole calendar, with its summary as
        // detail.
        if (const CalendarProblem p = readEvent(event, horizon, periods); p != CalendarProblem::None)
            return problem(p, summaryOf(event));
    }
    // Past periods go before merging, so they never widen a current one.
    periods.removeIf([today](const CalendarPeriod &p) { return p.last < today; });
    CalendarReading reading;
    reading.periods = merged(periods);
    return reading;
}

CalendarReading ReadCalendarFile(const QString &path, QDate today)
{
    const QFileInfo info(path);
    if (info.isDir())
        return problem(CalendarProblem::IsFolder, {});
    QFile file(path);
    // errno is cleared before each step, so the error text reflects only what that step set.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return problem(CalendarProblem::Unreadable, FileErrorText(LastFileError(), path, file.error()));
    errno = 0;
    // One byte past the limit is read, so a file larger than the limit shows up as a longer
    // result.
    const QByteArray bytes = file.read(kMaxCalendarBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return problem(CalendarProblem::Unreadable, FileErrorText(LastFileError(), path, file.error()));
    if (bytes.size() > kMaxCalendarBytes)
        return problem(CalendarProblem::NotACalendar, {});
    return ReadCalendarPeriods(bytes, today);
}

QString CalendarProblemText(const CalendarReading &reading, const QString &path, Language language)
{
    using namespace holiday_text;
    switch (reading.problem) {
    // No problem gives an empty text.
    case CalendarProblem::None:
        return {};
    case CalendarProblem::IsFolder:
        return Tr(storage_text::kIsFolder, language).arg(path);
    case CalendarProblem::Unreadable:
        return Tr(kCalendarUnreadable, language).arg(path, reading.detail);
    case CalendarProblem::NotACalendar:
        return Tr(kCalendarNotACalendar, language).arg(path);
    case CalendarProblem::Malformed:
        return Tr(kCalendarMalformed, language).arg(path, reading.detail);
    case CalendarProblem::EventWithoutStart:
        return Tr(kCalendarEventWithoutStart, language).arg(path, reading.detail);
    case CalendarProblem::EndBeforeStart:
        return Tr(kCalendarEndBeforeStart, language).arg(path, reading.detail);
    }
    return {};
}

} // namespace horalis
