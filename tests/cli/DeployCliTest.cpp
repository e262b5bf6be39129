// horalis deploy against simulated players, three of them behind a real ser2net.

#include "ToolRun.h"

#include "link/PlayerSimulator.h"
#include "link/Ser2net.h"
#include "model/DeviceBlock.h"
#include "storage/ProjectFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace horalis;
using namespace horalis::testing;

namespace {

// Day/month/year with '/' separators. It is used only to write the test projects.
const DateFormat kDmy{DateFormat::Order::DMY, '/'};

// A project of its own for each player, so that a mix-up shows.
QString writeProject(const QTemporaryDir &dir, const QString &name, int hour)
{
    // The project name is the player's name, and the single program has the hour as its number.
    // Each player therefore ends up with a distinct block number and name, which the checks below
    // look up.
    ProjectData project;
    project.Project.ProjectName = name.toLatin1();
    TimerProgram p;
    p.Number = quint8(hour);
    p.SetDate(EncodeDate(2026, 3, 15));
    p.SetHour(hour);
    p.SetMinute(30);
    project.Programs = {p};
    const QString path = dir.filePath(name + QStringLiteral(".prg"));
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(WriteProjectFile(path, project, kDmy).ok);
    return path;
}

// Always writes to site.json, so each call replaces the site file written before it.
QString writeSite(const QTemporaryDir &dir, const QByteArray &json)
{
    const QString path = dir.filePath(QStringLiteral("site.json"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(json);
    return path;
}

// Builds one player entry by plain substitution without escaping. Names, ports and project names
// must therefore contain no quotes or backslashes.
QByteArray player(const char *name, const QString &port, const char *project)
{
    return QStringLiteral("{\"name\": \"%1\", \"port\": \"%2\", \"project\": \"%3\"}")
        .arg(QLatin1String(name), port, QLatin1String(project))
        .toUtf8();
}

} // namespace

TEST(CliDeploy, SendsEachPlayerItsProjectAndReportsTheOneThatIsSilent)
{
    QTemporaryDir dir;
    // The canteen simulator, index 2, gets the silentFromProgram fault. It is the one player the
    // test expects to fail.
    PlayerSimulator sims[4];
    const char *names[] = {"hall", "gym", "canteen", "office"};
    for (int i = 0; i < 4; ++i) {
        if (i == 2) {
            PlayerSimulator::Faults silent;
            silent.silentFromProgram = 1;
            sims[i].setFaults(silent);
        }
        ASSERT_TRUE(sims[i].start());
        // The programs are hall 8, gym 9, canteen 10 and office 11, each at half past the hour.
        writeProject(dir, QLatin1String(names[i]), 8 + i);
    }
    // Hall and canteen are reached through RFC 2217, gym through a raw ser2net port, and office
    // directly on its simulator port. This keeps ports[i] in step with names[i].
    Ser2net servers[3];
    const Ser2net::Kind kinds[] = {Ser2net::Kind::Rfc2217, Ser2net::Kind::Raw, Ser2net::Kind::Rfc2217};
    QStringList ports;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(servers[i].start(sims[i].portPath(), kinds[i])) << servers[i].error().toStdString();
        ports << servers[i].url(kinds[i]);
    }
    ports << sims[3].portPath();

    QByteArray players;
    for (int i = 0; i < 4; ++i)
        players += (i ? ",\n" : "") + player(names[i], ports[i], (QByteArray(names[i]) + ".prg").constData());
    const QString site = writeSite(dir, "{\"site\": \"School\", \"players\": [\n" + players + "]}");
    const QString report = dir.filePath(QStringLiteral("report.json"));

    const ToolRun run = runTool({QStringLiteral("deploy"), QStringLiteral("--jobs"), QStringLiteral("2"),
                                 QStringLiteral("--report"), report, site});
    // Exit code 1, because one player of four failed while the others were still served.
    EXPECT_EQ(run.code, 1) << run.err.toStdString();

    // The table: a row per player in the site file's order.
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    // One header and four rows. SkipEmptyParts drops the empty piece left by the final newline.
    ASSERT_EQ(lines.size(), 5) << run.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("NAME"))) << lines[0].toStdString();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(lines[i + 1].startsWith(QLatin1String(names[i]))) << lines[i + 1].toStdString();
        EXPECT_TRUE(lines[i + 1].contains(ports[i])) << lines[i + 1].toStdString();
        // Every row except canteen's must report success, and canteen's must not.
        EXPECT_EQ(lines[i + 1].contains(QStringLiteral("transmitted and verified")), i != 2) << lines[i + 1].toStdString();
    }
    EXPECT_TRUE(run.err.contains(QStringLiteral("canteen: "))) << run.err.toStdString();

    // Each player holds its own project.
    for (int i = 0; i < 4; ++i) {
        if (i == 2)
            continue;
        // Rebuilds the program exactly as writeProject made it for this player and packs it the
        // same way. The bytes the simulator holds under that number must match, which would fail
        // if two players' projects were swapped.
        TimerProgram expected;
        expected.Number = quint8(8 + i);
        expected.SetDate(EncodeDate(2026, 3, 15));
        expected.SetHour(8 + i);
        expected.SetMinute(30);
        BlockBytes frames;
        ProgramToBlock(expected, frames, false);
        EXPECT_EQ(sims[i].block(8 + i), PackBlockBytes(frames)) << names[i];
        // The EEPROM bytes at 0x6010, taken for the length of the name, must equal the project
        // name that writeProject set.
        EXPECT_EQ(sims[i].eeprom(0x6010, int(qstrlen(names[i]))), QByteArray(names[i])) << names[i];
    }

    // The report says the same, with the times.
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(root.value(QStringLiteral("site")).toString(), QStringLiteral("School"));
    // The report counts the one silent player as failed.
    EXPECT_EQ(root.value(QStringLiteral("failed")).toInt(), 1);
    const QDateTime started = QDateTime::fromString(root.value(QStringLiteral("started")).toString(), Qt::ISODateWithMs);
    const QDateTime ended = QDateTime::fromString(root.value(QStringLiteral("ended")).toString(), Qt::ISODateWithMs);
    ASSERT_TRUE(started.isValid() && ended.isValid());
    EXPECT_LE(started, ended);
    const QJsonArray entries = root.value(QStringLiteral("players")).toArray();
    ASSERT_EQ(entries.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const QJsonObject e = entries[i].toObject();
        EXPECT_EQ(e.value(QStringLiteral("name")).toString(), QLatin1String(names[i]));
        EXPECT_EQ(e.value(QStringLiteral("port")).toString(), ports[i]);
        EXPECT_EQ(e.value(QStringLiteral("ok")).toBool(), i != 2);
        const QDateTime s = QDateTime::fromString(e.value(QStringLiteral("started")).toString(), Qt::ISODateWithMs);
        const QDateTime d = QDateTime::fromString(e.value(QStringLiteral("ended")).toString(), Qt::ISODateWithMs);
        // Each player's start and end lie within the run's start and end, and start is not after
        // end. The entries follow the site file's order.
        EXPECT_TRUE(started <= s && s <= d && d <= ended) << names[i];
    }
}

TEST(CliDeploy, RefusesABadSiteFileBeforeSendingAnything)
{
    QTemporaryDir dir;
    PlayerSimulator sim;
    ASSERT_TRUE(sim.start());
    writeProject(dir, QStringLiteral("hall"), 8);
    QFile broken(dir.filePath(QStringLiteral("broken.prg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a project\n");
    broken.close();
    // The good entry points at a running simulator, so sim.received() below shows whether any case
    // sent data before refusing.
    const QByteArray good = player("hall", sim.portPath(), "hall.prg");

    struct Case {
        QByteArray json;
        const char *said;
    };
    // Each case adds one fault to otherwise valid JSON. Players are numbered from 1 and named in
    // the messages. The rfc2217 and socket URLs that differ only in scheme and host case are
    // expected to count as the same port. "[::1]" without a port number is expected to be invalid.
    const Case cases[] = {
        {"{\"players\": [" + good + "], \"colour\": 1}", "unknown key \"colour\""},
        {"{\"players\": [" + good + ", {\"name\": \"gym\", \"port\": \"/dev/ttyUSB9\", \"project\": \"hall.prg\", \"baud\": 9600}]}",
         "player 2 (\"gym\"): unknown key \"baud\""},
        {"{\"players\": [" + good + ", {\"name\": \"gym\", \"project\": \"hall.prg\"}]}", "player 2 (\"gym\"): \"port\" is missing"},
        {"{\"players\": [" + good + ", " + player("gym", QStringLiteral("socket://127.0.0.1:4001"), "missing.prg") + "]}",
         "player 2 (\"gym\"): the project"},
        {"{\"players\": [" + good + ", " + player("gym", QStringLiteral("socket://127.0.0.1:4001"), "broken.prg") + "]}",
         "player 2 (\"gym\"): the project"},
        {"{\"players\": [" + good + ", " + player("gym", sim.portPath(), "hall.prg") + "]}",
         "player 2 (\"gym\"): port " },
        {"{\"players\": [" + player("a", QStringLiteral("rfc2217://Host:4001"), "hall.prg") + ", "
             + player("b", QStringLiteral("socket://host:4001"), "hall.prg") + "]}",
         "player 2 (\"b\"): port socket://host:4001 is the port of player 1"},
        {"{\"players\": [" + good + ", " + player("gym", QStringLiteral("socket://[::1]"), "hall.prg") + "]}",
         "player 2 (\"gym\"): socket://[::1] is not a valid network port"},
        {"{\"players\": [" + good + ", " + player("hall", QStringLiteral("socket://127.0.0.1:4001"), "hall.prg") + "]}",
         "player 2 (\"hall\"): the name is used by player 1"},
        {"{\"players\": []}", "\"players\" must be a list"},
        {"{\"players\": [" + good, "not valid JSON"},
    };
    // Each case replaces site.json, expects code 1, a "nothing was sent" message, and nothing on
    // standard output.
    for (const Case &c : cases) {
        const QString site = writeSite(dir, c.json);
        const ToolRun run = runTool({QStringLiteral("deploy"), site});
        EXPECT_EQ(run.code, 1) << c.said;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.said))) << c.said << "\n" << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("nothing was sent"))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
    // Checked once after all cases: none of them sent anything to the valid player.
    EXPECT_TRUE(sim.received().isEmpty());

    // An invalid --jobs value is a usage error, code 2, unlike the code 1 for a bad site file.
    const ToolRun badJobs = runTool({QStringLiteral("deploy"), QStringLiteral("--jobs"), QStringLiteral("0"),
                                     writeSite(dir, "{\"players\": [" + good + "]}")});
    EXPECT_EQ(badJobs.code, 2);
    EXPECT_TRUE(sim.received().isEmpty());
}
