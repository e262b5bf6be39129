/*
 * Turns a timer program, and a firing time of one, into sentences for screen readers by filling
 * translated templates from the access texts. SpokenSchedule picks its template from the program's
 * TimerMode. SpokenProgram puts that schedule together with the number, title, actions and active
 * state. SpokenFiring names a week mark by weekday, time, number and title.
 */
#include "ui/access/SpokenNames.h"

#include "schedule/Agenda.h"
#include "text/Catalogue.h"
#include "text/DateText.h"
#include "text/ProgramText.h"
#include "ui/access/AccessTexts.h"

#include <QLocale>

namespace horalis {

namespace {

// Both parts are padded to two digits, so hour 9 and minute 5 read 09:05.
QString time(int hour, int minute) { return ZeroPadded(hour, 2) + QLatin1Char(':') + ZeroPadded(minute, 2); }

} // namespace

QString SpokenSchedule(const TimerProgram &p, Language language)
{
    const QString at = time(p.GetHour(), p.GetMinute());
    // Mode 0 is one date, 1 every day, 2 one weekday and 3 every hour. Any other mode reads as no
    // schedule.
    switch (p.TimerMode) {
    case 0: {
        // The date reads in the user's order, as everywhere else in the editor.
        const QDate date(p.GetYear(), p.GetMonth(), p.GetDay());
        // An impossible date such as day 31 of month 2 falls back to the raw digits "31/02" rather
        // than an empty locale text.
        const QString day = date.isValid() ? ShortDateText(date, QLocale(), language)
                                           : ZeroPadded(p.GetDay(), 2) + QLatin1Char('/') + ZeroPadded(p.GetMonth(), 2);
        return Tr(access_text::kOnDateAt, language).arg(day, at);
    }
    case 1:
        return Tr(access_text::kEveryDayAt, language).arg(at);
    case 2:
        // WeekDay counts 1..7 while DayName is indexed from 0, hence the minus one. Values outside
        // 1..7 read as no schedule.
        if (p.WeekDay >= 1 && p.WeekDay <= 7)
            return Tr(access_text::kEveryWeekdayAt, language)
                .arg(T(text::DayName(p.WeekDay - 1), language).trimmed(), at);
        return Tr(access_text::kNoSchedule, language);
    case 3:
        return Tr(access_text::kEveryHourAt, language).arg(ZeroPadded(p.GetMinute(), 2));
    default:
        return Tr(access_text::kNoSchedule, language);
    }
}

QString SpokenProgram(const TimerProgram &p, Language language)
{
    const QStringList actions = ActionsInWords(p, language);
    return Tr(access_text::kProgramRow, language)
        .arg(ZeroPadded(p.Number, 3), PrintableTitle(p.Title), SpokenSchedule(p, language),
             actions.isEmpty() ? Tr(access_text::kNoAction, language) : actions.join(QStringLiteral(", ")),
             Tr(p.Active ? access_text::kActive : access_text::kInactive, language));
}

QString SpokenFiring(const QDateTime &at, const TimerProgram &p, Language language)
{
    // dayOfWeek gives 1 for Monday through 7 for Sunday, which dayName takes as it is. The first
    // letter is raised because some locales give day names in lower case.
    QString day = LanguageLocale(language).dayName(at.date().dayOfWeek(), QLocale::LongFormat);
    if (!day.isEmpty())
        day[0] = day[0].toUpper();
    return Tr(access_text::kWeekMark, language)
        .arg(day, at.toString(QStringLiteral("HH:mm")), ZeroPadded(p.Number, 3), PrintableTitle(p.Title));
}

} // namespace horalis
