#include "schedule/Ics.h"

#include "text/Cp1252.h"
#include "text/ProgramText.h"

#include <libical/ical.h>

#include <cstdlib>
#include <memory>

namespace horalis {
namespace {

struct ComponentDeleter {
    void operator()(icalcomponent *c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

// Floating local time: the player knows no time zones.
icaltimetype floating(const QDateTime &t)
{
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
    const QDateTime utc = QDateTime(QDate(d.year, d.month, d.day), QTime(t.hour, t.minute, t.second)).toUTC();
    icaltimetype v = floating(utc);
    v.second = utc.time().second();
    v.zone = icaltimezone_get_utc_timezone();
    return v;
}

QByteArray uid(quint8 number, const QDateTime &start)
{
    return QStringLiteral("horalis-%1-%2@horalis-programmer")
        .arg(ZeroPadded(number, 3), start.toString(QStringLiteral("yyyyMMdd'T'HHmm")))
        .toUtf8();
}

icalcomponent *event(const TOrvikProg &program, const QDateTime &start, const icaltimetype &dtstamp)
{
    icalcomponent *e = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    icalcomponent_add_property(e, icalproperty_new_uid(uid(program.Number, start).constData()));
    icalcomponent_add_property(e, icalproperty_new_dtstamp(dtstamp));
    icalcomponent_add_property(e, icalproperty_new_dtstart(floating(start)));
    icalcomponent_add_property(e, icalproperty_new_dtend(floating(start.addSecs(60))));
    const QString summary = ZeroPadded(program.Number, 3) + QLatin1Char(' ') + cp1252::toUnicode(program.Title);
    icalcomponent_add_property(e, icalproperty_new_summary(summary.toUtf8().constData()));
    const QString actions = ActionsInWords(program, kEnglish).join(QLatin1Char('\n'));
    icalcomponent_add_property(e, icalproperty_new_description(actions.toUtf8().constData()));
    return e;
}

} // namespace

QByteArray AgendaToIcs(const Agenda &agenda, const ProgramList &programs)
{
    Component calendar(icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
                                           icalproperty_new_prodid("-//Horalis//Horalis Programmer//EN"),
                                           icalproperty_new_calscale("GREGORIAN"), nullptr));
    const icaltimetype dtstamp = stamp();
    const QDateTime lastMinute(agenda.from.addDays(agenda.days - 1), QTime(23, 59));

    // The firings of each program, in time order.
    std::array<QList<const Firing *>, 256> byNumber;
    for (const Firing &f : agenda.firings)
        byNumber[f.number].append(&f);

    for (int number = 1; number < 256; ++number) {
        const QList<const Firing *> &firings = byNumber[number];
        if (firings.isEmpty())
            continue;
        const TOrvikProg &program = programs[firings.front()->row];
        if (program.TimerMode == 0) {
            for (const Firing *f : firings)
                icalcomponent_add_component(calendar.get(), event(program, agenda.timeOf(*f), dtstamp));
            continue;
        }
        const int period = program.TimerMode == 1 ? kMinutesPerDay : program.TimerMode == 2 ? 7 * kMinutesPerDay : 60;
        const icalrecurrencetype_frequency frequency = program.TimerMode == 1   ? ICAL_DAILY_RECURRENCE
                                                       : program.TimerMode == 2 ? ICAL_WEEKLY_RECURRENCE
                                                                                : ICAL_HOURLY_RECURRENCE;
        // A stretch of activity is a run of firings one period apart; a skipped
        // occurrence (the program was switched off then) starts a new one. A
        // program whose flag never changes is one stretch that ends with the window.
        const bool steady = !agenda.changesActivity(quint8(number));
        for (qsizetype first = 0; first < firings.size();) {
            qsizetype last = first;
            while (last + 1 < firings.size() && firings[last + 1]->minute - firings[last]->minute == period)
                ++last;
            icalcomponent *e = event(program, agenda.timeOf(*firings[first]), dtstamp);
            if (steady || last > first) {
                icalrecurrencetype rule;
                icalrecurrencetype_clear(&rule);
                rule.freq = frequency;
                rule.until = floating(steady ? lastMinute : agenda.timeOf(*firings[last]));
                icalcomponent_add_property(e, icalproperty_new_rrule(rule));
            }
            icalcomponent_add_component(calendar.get(), e);
            first = last + 1;
        }
    }

    char *text = icalcomponent_as_ical_string_r(calendar.get());
    QByteArray out(text);
    std::free(text);
    return out;
}

} // namespace horalis
