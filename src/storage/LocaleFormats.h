#pragma once
// The user's short date and long time formats as the files use them: the
// locale's order of day, month and year and its separator, always with a
// four-digit year (a two-digit year would lose the century on the next read).

#include "model/DateTime.h"

#include <QByteArray>
#include <QLocale>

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

} // namespace horalis
