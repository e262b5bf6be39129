// Dates and integers as the files hold them.

#include "StorageTestUtil.h"
#include "storage/LocaleFormats.h"
#include "storage/NumberText.h"

#include <gtest/gtest.h>

using namespace horalis;
using horalis::test::at;
using Order = DateFormat::Order;

// The year is printed with four digits while day and month keep the locale's padding: en_US gives
// 3/5/2026, de_DE 05.03.2026, and the C locale 05/03/2026.
TEST(DateFormat, FromLocaleKeepsOrderAndSeparatorWithFourDigitYears)
{
    struct Case {
        QLocale locale;
        Order order;
        char separator;
        QByteArray date;      // 5 March 2026
        QByteArray dateTime;  // 5 March 2026 at 20:05:03
    };
    const Case cases[] = {
        {QLocale::c(), Order::DMY, '/', "05/03/2026", "05/03/2026 20:05:03"},
        {QLocale(QStringLiteral("en_US")), Order::MDY, '/', "3/5/2026", "3/5/2026 8:05:03 PM"},
        {QLocale(QStringLiteral("de_DE")), Order::DMY, '.', "05.03.2026", "05.03.2026 20:05:03"},
        {QLocale(QStringLiteral("es_ES")), Order::DMY, '/', "5/3/2026", "5/3/2026 20:05:03"},
        {QLocale(QStringLiteral("sv_SE")), Order::YMD, '-', "2026-03-05", "2026-03-05 20:05:03"},
        {QLocale(QStringLiteral("nl_NL")), Order::DMY, '-', "05-03-2026", "05-03-2026 20:05:03"},
        // A time format that Windows-1252 cannot hold falls back to HH:mm:ss.
        {QLocale(QStringLiteral("ja_JP")), Order::YMD, '/', "2026/03/05", "2026/03/05 20:05:03"},
        // Direction marks around the separator are not the separator.
        {QLocale(QStringLiteral("ar_EG")), Order::DMY, '/', "5/3/2026", "5/3/2026 8:05:03 PM"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        const DateFormat f = DateFormat::fromLocale(c.locale);
        EXPECT_EQ(f.order, c.order);
        EXPECT_EQ(f.separator, c.separator);
        EXPECT_EQ(f.formatDate(at(2026, 3, 5)), c.date);
        // At midnight formatDateTime prints the date alone, with no time part.
        EXPECT_EQ(f.formatDateTime(at(2026, 3, 5)), c.date);
        EXPECT_EQ(f.formatDateTime(at(2026, 3, 5, 20, 5, 3)), c.dateTime);
        // What is written reads back as the same day.
        TDateTime back = 0;
        // parseDate drops the time, so the round trip lands on midnight of the same day.
        ASSERT_TRUE(f.parseDate(f.formatDateTime(at(2026, 3, 5, 20, 5, 3)), back));
        EXPECT_EQ(back, at(2026, 3, 5));
    }
}

TEST(DateFormat, ParsesLenientlyAndRejectsWhatIsNoDate)
{
    // Pins "now" at 1 June 2026 so the two-digit year window is fixed: 80 reads as 1980, 75 as
    // 2075.
    ScopedClock clock(at(2026, 6, 1));
    // A default DateFormat reads day/month/year with '/', as its cases below show.
    const DateFormat dmy;
    const DateFormat mdy{Order::MDY, '/'};
    const DateFormat ymd{Order::YMD, '.'};
    struct Case {
        const DateFormat *format;
        QByteArray text;
        TDateTime expected; // 0: must fail
    };
    const Case cases[] = {
        {&dmy, "15/03/2026", at(2026, 3, 15)},
        {&dmy, "5/3/2026", at(2026, 3, 5)},
        {&dmy, "05/03/26", at(2026, 3, 5)},
        {&dmy, "05/03/80", at(1980, 3, 5)},       // two-digit years: 1976..2075 in 2026
        {&dmy, "05/03/75", at(2075, 3, 5)},
        {&dmy, "15/03/2026 08:30:00", at(2026, 3, 15)}, // the time is dropped
        {&dmy, "15/03/2026 8:30:00 PM", at(2026, 3, 15)},
        {&dmy, "  15/03/2026", at(2026, 3, 15)},
        {&dmy, "29/02/2028", at(2028, 2, 29)},
        {&mdy, "05/03/2026", at(2026, 5, 3)},     // a day/month file read as month/day
        {&mdy, "15/03/2026", 0},
        {&ymd, "2026.3.15", at(2026, 3, 15)},
        {&dmy, "29/02/2026", 0},
        {&dmy, "31/04/2026", 0},
        {&dmy, "15.03.2026", 0},                  // another separator
        {&dmy, "15/03/202", 0},                   // three-digit year
        {&dmy, "15/03", 0},
        {&dmy, "15/03/2026/1", 0},
        {&dmy, "015/03/2026", 0},
        {&dmy, "1a/03/2026", 0},
        {&dmy, "00/03/2026", 0},
        {&dmy, "01/01/0000", 0},
        {&dmy, "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // -1 is a sentinel, so a failed parse can be told apart from one that wrote a value.
        TDateTime value = -1;
        const bool ok = c.format->parseDate(c.text, value);
        // An expected value of 0 marks a case that must fail.
        EXPECT_EQ(ok, c.expected != 0);
        EXPECT_EQ(value, ok ? c.expected : -1); // untouched on failure
    }
}

// Decimal input takes an optional sign and leading zeros and must fit qint32. '$' hex keeps the
// full 32-bit pattern, so $FFFFFFFF is -1, while 2147483648 fails. Whitespace, 0x and exponents
// are refused.
TEST(StrToInt, ReadsLikeTheRuntime)
{
    struct Case {
        QByteArray text;
        bool ok;
        qint32 value;
    };
    const Case cases[] = {
        {"0", true, 0},
        {"255", true, 255},
        {"-1", true, -1},
        {"+7", true, 7},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<qint32>::min()},
        {"$FF", true, 255},
        {"$ff", true, 255},
        {"-$10", true, -16},
        {"$FFFFFFFF", true, -1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"$100000000", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"$", false, 0},
        {" 5", false, 0},
        {"5 ", false, 0},
        {"5\r", false, 0},
        {"1e3", false, 0},
        {"0x10", false, 0},
        {"abc", false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // 12345 shows whether v was left untouched on failure.
        qint32 v = 12345;
        EXPECT_EQ(StrToInt(c.text, v), c.ok);
        EXPECT_EQ(v, c.ok ? c.value : 12345);
    }
}
