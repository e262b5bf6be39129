/*
 * Exercises the byte frames of a TOrvikProg. ProgToTrames builds one-byte TTrame frames that
 * TramesToBytes joins, and BytesToTrames with TramesToProg read them back. One fixed program is
 * matched against a fixed 24-byte string in both directions. Further cases cover the free-slot
 * block, decoding that subtracts rather than masks, the century of a two-digit year, and bad dates
 * or times that must leave the target untouched.
 */
#include "model/Trame.h"

#include <gtest/gtest.h>

using namespace horalis;

namespace {

// Spaces are removed so the expected bytes can be written in groups.
QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

TOrvikProg exampleProgram()
{
    TOrvikProg p;
    p.Number = 7;
    p.Active = 1;
    p.OnOff = 0;
    p.Priority = 1;
    p.TimerMode = 2;
    p.ActionCount = 3;
    p.ActionCode = {3, 1, 2, 1, 1, 1};
    p.ActionParam = {10, 0, 5, 0, 0, 0};
    p.ActionValue.fill(255);
    p.WeekDay = 5;
    p.Date = EncodeDate(2026, 12, 7);
    p.Time = EncodeTime(14, 5, 33, 0);
    return p;
}

const QByteArray kExample = hex("00 07 23 12 31 21 11 0A 00 05 00 00 00 5C 07 1A 0E 05 FF FF FF FF FF FF");

} // namespace

TEST(Trame, EncodesTheWorkedExample)
{
    TrameList frames;
    ProgToTrames(exampleProgram(), frames, false);
    EXPECT_EQ(TramesToBytes(frames), kExample);
    for (const TTrame &t : frames)
        EXPECT_EQ(t.Length, 1);
}

TEST(Trame, DecodesTheWorkedExample)
{
    TOrvikProg p;
    p.Title = "kept";
    // The frames carry no title, so "kept" must still be there after decoding.
    ASSERT_TRUE(TramesToProg(p, BytesToTrames(kExample)));
    TOrvikProg expected = exampleProgram();
    // Seconds are not in the frames and decode as zero.
    expected.Time = EncodeTime(14, 5, 0, 0);
    expected.Title = "kept";
    EXPECT_EQ(p, expected);
    EXPECT_EQ(p.Time, expected.Time);

    QByteArray otherByte0 = kExample;
    // Byte 0 is not read, so changing it decodes to the same program.
    otherByte0[0] = char(0x5A);
    TOrvikProg q;
    q.Title = "kept";
    ASSERT_TRUE(TramesToProg(q, BytesToTrames(otherByte0)));
    EXPECT_EQ(q, p);
}

TEST(Trame, EmptySlotBlock)
{
    // The filler's date and time come from Now and appear in the frames, so the clock is pinned.
    ScopedClock clock(EncodeDate(2026, 12, 7) + EncodeTime(9, 30, 0, 0));
    TOrvikProg filler;
    filler.DefaultInActiveProg();
    filler.Number = 200;
    TrameList frames;
    ProgToTrames(filler, frames, true);
    EXPECT_EQ(TramesToBytes(frames), hex("00 C8 81 00 11 11 11 00 00 00 00 00 00 1C 07 1A 09 1E FF FF FF FF FF FF"));
    EXPECT_TRUE(IsFreeSlot(frames));
    // Altering frame 2 alone is enough for the slot to count as used.
    frames[2].Value = 0x7F;
    EXPECT_FALSE(IsFreeSlot(frames));
}

TEST(Trame, DecoderSubtractsThresholdsWithoutMasking)
{
    QByteArray b = kExample;
    b[2] = char(0x45);
    b[3] = char(0x25);
    TOrvikProg p;
    ASSERT_TRUE(TramesToProg(p, BytesToTrames(b)));
    EXPECT_EQ(p.Active, 1);
    EXPECT_EQ(p.OnOff, 1);
    // High bits are not masked off, so 0x15 remains in both the count and the mode.
    EXPECT_EQ(p.ActionCount, 0x15);
    EXPECT_EQ(p.Priority, 1);
    EXPECT_EQ(p.TimerMode, 0x15);
}

TEST(Trame, DatesComeBackExactlyAndInThisCentury)
{
    TOrvikProg old = exampleProgram();
    old.SetDate(EncodeDate(1999, 3, 31));
    TrameList frames;
    ProgToTrames(old, frames, false);

    TOrvikProg target;
    // Day 31 applied while the month is still April would fail, so the date must be set in one
    // step.
    target.SetDate(EncodeDate(2026, 4, 30)); // a month without a 31st must not get in the way
    ASSERT_TRUE(TramesToProg(target, frames));
    // The stored year has two digits and is read back as 20xx, so 1999 becomes 2099.
    EXPECT_EQ(target.GetYear(), 2099);
    EXPECT_EQ(target.GetMonth(), 3);
    EXPECT_EQ(target.GetDay(), 31);
    EXPECT_EQ(target.Date, EncodeDate(2099, 3, 31));

    QByteArray leap = kExample;
    leap[13] = char(0x52);
    leap[14] = char(29);
    leap[15] = char(28);
    ASSERT_TRUE(TramesToProg(target, BytesToTrames(leap)));
    EXPECT_EQ(target.Date, EncodeDate(2028, 2, 29));
}

TEST(Trame, ImpossibleDateOrTimeIsRejectedWithoutChange)
{
    struct Case { int byte; int value; const char *word; };
    const Case cases[] = {
        {14, 0, "date"}, {13, 0x50, "date"}, {13, 0x5D, "date"}, {14, 31, "date"}, // 31 of a 30-day month? see below
        {16, 24, "time"}, {17, 60, "time"},
    };
    for (const Case &c : cases) {
        QByteArray b = kExample;
        if (c.byte == 14 && c.value == 31)
            b[13] = char(0x54); // April
        // One byte is spoiled per case. Decoding must fail, the reason must name the kind of field
        // and program 7, and p must stay as it was.
        b[c.byte] = char(c.value);
        TOrvikProg p;
        const TOrvikProg before = p;
        QString why;
        EXPECT_FALSE(TramesToProg(p, BytesToTrames(b), &why)) << c.byte << "=" << c.value;
        EXPECT_TRUE(why.contains(QLatin1String(c.word))) << why.toStdString();
        EXPECT_TRUE(why.contains(QLatin1String("program 7"))) << why.toStdString();
        EXPECT_EQ(p, before);
    }
    TOrvikProg p;
    // One byte short of a block is refused.
    EXPECT_FALSE(TramesToProg(p, BytesToTrames(kExample.left(23))));
}
