// horalis send and receive against the simulated player on a pseudo-terminal.

#include "ToolRun.h"

#include "link/PlayerSimulator.h"
#include "model/DeviceBlock.h"
#include "storage/ProjectFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace horalis;
using namespace horalis::testing;

namespace {

// Day-month-year with '/' is the one date layout for every project written here, so
// WriteProjectFile gives the same bytes whatever locale the test runs under.
const DateFormat kDmy{DateFormat::Order::DMY, '/'};

// Programs built here differ only in number and hour: each is dated 15 March 2026 at minute 30, so
// program(3, 8) fires at 08:30 and program(7, 9) at 09:30.
TimerProgram program(quint8 number, int hour)
{
    TimerProgram p;
    p.Number = number;
    p.SetDate(EncodeDate(2026, 3, 15));
    p.SetHour(hour);
    p.SetMinute(30);
    return p;
}

} // namespace

// Round trip through the simulator: programs 3 and 7 go out with send, the player's memory is
// compared with the encoded blocks, and receive must bring the same programs back into a new
// project file.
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
    for (const TimerProgram &p : project.Programs) {
        BlockBytes frames;
        // The expected slot is built with ProgramToBlock and PackBlockBytes rather than spelled
        // out as bytes, and player.block() is looked up by program number, so slots 3 and 7 are
        // the ones checked.
        ProgramToBlock(p, frames, false);
        EXPECT_EQ(player.block(p.Number), PackBlockBytes(frames)) << int(p.Number);
    }
    // The name "Hall" must sit at EEPROM address 0x6010 with one zero byte after it; five bytes
    // are compared so the terminator is checked too.
    EXPECT_EQ(player.eeprom(0x6010, 5), QByteArray("Hall\0", 5));

    const QString received = dir.filePath(QStringLiteral("received.prg"));
    const ToolRun back = runTool({QStringLiteral("receive"), QStringLiteral("--port"), player.portPath(), received});
    ASSERT_EQ(back.code, 0) << back.err.toStdString();
    ProjectData read;
    ASSERT_TRUE(ReadProjectFile(received, read, DateFormat::fromLocale(QLocale::c())).ok);
    // Only the two programs sent come back, ordered by number, and program 7 keeps its hour of 9.
    ASSERT_EQ(read.Programs.size(), 2);
    EXPECT_EQ(read.Programs[0].Number, 3);
    EXPECT_EQ(read.Programs[1].Number, 7);
    EXPECT_EQ(read.Programs[1].GetHour(), 9);

    // An existing project is not replaced unless asked.
    const ToolRun again = runTool({QStringLiteral("receive"), QStringLiteral("--port"), player.portPath(), received});
    // The second receive targets the file the first one wrote; without --force it exits 1 and its
    // message names that option.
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
        // The conditional below picks which Faults field is set to 5, so one pass cuts a block
        // short at program 5 and the other hangs up there, while the other field keeps its
        // default.
        PlayerSimulator::Faults faults;
        (hangUp ? faults.hangUpAtProgram : faults.shortBlockAt) = 5;
        player.setFaults(faults);
        ASSERT_TRUE(player.start());
        const ToolRun run = runTool({QStringLiteral("receive"), QStringLiteral("--port"), player.portPath(), target});
        EXPECT_EQ(run.code, 1) << "hang-up " << hangUp;
        EXPECT_TRUE(run.err.contains(QLatin1String("Reading Error on COM port"))) << run.err.toStdString();
        // target is shared by both passes and the NONE case, so a file left by any run would also
        // fail every check after it.
        EXPECT_FALSE(QFile::exists(target)); // nothing half-received is written
    }

    const ToolRun none = runTool({QStringLiteral("receive"), QStringLiteral("--port"), QStringLiteral("NONE"), target});
    EXPECT_EQ(none.code, 1);
    EXPECT_TRUE(none.err.contains(QLatin1String("Opening Error of COM port"))) << none.err.toStdString();
}

TEST(CliLink, APortThatDoesNotExistIsNamedAsSuch)
{
    QTemporaryDir dir;
    ProjectData project;
    project.Programs = {program(3, 8)};
    const QString source = dir.filePath(QStringLiteral("source.prg"));
    ASSERT_TRUE(WriteProjectFile(source, project, kDmy).ok);
    const QString port = dir.filePath(QStringLiteral("ttyUSB7"));
    const QString message = QStringLiteral("horalis: The port %1 does not exist\n").arg(port);

    const ToolRun sent = runTool({QStringLiteral("send"), QStringLiteral("--port"), port, source});
    EXPECT_EQ(sent.code, 1);
    EXPECT_EQ(sent.err, message);
    // Even when the port cannot be reached, stdout still holds the result table: a header row and
    // one row for the port, carrying the same message without the "horalis:" prefix.
    const QStringList rows = sent.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 2) << sent.out.toStdString();
    EXPECT_TRUE(rows[1].contains(QStringLiteral("The port %1 does not exist").arg(port))) << rows[1].toStdString();

    const QString target = dir.filePath(QStringLiteral("out.prg"));
    const ToolRun received = runTool({QStringLiteral("receive"), QStringLiteral("--port"), port, target});
    EXPECT_EQ(received.code, 1);
    EXPECT_EQ(received.err, message);
    EXPECT_FALSE(QFile::exists(target));
}

TEST(CliLink, ANegativeProgramCountSendsNothing)
{
    QTemporaryDir dir;
    ProjectData project;
    project.Programs = {program(3, 8), program(7, 9)};
    QByteArray bytes = ProjectFileBytes(project, kDmy);
    // The pattern takes in the CRLF and asterisk lines around the count, so only the count line
    // matches and not another line holding 2.
    bytes.replace("\r\n*****\r\n2\r\n*****\r\n", "\r\n*****\r\n-1\r\n*****\r\n");
    const QString path = dir.filePath(QStringLiteral("negative.prg"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    f.close();

    PlayerSimulator player;
    player.setProgram(program(5, 10));
    const QByteArray before = player.schedule();
    ASSERT_TRUE(player.start());
    const ToolRun sent = runTool({QStringLiteral("send"), QStringLiteral("--port"), player.portPath(), path});
    EXPECT_EQ(sent.code, 1);
    EXPECT_EQ(sent.err, QStringLiteral("horalis: %1: '-1' is not a valid count (line 13)\n").arg(path));
    // Nothing reached the player: the count is refused while the file is read, before the port is
    // used.
    EXPECT_TRUE(player.received().isEmpty());
    EXPECT_EQ(player.schedule(), before);
}

// A project file created at the target while receive runs must survive: the transfer still
// completes, but the write over the file is refused.
TEST(CliLink, AReceiveNeverReplacesAFileCreatedDuringTheTransfer)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("received.prg"));
    PlayerSimulator player;
    player.setProgram(program(3, 8));
    player.setPaced(true); // about 1.4 s for the 255 slots
    ASSERT_TRUE(player.start());

    QProcess receive;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    receive.setProcessEnvironment(env);
    // QProcess is used directly instead of runTool because the test has to act while the tool is
    // still running.
    receive.start(QStringLiteral(HORALIS_CLI),
                  {QStringLiteral("receive"), QStringLiteral("--port"), player.portPath(), target});
    ASSERT_TRUE(receive.waitForStarted());
    // Once the player has answered, the name is taken by someone else's project.
    QElapsedTimer waited;
    waited.start();
    // Polls every 5 ms for at most 20 s; the assertion after it fails the test if the player never
    // answered.
    while (player.sentCount() == 0 && waited.elapsed() < 20000)
        QThread::msleep(5);
    ASSERT_GT(player.sentCount(), 0);
    const QByteArray theirs = "a project copied here meanwhile\r\n";
    {
        QFile f(target);
        // NewOnly fails if the file already exists, so this also proves receive had not written
        // the target yet.
        ASSERT_TRUE(f.open(QIODevice::NewOnly) && f.write(theirs) == theirs.size());
    }
    ASSERT_TRUE(receive.waitForFinished(60000));
    EXPECT_GT(player.endTransfers(), 0); // the transfer did run to its end
    EXPECT_EQ(receive.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(receive.readAllStandardError()),
              QStringLiteral("horalis: %1 exists already; give --force to replace it\n").arg(target));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), theirs);
    // Hidden files are listed too, so a temporary file left behind by the refused write would show
    // up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("received.prg")});
}

namespace {

// Writes a project named "Building" with programs 1 to programs, the hour taken as n % 24 so 40
// programs stay in range: program 30 fires at 06:30. Returns an empty string when writing fails,
// which callers assert against.
QString projectOf(const QTemporaryDir &dir, int programs)
{
    ProjectData project;
    project.Project.ProjectName = "Building";
    for (int n = 1; n <= programs; ++n)
        project.Programs.append(program(quint8(n), n % 24));
    const QString path = dir.filePath(QStringLiteral("building.prg"));
    return WriteProjectFile(path, project, kDmy).ok ? path : QString();
}

} // namespace

// Three ports in one send, the middle one silent from program 17: each port gets its own row and
// outcome, and one failure is enough for exit 1.
TEST(CliLink, SendToSeveralPortsAtOnceReportsEachPort)
{
    QTemporaryDir dir;
    const QString source = projectOf(dir, 40);
    ASSERT_FALSE(source.isEmpty());
    PlayerSimulator players[3];
    PlayerSimulator::Faults silent;
    silent.silentFromProgram = 17;
    players[1].setFaults(silent);
    QStringList args{QStringLiteral("send")};
    for (PlayerSimulator &p : players) {
        ASSERT_TRUE(p.start());
        args << QStringLiteral("--port") << p.portPath();
    }
    args << source;

    const ToolRun run = runTool(args);
    const QString &out = run.out;
    const QString &err = run.err;
    EXPECT_EQ(run.code, 1) << err.toStdString();

    const QStringList rows = out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 4) << out.toStdString();
    EXPECT_TRUE(rows[0].startsWith(QLatin1String("PORT")));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(rows[i + 1].startsWith(players[i].portPath())) << rows[i + 1].toStdString();
        // The success text must be in rows 1 and 3 and absent from row 2, the silent player's.
        EXPECT_EQ(rows[i + 1].contains(QLatin1String("40 programs transmitted and verified")), i != 1)
            << rows[i + 1].toStdString();
    }
    EXPECT_TRUE(rows[2].contains(QLatin1String("Transmission Error : MP3 player not ready"))) << out.toStdString();
    // The failure names its port; the two others hold the whole project and were read back.
    EXPECT_EQ(err.trimmed(), QStringLiteral("horalis: %1: Transmission Error : MP3 player not ready")
                                 .arg(players[1].portPath()));
    for (int i : {0, 2}) {
        // Two finished transfers per working player: the transmit and the read-back that verifies
        // it.
        EXPECT_EQ(players[i].endTransfers(), 2) << i;
        EXPECT_EQ(players[i].eeprom(0x6010, 8), QByteArray("Building"));
    }
    EXPECT_EQ(players[1].endTransfers(), 0);
}

TEST(CliLink, AFailureAtTheProjectNameIsTheSameOnStderrAndInTheTable)
{
    QTemporaryDir dir;
    const QString source = projectOf(dir, 4);
    ASSERT_FALSE(source.isEmpty());
    PlayerSimulator player;
    PlayerSimulator::Faults faults;
    faults.silentFromProgram = 256; // the first byte of the name
    player.setFaults(faults);
    ASSERT_TRUE(player.start());
    const ToolRun run = runTool({QStringLiteral("send"), QStringLiteral("--port"), player.portPath(), source});
    EXPECT_EQ(run.code, 1);
    // With one port, the stderr message carries no port name, and the table row shows the same
    // text.
    EXPECT_EQ(run.err, QStringLiteral("horalis: Writing in EEPROM Error\n"));
    const QStringList rows = run.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 2) << run.out.toStdString();
    EXPECT_TRUE(rows[1].contains(QLatin1String("Writing in EEPROM Error"))) << rows[1].toStdString();
}

TEST(CliLink, SendReadsBackUnlessTold)
{
    QTemporaryDir dir;
    const QString source = projectOf(dir, 20);
    ASSERT_FALSE(source.isEmpty());
    PlayerSimulator player;
    PlayerSimulator::Faults faults;
    faults.corruptProgram = 13;
    player.setFaults(faults);
    ASSERT_TRUE(player.start());

    const ToolRun verified = runTool({QStringLiteral("send"), QStringLiteral("--port"), player.portPath(), source});
    EXPECT_EQ(verified.code, 1);
    // stderr gives a header line, then one line for each program that differs, naming the part
    // that differs; here only program 13.
    EXPECT_EQ(verified.err, QStringLiteral("horalis: The player does not hold what was transmitted:\n"
                                           "horalis: Program 13: differs (action parameters)\n"));

    const ToolRun unverified = runTool(
        {QStringLiteral("send"), QStringLiteral("--no-verify"), QStringLiteral("--port"), player.portPath(), source});
    EXPECT_EQ(unverified.code, 0) << unverified.err.toStdString();
    EXPECT_EQ(player.endTransfers(), 3); // transmit and read-back, then the transmit alone
}
