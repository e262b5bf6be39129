// The player's schedule file "horal.hls".

#include "StorageTestUtil.h"
#include "model/DeviceBlock.h"
#include "storage/ScheduleFile.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace horalis;
using horalis::test::at;

namespace {

const DateFormat kDmy;

// The title is set to show that the schedule file does not carry it; import gives back the default
// "...".
TimerProgram program(int number, int day)
{
    TimerProgram p;
    p.Number = quint8(number);
    p.SetDate(at(2026, 12, day));
    p.SetHour(14);
    p.SetMinute(5);
    p.Title = "not carried";
    return p;
}

FileResult importBytes(const QByteArray &bytes, ProgramList &programs, QList<int> *steps = nullptr)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    // The step callback is always passed; it records each step only when a list is given.
    return ImportSchedule(buffer, programs, [&](int n) {
        if (steps)
            steps->append(n);
    });
}

// 24 bytes, the size of one slot. Byte 1 is set to the slot number n.
QByteArray emptySlot(int n)
{
    // Made on 7 December 2026 at 09:30.
    QByteArray b = QByteArray::fromHex("00008100111111000000000000") + QByteArray::fromHex("1c071a091effffffffffff");
    b[1] = char(n);
    return b;
}

} // namespace

TEST(ScheduleFile, ExportsBlocksInNumberOrderThenTheStamp)
{
    ScopedClock clock(at(2026, 12, 7, 9, 30, 0));
    // Two programs share number 5; the export keeps the later one, programs[2].
    ProgramList programs{program(5, 1), program(3, 2), program(5, 9)}; // the last 5 wins
    QStringList verification{QStringLiteral("stale")};
    QTemporaryDir dir;
    QList<int> steps;
    const FileResult r = ExportSchedule(programs, dir.path(), kDmy, [&](int n) { steps.append(n); }, &verification);
    ASSERT_TRUE(r.ok) << r.describe().toStdString();
    const QString path = dir.path() + QStringLiteral("/horal.hls");
    EXPECT_EQ(ScheduleFilePath(dir.path()), path);
    const QByteArray bytes = test::readAll(path);

    QByteArray expected;
    // One 24-byte slot per number from 1 to 255, in number order. Numbers with a program get its
    // packed block and every other number gets an empty slot. The result is followed by the
    // 18-byte stamp: the date, then the time with no separator between them.
    for (int n = 1; n <= 255; ++n) {
        if (n == 3 || n == 5) {
            BlockBytes frames;
            ProgramToBlock(n == 3 ? programs[1] : programs[2], frames, false);
            expected += PackBlockBytes(frames);
        } else {
            expected += emptySlot(n);
        }
    }
    expected += "07/12/202609:30:00";
    EXPECT_EQ(bytes, expected);
    // Slot 3 starts at 24 * (3 - 1) = 48 and slot 5 at 24 * 4 = 96. Byte 14 of each holds the day:
    // 2 for program(3, 2) and 9 for program(5, 9).
    EXPECT_EQ(bytes.mid(48 + 14, 1), QByteArray(1, char(2)));  // number 3 at offset 48
    EXPECT_EQ(bytes.mid(96 + 14, 1), QByteArray(1, char(9)));  // number 5 at offset 96
    // The stale entry is replaced by one text line per slot, 255 in all.
    ASSERT_EQ(verification.size(), 255);
    EXPECT_EQ(verification[0], QStringLiteral(" 0 1 129 0 17 17 17 0 0 0 0 0 0 28 7 26 9 30 255 255 255 255 255 255"));
    EXPECT_EQ(steps.size(), 255);
    EXPECT_EQ(steps.last(), 255);

    // Back in: numbers 3 and 5 in record order, with a new program's user data.
    ProgramList back;
    ASSERT_TRUE(ImportSchedule(path, back).ok);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0].Number, 3);
    EXPECT_EQ(back[1].Number, 5);
    EXPECT_EQ(back[1].GetDay(), 9);
    TimerProgram expect5 = programs[2];
    expect5.Title = "...";
    EXPECT_EQ(back[1], expect5);
    EXPECT_EQ(back[1].Color, 0x0080FFu);
    EXPECT_EQ(back[1].Commentary, TextLines{"..."});
}

TEST(ScheduleFile, EmptyProjectExportsOnlyFreeSlotsAndImportsNothing)
{
    ScopedClock clock(at(2026, 12, 7, 9, 30, 0));
    // Month/day/year with '-' shows in the stamp as "12-07-2026".
    const QByteArray bytes = ScheduleBytes({}, DateFormat{DateFormat::Order::MDY, '-'});
    ASSERT_EQ(bytes.size(), kScheduleBytes + 18);
    for (int n = 1; n <= 255; ++n)
        ASSERT_EQ(quint8(bytes[24 * (n - 1) + 2]), 0x81) << n;
    EXPECT_EQ(bytes.mid(kScheduleBytes), "12-07-202609:30:00");
    ProgramList programs;
    ASSERT_TRUE(importBytes(bytes, programs).ok);
    EXPECT_TRUE(programs.isEmpty());
}

TEST(ScheduleFile, ImportReadsRecordsUntilOneFails)
{
    ScopedClock clock(at(2026, 12, 7, 9, 30, 0));
    // Every record a program, numbered 255 down to 1 (byte 1 is the number, not the position).
    ProgramList all;
    for (int n = 1; n <= 255; ++n)
        all.append(program(n, 1 + n % 28));
    // The stamp is dropped, leaving exactly the 255 records.
    QByteArray full = ScheduleBytes(all, kDmy).left(kScheduleBytes);
    for (int n = 1; n <= 255; ++n)
        full[24 * (n - 1) + 1] = char(256 - n);

    struct Case {
        const char *name;
        QByteArray bytes;
        int programs;
        int failedRecord; // 0: success
        QString message;
    };
    QByteArray badDate = full;
    badDate[24 * 9 + 14] = 31;
    badDate[24 * 9 + 13] = char(0x14); // 31 April
    QByteArray badTime = full;
    badTime[24 * 99 + 16] = 24;
    const Case cases[] = {
        {"exactly 6120 bytes", full, 255, 0, {}},
        {"6119 bytes", full.left(kScheduleBytes - 1), 254, 255, QStringLiteral("Lecture au-delà de la fin du fichier")},
        {"empty file", QByteArray(), 0, 1, QStringLiteral("Lecture au-delà de la fin du fichier")},
        {"trailing data ignored", full + QByteArray(100000, '\xff'), 255, 0, {}},
        {"impossible date in record 10", badDate, 9, 10, {}},
        {"impossible time in record 100", badTime, 99, 100, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProgramList programs;
        QList<int> steps;
        const FileResult r = importBytes(c.bytes, programs, &steps);
        EXPECT_EQ(r.ok, c.failedRecord == 0);
        EXPECT_EQ(r.line, c.failedRecord);
        EXPECT_EQ(programs.size(), c.programs);
        // One step is reported per imported program, so the failing record gets none.
        EXPECT_EQ(steps.size(), c.programs);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(r.message, c.message);
        }
        if (!r.ok) {
            EXPECT_TRUE(r.isRecord);
            EXPECT_FALSE(r.message.isEmpty());
            EXPECT_TRUE(r.describe().endsWith(QStringLiteral("(record %1)").arg(c.failedRecord)));
        }
        if (!programs.isEmpty()) {
            EXPECT_EQ(programs[0].Number, 255);
        }
    }
}

TEST(ScheduleFile, ImportRespectsTheProgramLimit)
{
    ScopedClock clock(at(2026, 12, 7, 9, 30, 0));
    // 254 programs are already present. Program 7 in slot 7 brings the count to 255, and program 8
    // in slot 8 is refused as record 8.
    ProgramList programs(254, program(1, 1));
    const QByteArray bytes = ScheduleBytes({program(7, 1), program(8, 1)}, kDmy);
    const FileResult r = importBytes(bytes, programs);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.reason, FileResult::Reason::TooManyPrograms);
    EXPECT_EQ(r.line, 8);
    EXPECT_EQ(programs.size(), 255);
    EXPECT_EQ(programs.last().Number, 7);
}

TEST(ScheduleFile, FailedExportLeavesThePreviousScheduleWhole)
{
#ifndef HORALIS_HAVE_FILE_SIZE_LIMIT
    GTEST_SKIP() << "no way here to make a write fail as on a full disk";
#endif
    QTemporaryDir dir;
    const QString path = ScheduleFilePath(dir.path());
    ASSERT_TRUE(ExportSchedule({program(1, 1)}, dir.path(), kDmy).ok);
    const QByteArray before = test::readAll(path);
    FileResult r;
    {
#ifdef HORALIS_HAVE_FILE_SIZE_LIMIT
        // 1000 bytes is less than one schedule of 6120 + 18 bytes, so the second export fails
        // partway.
        test::FileSizeLimit limit(1000);
#endif
        r = ExportSchedule({program(2, 1)}, dir.path(), kDmy);
    }
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, QStringLiteral("Disque plein"));
    EXPECT_EQ(test::readAll(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("horal.hls")});

    // A folder that does not exist gives the bad file name text.
    const FileResult missing = ExportSchedule({}, dir.filePath(QStringLiteral("no/card")), kDmy);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.message, QStringLiteral("Nom de fichier incorrect"));
    ProgramList programs;
    const FileResult notFound = ImportSchedule(dir.filePath(QStringLiteral("other.hls")), programs);
    EXPECT_EQ(notFound.message, QStringLiteral("Fichier introuvable"));
}
