// horalis send and receive against the simulated player on a pseudo-terminal.

#include "link/PlayerSimulator.h"
#include "model/Trame.h"
#include "storage/ProjectFile.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace horalis;

namespace {

struct ToolRun {
    int code = -1;
    QString err;
};

ToolRun runTool(const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(HORALIS_CLI), args);
    if (!p.waitForFinished(60000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

const DateFormat kDmy{DateFormat::Order::DMY, '/'};

TOrvikProg program(quint8 number, int hour)
{
    TOrvikProg p;
    p.Number = number;
    p.SetDate(EncodeDate(2026, 3, 15));
    p.SetHour(hour);
    p.SetMinute(30);
    return p;
}

} // namespace

TEST(CliLink, SendThenReceiveCarriesTheSchedule)
{
    QTemporaryDir dir;
    ProjectData project;
    project.Project.ProjectName = "Hall";
    project.Programs = {program(3, 8), program(7, 9)};
    const QString source = dir.filePath(QStringLiteral("source.prg"));
    ASSERT_TRUE(WriteProjectFile(source, project, kDmy).ok);

    PlayerSimulator player;
    ASSERT_TRUE(player.start());
    const ToolRun sent = runTool({QStringLiteral("send"), QStringLiteral("--port"), player.portPath(), source});
    ASSERT_EQ(sent.code, 0) << sent.err.toStdString();
    for (const TOrvikProg &p : project.Programs) {
        TrameList frames;
        ProgToTrames(p, frames, false);
        EXPECT_EQ(player.block(p.Number), TramesToBytes(frames)) << int(p.Number);
    }
    EXPECT_EQ(player.eeprom(0x6010, 5), QByteArray("Hall\0", 5));

    const QString received = dir.filePath(QStringLiteral("received.prg"));
    const ToolRun back = runTool({QStringLiteral("receive"), QStringLiteral("--port"), player.portPath(), received});
    ASSERT_EQ(back.code, 0) << back.err.toStdString();
    ProjectData read;
    ASSERT_TRUE(ReadProjectFile(received, read, DateFormat::fromLocale(QLocale::c())).ok);
    ASSERT_EQ(read.Programs.size(), 2);
    EXPECT_EQ(read.Programs[0].Number, 3);
    EXPECT_EQ(read.Programs[1].Number, 7);
    EXPECT_EQ(read.Programs[1].GetHour(), 9);

    // An existing project is not replaced unless asked.
    const ToolRun again = runTool({QStringLiteral("receive"), QStringLiteral("--port"), player.portPath(), received});
    EXPECT_EQ(again.code, 1);
    EXPECT_TRUE(again.err.contains(QLatin1String("--force"))) << again.err.toStdString();
}

TEST(CliLink, FailuresGiveTheLinkMessageAndExitCode)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("out.prg"));
    // A block cut short and a line that goes dead half-way both fail the read.
    for (const bool hangUp : {false, true}) {
        PlayerSimulator player;
        PlayerSimulator::Faults faults;
        (hangUp ? faults.hangUpAtProgram : faults.shortBlockAt) = 5;
        player.setFaults(faults);
        ASSERT_TRUE(player.start());
        const ToolRun run = runTool({QStringLiteral("receive"), QStringLiteral("--port"), player.portPath(), target});
        EXPECT_EQ(run.code, 1) << "hang-up " << hangUp;
        EXPECT_TRUE(run.err.contains(QLatin1String("Reading Error on COM port"))) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(target)); // nothing half-received is written
    }

    const ToolRun none = runTool({QStringLiteral("receive"), QStringLiteral("--port"), QStringLiteral("NONE"), target});
    EXPECT_EQ(none.code, 1);
    EXPECT_TRUE(none.err.contains(QLatin1String("Opening Error of COM port"))) << none.err.toStdString();
}
