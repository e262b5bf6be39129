#pragma once
// Dates in the user's own order and separators, with month and day names in
// the interface language: a French interface on an English system writes
// "lun. 4 janv. 2027", never "lun. 4 Jan 2027".

#include "text/Language.h"

#include <QDate>
#include <QLocale>

namespace horalis {

// The locale whose names the interface language uses.
QLocale LanguageLocale(Language language);

// `date` in the short date pattern of `user` (always with the century), its
// names in `language`.
QString ShortDateText(QDate date, const QLocale &user, Language language);
// The abbreviated day name, a blank and the short date: "lun. 04/01/2027".
QString DayAndDateText(QDate date, const QLocale &user, Language language);

} // namespace horalis
