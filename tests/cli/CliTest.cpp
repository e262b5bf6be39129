// The `horalis` tool, run as a user's script runs it.

#include "model/Trame.h"
#include "storage/ProjectFile.h"
#include "storage/ScheduleFile.h"
#include "text/ProgramText.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace horalis;

namespace {

const QString kDemo = QStringLiteral(HORALIS_TEST_DATA "/demo.prg");

struct ToolRun {
    int code = -1;
    QString out;
    QString err;
};

ToolRun runTool(const QStringList &args, const QString &locale = QStringLiteral("C"))
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), locale);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(HORALIS_CLI), args);
    if (!p.waitForFinished(30000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

TEST(Cli, ExitCodesAndMessages)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.prg"));
    struct Case {
        QStringList args;
        QString locale;
        int code;
        QString inOut; // expected in stdout
        QString inErr; // expected in stderr (which is then one line)
    };
    const Case cases[] = {
        {{}, {}, 2, {}, QStringLiteral("a command is needed")},
        {{QStringLiteral("--help")}, {}, 0, QStringLiteral("show"), {}},
        {{QStringLiteral("nosuch")}, {}, 2, {}, QStringLiteral("unknown command 'nosuch'")},
        {{QStringLiteral("--bogus"), QStringLiteral("show")}, {}, 2, {}, QStringLiteral("unknown option")},
        {{QStringLiteral("export"), QStringLiteral("--help")}, {}, 0, QStringLiteral("Usage: horalis export"), {}},
        {{QStringLiteral("import"), QStringLiteral("-h")}, {}, 0, QStringLiteral("Usage: horalis import"), {}},
        {{QStringLiteral("show"), QStringLiteral("--help")}, {}, 0, QStringLiteral("--json"), {}},
        {{QStringLiteral("show")}, {}, 2, {}, QStringLiteral("expects FILE")},
        {{QStringLiteral("show"), kDemo, kDemo}, {}, 2, {}, QStringLiteral("expects FILE")},
        {{QStringLiteral("show"), QStringLiteral("--nope"), kDemo}, {}, 2, {}, QStringLiteral("nope")},
        {{QStringLiteral("export"), kDemo}, {}, 2, {}, QStringLiteral("expects PROJECT.prg DIR")},
        {{QStringLiteral("--date-order"), QStringLiteral("dym"), QStringLiteral("show"), kDemo}, {}, 2, {},
         QStringLiteral("dmy, mdy or ymd")},
        {{QStringLiteral("show"), QStringLiteral("--date-separator=ab"), kDemo}, {}, 2, {},
         QStringLiteral("one punctuation character")},
        {{QStringLiteral("show"), missing}, {}, 1, {}, missing + QStringLiteral(": Fichier introuvable")},
        {{QStringLiteral("export"), kDemo, dir.filePath(QStringLiteral("nodir"))}, {}, 1, {},
         QStringLiteral("not a directory")},
        // The user's locale decides how dates read; the options override it.
        {{QStringLiteral("show"), kDemo}, QStringLiteral("de_DE"), 1, {},
         QStringLiteral("'15/03/2026' n'est pas une date et heure correcte (line 21)")},
        {{QStringLiteral("show"), kDemo}, QStringLiteral("en_US"), 1, {},
         QStringLiteral("'15/03/2026' n'est pas une date et heure correcte (line 21)")},
        {{QStringLiteral("--date-order"), QStringLiteral("dmy"), QStringLiteral("--date-separator"),
          QStringLiteral("/"), QStringLiteral("show"), kDemo},
         QStringLiteral("de_DE"), 0, QStringLiteral("Morning"), {}},
        {{QStringLiteral("show"), QStringLiteral("--date-separator"), QStringLiteral("/"), kDemo},
         QStringLiteral("de_DE"), 0, QStringLiteral("Morning"), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString() + " / " + c.locale.toStdString());
        const ToolRun r = runTool(c.args, c.locale.isEmpty() ? QStringLiteral("C") : c.locale);
        EXPECT_EQ(r.code, c.code) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(c.inOut)) << r.out.toStdString();
        if (c.code == 0) {
            EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        } else {
            EXPECT_TRUE(r.out.isEmpty());
            EXPECT_TRUE(r.err.contains(c.inErr)) << r.err.toStdString();
            EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
        }
    }
}

TEST(Cli, ExportWritesTheEditorsScheduleAndImportReadsItBack)
{
    QTemporaryDir dir;
    const ToolRun exported = runTool({QStringLiteral("export"), kDemo, dir.path()});
    ASSERT_EQ(exported.code, 0) << exported.err.toStdString();
    const QByteArray hls = readAll(ScheduleFilePath(dir.path()));
    ASSERT_GT(hls.size(), kScheduleBytes); // blocks and a stamp

    ProjectData demo;
    ASSERT_TRUE(ReadProjectFile(kDemo, demo, DateFormat()).ok);
    TrameList frames;
    ProgToTrames(demo.Programs[0], frames, false);
    EXPECT_EQ(hls.left(kBlockSize), TramesToBytes(frames));
    for (int n = 2; n <= kSlotCount; ++n)
        ASSERT_EQ(quint8(hls[kBlockSize * (n - 1) + 2]), 0x81) << n;

    const QString project = dir.filePath(QStringLiteral("back.prg"));
    const ToolRun imported = runTool({QStringLiteral("import"), ScheduleFilePath(dir.path()), project});
    ASSERT_EQ(imported.code, 0) << imported.err.toStdString();
    ProjectData back;
    ASSERT_TRUE(ReadProjectFile(project, back, DateFormat()).ok);
    TOrvikProg expected = demo.Programs[0];
    expected.Title = "..."; // the block carries no title
    ASSERT_EQ(back.Programs.size(), 1);
    EXPECT_EQ(back.Programs[0], expected);
    EXPECT_EQ(back.Project.ProjectName, "New Project");

    // An existing project is replaced only when asked.
    const QByteArray before = readAll(project);
    ASSERT_TRUE(writeAll(project, "keep me"));
    const ToolRun refused = runTool({QStringLiteral("import"), ScheduleFilePath(dir.path()), project});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(readAll(project), "keep me");
    EXPECT_EQ(runTool({QStringLiteral("import"), QStringLiteral("--force"), ScheduleFilePath(dir.path()), project}).code,
              0);
    EXPECT_EQ(readAll(project), before);

    // A short schedule: nothing written, the record named.
    const QString shortFile = dir.filePath(QStringLiteral("short.hls"));
    ASSERT_TRUE(writeAll(shortFile, hls.left(kScheduleBytes - 1)));
    const ToolRun failed = runTool({QStringLiteral("import"), shortFile, dir.filePath(QStringLiteral("new.prg"))});
    EXPECT_EQ(failed.code, 1);
    EXPECT_TRUE(failed.err.contains(QStringLiteral("(record 255)"))) << failed.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("new.prg"))));
}

TEST(Cli, ShowPrintsATableOrJson)
{
    QTemporaryDir dir;
    ProjectData data;
    data.Project.ProjectName = "Caf\xe9";
    TOrvikProg p;
    p.Number = 42;
    p.Active = 0;
    p.TimerMode = 2;
    p.WeekDay = 3;
    p.SetHour(7);
    p.SetMinute(5);
    p.ActionCount = 2;
    p.ActionCode = {3, 9, 1, 1, 1, 1};
    p.ActionParam = {3, 12, 0, 0, 0, 0};
    p.Title = "Gr\xfc\xdf" "e\x1b[31m";
    data.Programs.append(p);
    const QString prg = dir.filePath(QStringLiteral("p.prg"));
    ASSERT_TRUE(WriteProjectFile(prg, data, DateFormat()).ok);

    const ToolRun table = runTool({QStringLiteral("show"), prg});
    ASSERT_EQ(table.code, 0) << table.err.toStdString();
    const QStringList lines = table.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << table.out.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Project: Café"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("No.")));
    const QStringList expected{QStringLiteral("042"), QStringLiteral("no"), QStringLiteral("weekly"),
                               ScheduleText(p, kEnglish).simplified(),
                               ActionDescription(3, 3, kEnglish).simplified() + QStringLiteral("; ")
                                   + ActionDescription(9, 12, kEnglish).simplified(),
                               QStringLiteral("Grüße\uFFFD[31m")};
    for (const QString &cell : expected)
        EXPECT_TRUE(lines[2].contains(cell)) << cell.toStdString() << " in " << lines[2].toStdString();

    const ToolRun json = runTool({QStringLiteral("show"), QStringLiteral("--json"), prg});
    ASSERT_EQ(json.code, 0) << json.err.toStdString();
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(json.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(root[QStringLiteral("kind")].toString(), QStringLiteral("project"));
    EXPECT_EQ(root[QStringLiteral("project")][QStringLiteral("name")].toString(), QStringLiteral("Café"));
    const QJsonObject prog = root[QStringLiteral("programs")][0].toObject();
    EXPECT_EQ(prog[QStringLiteral("number")].toInt(), 42);
    EXPECT_EQ(prog[QStringLiteral("title")].toString(), QStringLiteral("Grüße\x1b[31m"));
    EXPECT_EQ(prog[QStringLiteral("time")].toString(), QStringLiteral("07:05"));
    EXPECT_EQ(prog[QStringLiteral("actions")].toArray().size(), 6);
    EXPECT_EQ(prog[QStringLiteral("actions")][1][QStringLiteral("param")].toInt(), 12);
    EXPECT_FALSE(prog[QStringLiteral("actions")][2][QStringLiteral("used")].toBool());

    // A schedule file shows its programs without the project.
    const QString hls = dir.filePath(QStringLiteral("card.HLS"));
    ASSERT_TRUE(writeAll(hls, ScheduleBytes(data.Programs, DateFormat())));
    const ToolRun schedule = runTool({QStringLiteral("show"), QStringLiteral("--json"), hls});
    ASSERT_EQ(schedule.code, 0) << schedule.err.toStdString();
    const QJsonObject s = QJsonDocument::fromJson(schedule.out.toUtf8()).object();
    EXPECT_EQ(s[QStringLiteral("kind")].toString(), QStringLiteral("schedule"));
    EXPECT_FALSE(s.contains(QStringLiteral("project")));
    EXPECT_EQ(s[QStringLiteral("programs")][0][QStringLiteral("number")].toInt(), 42);
    EXPECT_EQ(s[QStringLiteral("programs")][0][QStringLiteral("title")].toString(), QStringLiteral("..."));
}
