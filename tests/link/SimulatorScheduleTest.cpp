// The simulated player's schedule file: what it starts from and what it keeps.

#include "link/PlayerSimulator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace horalis;

namespace {

QByteArray patterned(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + 3);
    return bytes;
}

} // namespace

TEST(PlayerSimulatorSchedule, LoadsWholeSchedulesAndRefusesShortOnes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        qsizetype size;
        bool loads;
    } cases[] = {{kScheduleBytes, true}, {kScheduleBytes + 18, true}, {kScheduleBytes - 1, false}, {0, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        const QString path = dir.filePath(QStringLiteral("horal-%1.hls").arg(c.size));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(patterned(c.size));
        file.close();

        PlayerSimulator player;
        const QByteArray before = player.schedule();
        QString error;
        EXPECT_EQ(player.loadSchedule(path, &error), c.loads);
        if (c.loads) {
            EXPECT_EQ(player.schedule(), patterned(c.size).left(kScheduleBytes));
        } else {
            EXPECT_TRUE(error.contains(QLatin1String("6120"))) << error.toStdString();
            EXPECT_EQ(player.schedule(), before);
        }
    }
    PlayerSimulator player;
    QString error;
    EXPECT_FALSE(player.loadSchedule(dir.filePath(QStringLiteral("missing.hls")), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(PlayerSimulatorSchedule, SavesWhatItHoldsAndNothingOnFailure)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PlayerSimulator player;
    ASSERT_TRUE(player.setSchedule(patterned(kScheduleBytes)));
    const QString path = dir.filePath(QStringLiteral("horal.hls"));
    QString error;
    ASSERT_TRUE(player.saveSchedule(path, &error)) << error.toStdString();

    PlayerSimulator other;
    ASSERT_TRUE(other.loadSchedule(path, &error)) << error.toStdString();
    EXPECT_EQ(other.schedule(), player.schedule());

    EXPECT_FALSE(player.saveSchedule(dir.filePath(QStringLiteral("no/such/dir/horal.hls")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("horal.hls")});
}
