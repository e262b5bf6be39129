/*
 * Builds a DateFormat from a QLocale by reading the order, padding and separator of its short date
 * pattern, and keeps its long time pattern without the zone; the format then writes and reads the
 * files' dates. DateOrdersReadingAll and OtherDateOrder try the nine order-and-separator
 * combinations on a file's date lines to find the one a machine of another locale used.
 * DateOrderText and the two note functions word a chosen format for the user. Two-digit years go
 * through expandYear, which depends on today's date, so the same text can give a different year
 * later on.
 */
#include "storage/LocaleFormats.h"

#include "storage/StorageTexts.h"
#include "text/Cp1252.h"

#include <QTime>

namespace horalis {
namespace {

// The pattern without quoted literals, so that a literal letter ("'г'") is
// not taken for a field.
QString withoutQuoted(const QString &pattern)
{
    QString out;
    bool quoted = false;
    for (QChar c : pattern) {
        // Each quote toggles the state and is itself dropped; a doubled quote ('') toggles twice,
        // so it leaves nothing behind and the state unchanged.
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted)
            out.append(c);
    }
    return out;
}

// Windows' long time format has no time zone; Qt's long format ends with one
// ("t", sometimes in brackets). Drop it and whatever brackets held it.
QString withoutZone(const QString &pattern)
{
    QString out;
    bool quoted = false;
    for (QChar c : pattern) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        // Unlike withoutQuoted, quotes and quoted text are kept, so only an unquoted t or bracket
        // is dropped: "HH:mm:ss (t)" becomes "HH:mm:ss " and simplified() trims it to "HH:mm:ss".
        if (!quoted && (c == QLatin1Char('t') || c == QLatin1Char('(') || c == QLatin1Char(')')))
            continue;
        out.append(c);
    }
    return out.simplified();
}

QByteArray twoDigits(int v, bool pad)
{
    QByteArray s = QByteArray::number(v);
    // Only when pad is set does a single digit gain a zero: 5 gives "05" padded and "5" bare.
    if (pad && s.size() < 2)
        s.prepend('0');
    return s;
}

bool parseField(const QByteArray &s, int minDigits, int maxDigits, int &value)
{
    // The length test comes first, so at most maxDigits digits are accumulated and the
    // multiplication stays small; a sign, blank or any other non-digit byte fails.
    if (s.size() < minDigits || s.size() > maxDigits)
        return false;
    value = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// A two-digit year falls within the fifty years around today, as the
// runtime's century window had it.
int expandYear(int twoDigit)
{
    // With the year 2026, base is 1976 and its century 1900: "80" gives 1980, while "25" gives
    // 1925, which is below 1976, so 2025. The years 1976 to 2075 result.
    const int current = DecodeDate(Now()).year;
    const int base = current - 50;
    int year = twoDigit + base / 100 * 100;
    if (year < base)
        year += 100;
    return year;
}

} // namespace

DateFormat DateFormat::fromLocale(const QLocale &locale)
{
    DateFormat f;
    const QString time = withoutZone(locale.timeFormat(QLocale::LongFormat));
    // The pattern is kept only when it is not empty and a sample time formats to text that CP1252
    // can encode, since formatTime writes CP1252 bytes; otherwise "HH:mm:ss" stays.
    if (!time.isEmpty() && cp1252::canEncode(QTime(20, 5, 3).toString(time)))
        f.longTime = time;

    const QString pattern = withoutQuoted(locale.dateFormat(QLocale::ShortFormat));
    // Month names (C and POSIX give "d MMM yyyy") have no numeric order to copy.
    if (pattern.contains(QLatin1String("MMM")))
        return f;
    // Only the first d, M and y count, and their positions decide the order; any other
    // arrangement, such as day-year-month, leaves every default in place.
    const qsizetype d = pattern.indexOf(QLatin1Char('d'));
    const qsizetype m = pattern.indexOf(QLatin1Char('M'));
    const qsizetype y = pattern.indexOf(QLatin1Char('y'));
    if (d < 0 || m < 0 || y < 0)
        return f;
    if (d < m && m < y)
        f.order = Order::DMY;
    else if (m < d && d < y)
        f.order = Order::MDY;
    else if (y < m && m < d)
        f.order = Order::YMD;
    else
        return f;
    // "d/M/yyyy" gives a bare day and month, "dd/MM/yyyy" padded ones.
    f.padDay = pattern.contains(QLatin1String("dd"));
    f.padMonth = pattern.contains(QLatin1String("MM"));

    // The separator: the first printable mark between the first two fields
    // (Arabic patterns carry invisible direction marks around it).
    const qsizetype from = std::min({d, m, y});
    // Starting at the first field, field letters, digits, blanks and invisible format marks are
    // skipped. The first other character ends the search and becomes the separator only if it is
    // printable ASCII; otherwise '/' stays.
    for (qsizetype i = from; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c.isLetterOrNumber() || c.isSpace() || c.category() == QChar::Other_Format)
            continue;
        if (c.unicode() < 0x7F && c.isPrint())
            f.separator = char(c.unicode());
        break;
    }
    return f;
}

QByteArray DateFormat::formatDate(TDateTime value) const
{
    const DateParts p = DecodeDate(value);
    const QByteArray day = twoDigits(p.day, padDay);
    const QByteArray month = twoDigits(p.month, padMonth);
    // The year is padded to four digits (5 gives "0005"), because parseDate reads back only two-
    // or four-digit years.
    const QByteArray year = QByteArray::number(p.year).rightJustified(4, '0');
    switch (order) {
    case Order::MDY:
        return month + separator + day + separator + year;
    case Order::YMD:
        return year + separator + month + separator + day;
    case Order::DMY:
        break;
    }
    return day + separator + month + separator + year;
}

QByteArray DateFormat::formatTime(TDateTime value) const
{
    const TimeParts t = DecodeTime(value);
    return cp1252::fromUnicode(QTime(t.hour, t.minute, t.second).toString(longTime));
}

QByteArray DateFormat::formatDateTime(TDateTime value) const
{
    const TimeParts t = DecodeTime(value);
    // Only exact midnight, down to the millisecond, writes the date alone.
    if (t.hour == 0 && t.minute == 0 && t.second == 0 && t.msec == 0)
        return formatDate(value);
    return formatDate(value) + ' ' + formatTime(value);
}

bool DateFormat::parseDate(const QByteArray &text, TDateTime &date) const
{
    QByteArray s = text;
    qsizetype start = 0;
    while (start < s.size() && s[start] == ' ')
        ++start;
    s = s.mid(start);
    // The time of day after the first blank is not kept.
    const qsizetype blank = s.indexOf(' ');
    if (blank >= 0)
        s.truncate(blank);
    // The text is split on the format's own separator: under '/', "15/03/2026" gives three parts,
    // while "15.03.2026" gives one and fails.
    const QList<QByteArray> parts = s.split(separator);
    if (parts.size() != 3)
        return false;
    int di = 0, mi = 1, yi = 2;
    if (order == Order::MDY) {
        mi = 0;
        di = 1;
    } else if (order == Order::YMD) {
        yi = 0;
        di = 2;
    }
    int day = 0, month = 0, year = 0;
    if (!parseField(parts[di], 1, 2, day) || !parseField(parts[mi], 1, 2, month))
        return false;
    const QByteArray &y = parts[yi];
    // A three-digit year such as "202" is refused here, although parseField would accept it.
    if (y.size() != 2 && y.size() != 4)
        return false;
    if (!parseField(y, 2, 4, year))
        return false;
    if (y.size() == 2)
        year = expandYear(year);
    // Day and month ranges are checked only here, so "31/02/2026" parses its fields but fails.
    if (!IsValidDate(year, month, day))
        return false;
    date = EncodeDate(year, month, day);
    return true;
}

QList<DateFormat> DateOrdersReadingAll(const QList<QByteArray> &dates, const DateFormat &own)
{
    const auto readsAll = [&dates](const DateFormat &format) {
        TDateTime value = 0;
        for (const QByteArray &d : dates)
            if (!format.parseDate(d, value))
                return false;
        return true;
    };
    QList<DateFormat> found;
    if (dates.isEmpty() || readsAll(own))
        return found;
    // Three orders times three separators make nine combinations. The one equal to own is skipped,
    // and each candidate keeps own's padding and long time, which parseDate does not use.
    for (const DateFormat::Order order : {DateFormat::Order::DMY, DateFormat::Order::MDY, DateFormat::Order::YMD}) {
        for (const char separator : {'/', '.', '-'}) {
            if (order == own.order && separator == own.separator)
                continue;
            DateFormat candidate = own;
            candidate.order = order;
            candidate.separator = separator;
            if (readsAll(candidate))
                found.append(candidate);
        }
    }
    return found;
}

std::optional<DateFormat> OtherDateOrder(const QList<QByteArray> &dates, const DateFormat &own)
{
    // Two orders that fit: the file does not say which.
    const QList<DateFormat> found = DateOrdersReadingAll(dates, own);
    // Both no fit and several fits give none, so dates that read under more than one order are not
    // guessed.
    if (found.size() != 1)
        return std::nullopt;
    return found.first();
}

QString DateOrderText(const DateFormat &format, Language language)
{
    const QString day = Tr(storage_text::kDay, language);
    const QString month = Tr(storage_text::kMonth, language);
    const QString year = Tr(storage_text::kYear, language);
    QStringList parts;
    switch (format.order) {
    case DateFormat::Order::DMY:
        parts = {day, month, year};
        break;
    case DateFormat::Order::MDY:
        parts = {month, day, year};
        break;
    case DateFormat::Order::YMD:
        parts = {year, month, day};
        break;
    }
    // MDY with '.' gives "month.day.year", in the words of `language`.
    return parts.join(QLatin1Char(format.separator));
}

QString DateOrderNote(const DateFormat &used, Language language)
{
    return Tr(storage_text::kDateOrderNote, language).arg(DateOrderText(used, language));
}

QString DateOrderReadNote(const DateFormat &used, Language language)
{
    return Tr(storage_text::kDateOrderReadNote, language).arg(DateOrderText(used, language));
}

} // namespace horalis
