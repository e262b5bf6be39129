/*
 * Checks the serial day count behind every date and time: whole days counted from an epoch, with
 * the time of day as the fraction. It covers encoding and decoding both ways, the exceptions
 * raised for impossible values, and a clock that ScopedClock fixes for one scope.
 */
#include "model/DateTime.h"

#include <gtest/gtest.h>

using namespace horalis;

TEST(DateTime, DayCountEpochAndKnownDays)
{
    // Day 0 is 30 December 1899, so 1 January 1900 is day 2 and the day before the epoch is -1.
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2.0);
    EXPECT_EQ(EncodeDate(2026, 3, 15), 46096.0);
    EXPECT_EQ(EncodeDate(1899, 12, 29), -1.0);
    EXPECT_DOUBLE_EQ(EncodeTime(12, 0, 0, 0), 0.5);

    const DateParts d = DecodeDate(46096.75);
    EXPECT_EQ(d.year, 2026);
    EXPECT_EQ(d.month, 3);
    EXPECT_EQ(d.day, 15);
    const TimeParts t = DecodeTime(46096.75);
    EXPECT_EQ(t.hour, 18);
    EXPECT_EQ(t.minute, 0);
    EXPECT_EQ(IsoDayOfWeek(46096.0), 7); // 15 March 2026 is a Sunday
}

TEST(DateTime, EveryDayOfTwoCenturiesRoundTrips)
{
    const TDateTime first = EncodeDate(1990, 1, 1), last = EncodeDate(2100, 12, 31);
    for (TDateTime v = first; v <= last; v += 1.0) {
        const DateParts d = DecodeDate(v);
        ASSERT_EQ(EncodeDate(d.year, d.month, d.day), v);
    }
    // Each minute is encoded at 59.999 seconds, its last millisecond, where a decode is closest to
    // rounding up into the next minute.
    for (int m = 0; m < 24 * 60; ++m) {
        const TimeParts t = DecodeTime(EncodeTime(m / 60, m % 60, 59, 999));
        ASSERT_EQ(t.hour * 60 + t.minute, m);
        ASSERT_EQ(t.second, 59);
        ASSERT_EQ(t.msec, 999);
    }
}

TEST(DateTime, ImpossibleValuesRaiseTheRuntimeTexts)
{
    struct Case { int y, m, d; };
    // 2026 is not a leap year, so 29 February fails there, while 29 February 2028 below is
    // accepted.
    for (Case c : {Case{2026, 4, 31}, Case{2026, 2, 29}, Case{2026, 0, 1}, Case{2026, 13, 1}, Case{2026, 1, 0}, Case{0, 1, 1}}) {
        try {
            EncodeDate(c.y, c.m, c.d);
            ADD_FAILURE() << c.y << "-" << c.m << "-" << c.d << " was accepted";
        } catch (const EncodeError &e) {
            // The message is compared exactly, so rewording it breaks this test.
            EXPECT_STREQ(e.what(), "Argument incorrect pour l'encodage de date");
        }
    }
    EXPECT_NO_THROW(EncodeDate(2028, 2, 29));
    try {
        EncodeTime(24, 0, 0, 0);
        ADD_FAILURE() << "hour 24 was accepted";
    } catch (const EncodeError &e) {
        EXPECT_STREQ(e.what(), "Argument incorrect pour l'encodage d'heure");
    }
    EXPECT_THROW(EncodeTime(1, 60, 0, 0), EncodeError);
}

TEST(DateTime, ClockCanBeFixed)
{
    {
        ScopedClock fixed(46000.25);
        EXPECT_EQ(Now(), 46000.25);
    }
    EXPECT_GT(Now(), 46000.0); // back on the system clock, which is past 2025
}
