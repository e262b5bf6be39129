/*
 * Checks the conversion between a TimerProgram and its 24-byte block. ProgramToBlock fills a list
 * of one-byte frames that PackBlockBytes joins, and UnpackBlockBytes with BlockToProgram go back
 * the other way. One known program is pinned to a fixed byte string in both directions. Further
 * tests show which fields the block drops, what a free-slot block is, how two-digit years come
 * back, and that an impossible date or time fails without touching the target.
 */
#include "model/DeviceBlock.h"

#include <gtest/gtest.h>

using namespace horalis;

namespace {

// Spaces are stripped first so the byte strings can be written in readable groups.
QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

TimerProgram exampleProgram()
{
    TimerProgram p;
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

TEST(DeviceBlock, EncodesTheWorkedExample)
{
    BlockBytes frames;
    ProgramToBlock(exampleProgram(), frames, false);
    EXPECT_EQ(PackBlockBytes(frames), kExample);
    for (const BlockByte &t : frames)
        EXPECT_EQ(t.Length, 1);
}

TEST(DeviceBlock, DecodesTheWorkedExample)
{
    TimerProgram p;
    p.Title = "kept";
    // Title is not in the block, so the value set beforehand must survive the decode.
    ASSERT_TRUE(BlockToProgram(p, UnpackBlockBytes(kExample)));
    TimerProgram expected = exampleProgram();
    // Only hour and minute travel in the block, so the 33 seconds come back as 0.
    expected.Time = EncodeTime(14, 5, 0, 0);
    expected.Title = "kept";
    EXPECT_EQ(p, expected);
    // Checked on its own because TimerProgram equality ignores seconds.
    EXPECT_EQ(p.Time, expected.Time);

    QByteArray otherByte0 = kExample;
    // The first byte is not read: a different value there decodes to the same program.
    otherByte0[0] = char(0x5A);
    TimerProgram q;
    q.Title = "kept";
    ASSERT_TRUE(BlockToProgram(q, UnpackBlockBytes(otherByte0)));
    EXPECT_EQ(q, p);
}

TEST(DeviceBlock, EmptySlotBlock)
{
    // The filler takes its date and time from Now, and they show in the bytes, so the clock is
    // fixed.
    ScopedClock clock(EncodeDate(2026, 12, 7) + EncodeTime(9, 30, 0, 0));
    TimerProgram filler;
    filler.DefaultInActiveProg();
    filler.Number = 200;
    BlockBytes frames;
    ProgramToBlock(filler, frames, true);
    EXPECT_EQ(PackBlockBytes(frames), hex("00 C8 81 00 11 11 11 00 00 00 00 00 00 1C 07 1A 09 1E FF FF FF FF FF FF"));
    EXPECT_TRUE(IsFreeSlot(frames));
    frames[2].Value = 0x7F;
    EXPECT_FALSE(IsFreeSlot(frames));
}

TEST(DeviceBlock, DecoderSubtractsThresholdsWithoutMasking)
{
    QByteArray b = kExample;
    b[2] = char(0x45);
    b[3] = char(0x25);
    TimerProgram p;
    ASSERT_TRUE(BlockToProgram(p, UnpackBlockBytes(b)));
    EXPECT_EQ(p.Active, 1);
    EXPECT_EQ(p.OnOff, 1);
    EXPECT_EQ(p.ActionCount, 0x15);
    EXPECT_EQ(p.Priority, 1);
    EXPECT_EQ(p.TimerMode, 0x15);
}

TEST(DeviceBlock, DatesComeBackExactlyAndInThisCentury)
{
    TimerProgram old = exampleProgram();
    old.SetDate(EncodeDate(1999, 3, 31));
    BlockBytes frames;
    ProgramToBlock(old, frames, false);

    TimerProgram target;
    // Day 31 set while the month is still April would throw, so the decoder must set the date as a
    // whole.
    target.SetDate(EncodeDate(2026, 4, 30)); // a month without a 31st must not get in the way
    ASSERT_TRUE(BlockToProgram(target, frames));
    // Only two year digits are stored and they come back between 2000 and 2099, so 1999 returns as
    // 2099.
    EXPECT_EQ(target.GetYear(), 2099);
    EXPECT_EQ(target.GetMonth(), 3);
    EXPECT_EQ(target.GetDay(), 31);
    EXPECT_EQ(target.Date, EncodeDate(2099, 3, 31));

    QByteArray leap = kExample;
    leap[13] = char(0x52);
    leap[14] = char(29);
    leap[15] = char(28);
    ASSERT_TRUE(BlockToProgram(target, UnpackBlockBytes(leap)));
    EXPECT_EQ(target.Date, EncodeDate(2028, 2, 29));
}

TEST(DeviceBlock, ImpossibleDateOrTimeIsRejectedWithoutChange)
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
        b[c.byte] = char(c.value);
        TimerProgram p;
        const TimerProgram before = p;
        QString why;
        // Each case spoils one byte. The decode must fail, name the kind of field and program 7,
        // and leave p as it was.
        EXPECT_FALSE(BlockToProgram(p, UnpackBlockBytes(b), &why)) << c.byte << "=" << c.value;
        EXPECT_TRUE(why.contains(QLatin1String(c.word))) << why.toStdString();
        EXPECT_TRUE(why.contains(QLatin1String("program 7"))) << why.toStdString();
        EXPECT_EQ(p, before);
    }
    TimerProgram p;
    // A block one byte short is rejected.
    EXPECT_FALSE(BlockToProgram(p, UnpackBlockBytes(kExample.left(23))));
}
