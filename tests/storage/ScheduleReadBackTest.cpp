// Reading an exported schedule file back from the card.

#include "StorageTestUtil.h"
#include "storage/ScheduleFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace horalis;

namespace {

ProgramList twoPrograms()
{
    TimerProgram a, b;
    a.Number = 3;
    b.Number = 5;
    // The change makes block 5 differ from block 3.
    b.ActionParam[0] = 9;
    return {a, b};
}

} // namespace

TEST(ScheduleReadBack, AFileChangedOnTheCardIsReported)
{
    ScopedClock clock(test::at(2026, 12, 7, 9, 30));
    QTemporaryDir dir;
    const DateFormat format;

    ReadBackCheck clean;
    // With no change to the file, the read-back matches.
    ASSERT_TRUE(ExportScheduleVerified(twoPrograms(), dir.path(), format, clean).ok);
    EXPECT_TRUE(clean.matches()) << clean.error.toStdString();

    // One bit flipped in program 5's block, and a stamp cut short: each is found where it is.
    const struct {
        const char *name;
        std::function<void(QByteArray &)> alter;
        qint64 firstDifference;
    } cases[] = {
        {"one bit of block 5", [](QByteArray &b) { b[4 * 24 + 7] = char(b[4 * 24 + 7] ^ 0x10); }, 4 * 24 + 7},
        {"cut short", [](QByteArray &b) { b.chop(3); }, qint64(6120 + 10 + 8 - 3)},
        {"grown", [](QByteArray &b) { b.append('\0'); }, qint64(6120 + 10 + 8)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ReadBackCheck check;
        // The hook runs on the written file before it is read back, so each alteration takes the
        // place of a change made on the card.
        const FileResult written = ExportScheduleVerified(twoPrograms(), dir.path(), format, check, {}, nullptr,
                                                          [&](const QString &path) {
                                                              QByteArray bytes = test::readAll(path);
                                                              c.alter(bytes);
                                                              ASSERT_TRUE(test::writeAll(path, bytes));
                                                          });
        EXPECT_TRUE(written.ok); // the write itself succeeded: only the read-back tells
        EXPECT_FALSE(check.matches());
        // The file was still readable; only the content differs, so no error text is set.
        EXPECT_TRUE(check.error.isEmpty());
        EXPECT_EQ(check.firstDifference, c.firstDifference);
    }

    ReadBackCheck gone;
    // A deleted file leaves the export itself successful, but the read-back fails with the
    // runtime's file-not-found text and does not match.
    ASSERT_TRUE(ExportScheduleVerified(twoPrograms(), dir.path(), format, gone, {}, nullptr,
                                       [](const QString &path) { QFile::remove(path); })
                    .ok);
    EXPECT_FALSE(gone.matches());
    EXPECT_EQ(gone.error, QStringLiteral("Fichier introuvable"));
}
