#pragma once
// The user's short date and long time formats as the files use them: the
// locale's order of day, month and year and its separator, always with a
// four-digit year (a two-digit year would lose the century on the next read).

#include "model/DateTime.h"
#include "text/Language.h"

#include <QByteArray>
#include <QList>
#include <QLocale>

#include <optional>

namespace horalis {

struct DateFormat {
    enum class Order { DMY, MDY, YMD };
    Order order = Order::DMY;
    char separator = '/';
    // Long time format pattern for QTime::toString ("HH:mm:ss" where the locale has none).
    QString longTime = QStringLiteral("HH:mm:ss");
    // Two-digit day and month ("05/03/2026") unless the locale writes them
    // bare, as en_US does ("3/5/2026").
    bool padDay = true;
    bool padMonth = true;

    // From a locale; C and POSIX (no numeric short format) give dd/MM/yyyy.
    static DateFormat fromLocale(const QLocale &locale);
    static DateFormat system() { return fromLocale(QLocale::system()); }

    // "15/03/2026" (day and month padded as above, four-digit year), followed by a
    // blank and the long time only when `value` has a time of day.
    QByteArray formatDateTime(TDateTime value) const;
    QByteArray formatDate(TDateTime value) const;
    QByteArray formatTime(TDateTime value) const;
    // Lenient: one- or two-digit day and month, two- or four-digit year (two
    // digits fall within fifty years of today), leading blanks, and anything
    // after the first blank (the time of day) dropped. False when it is not a
    // valid date.
    bool parseDate(const QByteArray &text, TDateTime &date) const;
};

// A file from a machine of another locale: the one format among
// day-month-year, month-day-year and year-month-day, with '/', '.' or '-'
// between the parts (one- or two-digit day and month, two- or four-digit
// year), other than `own`, that reads every one of `dates`. None when `own`
// reads them all, when no other format does, or when more than one does: then
// the dates do not tell which order they were written in.
std::optional<DateFormat> OtherDateOrder(const QList<QByteArray> &dates, const DateFormat &own);
// Every format of those OtherDateOrder tries that reads all of `dates` (none
// when `own` does).
QList<DateFormat> DateOrdersReadingAll(const QList<QByteArray> &dates, const DateFormat &own);

// The order of `format` in words, joined by its separator: "month/day/year".
QString DateOrderText(const DateFormat &format, Language language);
// What the user is told once after a project file was read in `used`.
QString DateOrderNote(const DateFormat &used, Language language);
// The same without the word on saving, for a reader that never saves the file.
QString DateOrderReadNote(const DateFormat &used, Language language);

} // namespace horalis
