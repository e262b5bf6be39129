/*
 * Picks a fixed locale for each interface language and formats dates with it. The pattern comes
 * from the user's own short format, with the year widened to four digits. DayAndDateText puts the
 * language's short day name in front of that same short date.
 */
#include "text/DateText.h"

namespace horalis {

QLocale LanguageLocale(Language language)
{
    switch (language) {
    case kFrench: return QLocale(QLocale::French, QLocale::France);
    case kSpanish: return QLocale(QLocale::Spanish, QLocale::Spain);
    case kGerman: return QLocale(QLocale::German, QLocale::Germany);
    default: return QLocale(QLocale::English, QLocale::UnitedKingdom);
    }
}

QString ShortDateText(QDate date, const QLocale &user, Language language)
{
    // Two digits of the year cannot tell 1999 from 2099.
    QString pattern = user.dateFormat(QLocale::ShortFormat);
    // The replace runs only when there is no "yyyy", so "dd/MM/yy" becomes "dd/MM/yyyy" and a
    // pattern that already has four digits is left alone.
    if (!pattern.contains(QLatin1String("yyyy")))
        pattern.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return LanguageLocale(language).toString(date, pattern);
}

QString DayAndDateText(QDate date, const QLocale &user, Language language)
{
    return LanguageLocale(language).dayName(date.dayOfWeek(), QLocale::ShortFormat) + QLatin1Char(' ') +
           ShortDateText(date, user, language);
}

} // namespace horalis
