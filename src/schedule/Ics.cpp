/*
 * Turns the firings of a program list over a window into iCalendar text with libical, handed out
 * piece by piece through a callback. WriteAgendaIcs walks the firings twice. The first pass counts
 * them and notes, per program number, the first firing and the last flag change. The second pass
 * streams EventWriter's events between the calendar head and its END line. EventWriter holds the
 * program list, the window start, the project tag and one DTSTAMP shared by every event. All times
 * are floating except that UTC stamp.
 */
#include "schedule/Ics.h"

#include "text/Cp1252.h"
#include "text/ProgramText.h"

#include <libical/ical.h>

#include <cstdlib>
#include <limits>
#include <memory>

namespace horalis {
namespace {

// Lets Component own a libical tree, so the component and its properties are freed on every return
// path.
struct ComponentDeleter {
    void operator()(icalcomponent *c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

// Floating local time: the player knows no time zones.
icaltimetype floating(const QDateTime &t)
{
    // Starting from the null time leaves every other field empty, the zone included, so the value
    // is written without a zone. Seconds are dropped: 10:05:42 goes out as 10:05:00.
    icaltimetype v = icaltime_null_time();
    v.year = t.date().year();
    v.month = t.date().month();
    v.day = t.date().day();
    v.hour = t.time().hour();
    v.minute = t.time().minute();
    v.second = 0;
    v.is_date = 0;
    return v;
}

icaltimetype stamp()
{
    const DateParts d = DecodeDate(Now());
    const TimeParts t = DecodeTime(Now());
    // The current moment is rebuilt as a local QDateTime so toUTC can shift it. Unlike floating(),
    // the seconds are kept and the zone is set to UTC, as RFC 5545 asks of DTSTAMP.
    const QDateTime utc = QDateTime(QDate(d.year, d.month, d.day), QTime(t.hour, t.minute, t.second)).toUTC();
    icaltimetype v = floating(utc);
    v.second = utc.time().second();
    v.zone = icaltimezone_get_utc_timezone();
    return v;
}

QByteArray text(icalcomponent *component)
{
    // The _r variant returns a string the caller owns, hence the free once it is copied into the
    // QByteArray.
    char *s = icalcomponent_as_ical_string_r(component);
    QByteArray out(s);
    std::free(s);
    return out;
}

class EventWriter {
public:
    EventWriter(const ProgramList &programs, QDate from, QByteArray project)
        : m_programs(programs), m_from(from), m_project(std::move(project)), m_dtstamp(stamp())
    {
    }

    QByteArray event(const Firing &f, const icalrecurrencetype *rule) const
    {
        const TimerProgram &program = m_programs[f.row];
        // Example: f.day() 2 and minuteOfDay 605 give the window's third day at 10:05.
        const QDateTime start(m_from.addDays(f.day()), QTime(f.minuteOfDay() / 60, f.minuteOfDay() % 60));
        Component e(icalcomponent_new(ICAL_VEVENT_COMPONENT));
        // Program 7 firing at 10:05 gives a UID ending in -007-<date>T1005@horalis-programmer, so
        // separate firings of one program get distinct UIDs.
        const QByteArray uid = "horalis-" + m_project + '-' + ZeroPadded(program.Number, 3).toLatin1() + '-' +
                               start.toString(QStringLiteral("yyyyMMdd'T'HHmm")).toLatin1() + "@horalis-programmer";
        icalcomponent_add_property(e.get(), icalproperty_new_uid(uid.constData()));
        icalcomponent_add_property(e.get(), icalproperty_new_dtstamp(m_dtstamp));
        icalcomponent_add_property(e.get(), icalproperty_new_dtstart(floating(start)));
        icalcomponent_add_property(e.get(), icalproperty_new_dtend(floating(start.addSecs(60))));
        const QString summary = ZeroPadded(program.Number, 3) + QLatin1Char(' ') + PrintableTitle(program.Title);
        icalcomponent_add_property(e.get(), icalproperty_new_summary(summary.toUtf8().constData()));
        const QString actions = ActionsInWords(program, kEnglish).join(QLatin1Char('\n'));
        icalcomponent_add_property(e.get(), icalproperty_new_description(actions.toUtf8().constData()));
        if (rule)
            icalcomponent_add_property(e.get(), icalproperty_new_rrule(*rule));
        return text(e.get());
    }

    // RFC 5545 wants at least one component in a calendar. An x-comp is one
    // that calendar programs must ignore: an event or a to-do would show up in
    // the user's calendar, and a time zone would stand for a zone the player
    // does not know (its times are floating). This one says what it stands for.
    QByteArray emptyWindow(int days) const
    {
        static constexpr char kName[] = "X-HORALIS-EMPTY-WINDOW";
        Component c(icalcomponent_new_x(kName));
        icalcomponent_add_property(c.get(), icalproperty_new_dtstart(floating(QDateTime(m_from, QTime(0, 0)))));
        icalcomponent_add_property(c.get(), icalproperty_new_dtend(floating(QDateTime(m_from.addDays(days), QTime(0, 0)))));
        icalcomponent_add_property(c.get(), icalproperty_new_comment("No firings in this window"));
        // libical closes an x-comp with "END:X"; the name must match its BEGIN.
        QByteArray out = text(c.get());
        const QByteArray badEnd = "END:X\r\n";
        if (out.endsWith(badEnd))
            out.replace(out.size() - badEnd.size(), badEnd.size(), QByteArray("END:") + kName + "\r\n");
        return out;
    }

private:
    const ProgramList &m_programs;
    QDate m_from;
    QByteArray m_project;
    // Set once in the constructor, so every event of one export carries the same DTSTAMP.
    icaltimetype m_dtstamp;
};

} // namespace

qint64 WriteAgendaIcs(const ProgramList &programs, QDate from, int days, QDate since, const QByteArray &project,
                      const std::function<void(const QByteArray &)> &write)
{
    // Out-of-range lengths are pulled into 1..kMaxAgendaDays rather than refused, so 0 becomes one
    // day.
    days = std::clamp(days, 1, kMaxAgendaDays);
    // A first run finds, for each program, its first firing and its last
    // change of flag; a program whose flag stays put from its first firing on
    // fires at every occurrence to the window's end.
    constexpr int kNever = std::numeric_limits<int>::max();
    // Indexed by program number, 256 slots per array; kNever and -1 mark numbers the pass never
    // saw.
    std::array<int, 256> firstFiring;
    std::array<int, 256> lastChange;
    firstFiring.fill(kNever);
    lastChange.fill(-1);
    qint64 count = 0;
    if (!ForEachFiring(
            programs, from, days, since,
            [&](const Firing &f) {
                firstFiring[f.number] = std::min(firstFiring[f.number], f.minute);
                ++count;
            },
            [&](const ActivityChange &c) { lastChange[c.number] = c.minute; }))
        return -1;

    Component calendar(icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
                                           icalproperty_new_prodid("-//Horalis//Horalis Programmer//EN"),
                                           icalproperty_new_calscale("GREGORIAN"), nullptr));
    // The calendar is serialised without components and its closing line is chopped off, so events
    // can follow the head and the END line can go last.
    QByteArray head = text(calendar.get());
    const QByteArray end = "END:VCALENDAR\r\n";
    head.chop(end.size());
    write(head);

    const std::array<int, 256> rows = CountingRows(programs);
    // UNTIL is the last minute of the window: with 7 days it is day 6 at 23:59.
    const icaltimetype until = floating(QDateTime(from.addDays(days - 1), QTime(23, 59)));
    const EventWriter writer(programs, from, project);
    ForEachFiring(programs, from, days, since, [&](const Firing &f) {
        const TimerProgram &program = programs[rows[f.number]];
        // Dated programs (TimerMode 0) never recur. Example: a first firing at minute 600 with no
        // change (-1), or a last change at minute 0, is steady; a change at minute 900 makes every
        // firing its own event.
        const bool steady = program.TimerMode != 0 && lastChange[f.number] <= firstFiring[f.number];
        if (!steady) {
            write(writer.event(f, nullptr));
        } else if (f.minute == firstFiring[f.number]) {
            icalrecurrencetype rule;
            icalrecurrencetype_clear(&rule);
            // TimerMode 1 repeats daily, 2 weekly, and any other nonzero mode hourly.
            rule.freq = program.TimerMode == 1   ? ICAL_DAILY_RECURRENCE
                        : program.TimerMode == 2 ? ICAL_WEEKLY_RECURRENCE
                                                 : ICAL_HOURLY_RECURRENCE;
            rule.until = until;
            write(writer.event(f, &rule));
        }
    });
    // count comes from the first pass; with no firing, the x-component keeps the calendar valid.
    if (count == 0)
        write(writer.emptyWindow(days));
    write(end);
    return count;
}

} // namespace horalis
