// The `horalis` tool, run as a user's script runs it.

#include "ToolRun.h"

#include "model/DeviceBlock.h"
#include "storage/ProjectFile.h"
#include "storage/ScheduleFile.h"
#include "text/ProgramText.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace horalis;
using namespace horalis::testing;

namespace {

const QString kDemo = QStringLiteral(HORALIS_TEST_DATA "/demo.prg");

// An unreadable path gives an empty array, the same as an empty file.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncates any existing file; true only when every byte was written.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The worked example with line `line` (1-based) replaced by each of `values` in turn.
QByteArray demoWith(int line, const QList<QByteArray> &values)
{
    // Splitting on '\n' leaves each line's '\r' in place, which is why the replacement values get
    // "\r\n" appended.
    QList<QByteArray> lines = readAll(kDemo).split('\n');
    QByteArray out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i + 1 == line) {
            for (const QByteArray &v : values)
                out += v + "\r\n";
        } else {
            // The '\n' is put back after every piece but the last; a file ending in a newline
            // splits into a trailing empty piece, so its final newline is kept.
            out += lines[i] + (i + 1 < lines.size() ? "\n" : "");
        }
    }
    return out;
}

// Every entry but . and .., hidden ones included, sorted by name, so a leftover temporary file
// changes the list.
QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Each case gives arguments, a locale, the exit code and a text that must appear: 0 for success, 2
// for usage errors, 1 for a file that cannot be read or written.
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
        {{QStringLiteral("show"), missing}, {}, 1, {}, missing + QStringLiteral(": does not exist")},
        {{QStringLiteral("show"), dir.filePath(QStringLiteral("nodir/x.prg"))}, {}, 1, {},
         QStringLiteral("nodir/x.prg: does not exist")},
        {{QStringLiteral("agenda"), dir.path()}, {}, 1, {}, dir.path() + QStringLiteral(": is a folder")},
        {{QStringLiteral("export"), dir.path(), dir.path()}, {}, 1, {}, dir.path() + QStringLiteral(": is a folder")},
        {{QStringLiteral("print"), missing, dir.filePath(QStringLiteral("out.pdf"))}, {}, 1, {},
         missing + QStringLiteral(": does not exist")},
        // A moment past the calendar's last day is a usage error like any other.
        {{QStringLiteral("check"), QStringLiteral("--now"), QStringLiteral("9999-12-31T24:00"), kDemo}, {}, 2, {},
         QStringLiteral("--now must be a date and time")},
        {{QStringLiteral("export"), kDemo, dir.filePath(QStringLiteral("nodir"))}, {}, 1, {},
         QStringLiteral("not a directory")},
        // The user's locale decides how dates read; the options override it.
        // (A file whose dates all read in one other order reads with a note: ProjectFromAnotherLocale.)
        {{QStringLiteral("--date-order"), QStringLiteral("mdy"), QStringLiteral("show"), kDemo},
         QStringLiteral("de_DE"), 1, {}, QStringLiteral("'15/03/2026' n'est pas une date et heure correcte (line 21)")},
        {{QStringLiteral("show"), QStringLiteral("--date-order=ymd"), kDemo}, QStringLiteral("en_US"), 1, {},
         QStringLiteral("'15/03/2026' n'est pas une date et heure correcte (line 21)")},
        {{QStringLiteral("show"), kDemo}, {}, 0, QStringLiteral("Morning"), {}},
        {{QStringLiteral("--date-order"), QStringLiteral("dmy"), QStringLiteral("--date-separator"),
          QStringLiteral("/"), QStringLiteral("show"), kDemo},
         QStringLiteral("de_DE"), 0, QStringLiteral("Morning"), {}},
        {{QStringLiteral("show"), QStringLiteral("--date-separator"), QStringLiteral("/"), kDemo},
         QStringLiteral("de_DE"), 0, QStringLiteral("Morning"), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString() + " / " + c.locale.toStdString());
        // An empty locale in a case means the C locale.
        const ToolRun r = runTool(c.args, c.locale.isEmpty() ? QStringLiteral("C") : c.locale);
        EXPECT_EQ(r.code, c.code) << r.err.toStdString();
        // An empty inOut is contained in any output, so this check only tests something where a
        // text is given.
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

// Export then import: the schedule holds the demo's one program in slot 1 and a stamp after the
// slots, and importing it gives back that program with a placeholder title and a default project
// name.
TEST(Cli, ExportWritesTheEditorsScheduleAndImportReadsItBack)
{
    QTemporaryDir dir;
    const ToolRun exported = runTool({QStringLiteral("export"), kDemo, dir.path()});
    ASSERT_EQ(exported.code, 0) << exported.err.toStdString();
    const QByteArray hls = readAll(ScheduleFilePath(dir.path()));
    ASSERT_GT(hls.size(), kScheduleBytes); // blocks and a stamp

    ProjectData demo;
    ASSERT_TRUE(ReadProjectFile(kDemo, demo, DateFormat()).ok);
    BlockBytes frames;
    ProgramToBlock(demo.Programs[0], frames, false);
    // The first kBlockSize bytes are slot 1, packed the same way as the program itself.
    EXPECT_EQ(hls.left(kBlockSize), PackBlockBytes(frames));
    // Slot n starts at kBlockSize * (n - 1); in every slot from 2 to kSlotCount, none of which
    // holds a demo program, the byte at offset 2 must be 0x81.
    for (int n = 2; n <= kSlotCount; ++n)
        ASSERT_EQ(quint8(hls[kBlockSize * (n - 1) + 2]), 0x81) << n;

    const QString project = dir.filePath(QStringLiteral("back.prg"));
    const ToolRun imported = runTool({QStringLiteral("import"), ScheduleFilePath(dir.path()), project});
    ASSERT_EQ(imported.code, 0) << imported.err.toStdString();
    ProjectData back;
    ASSERT_TRUE(ReadProjectFile(project, back, DateFormat()).ok);
    TimerProgram expected = demo.Programs[0];
    expected.Title = "..."; // the block carries no title
    ASSERT_EQ(back.Programs.size(), 1);
    EXPECT_EQ(back.Programs[0], expected);
    // The schedule carries no project name either, so import gives the default "New Project".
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

    // SOURCE_DATE_EPOCH fixes the stamp, in UTC, so that an export can be
    // compared byte for byte; a value that is no time is ignored.
    qputenv("SOURCE_DATE_EPOCH", "1700000000");
    ASSERT_EQ(runTool({QStringLiteral("export"), kDemo, dir.path()}).code, 0);
    // The stamp follows the slots as a date then a time with nothing between; with
    // SOURCE_DATE_EPOCH at 1700000000 it reads 14/11/2023 and 22:13:20, in UTC.
    EXPECT_EQ(readAll(ScheduleFilePath(dir.path())).mid(kScheduleBytes), QByteArray("14/11/202322:13:20"));
    qputenv("SOURCE_DATE_EPOCH", "soon");
    ASSERT_EQ(runTool({QStringLiteral("export"), kDemo, dir.path()}).code, 0);
    // The stamp is then not the fixed one; only its first ten characters, the date, are compared.
    EXPECT_NE(readAll(ScheduleFilePath(dir.path())).mid(kScheduleBytes, 10), QByteArray("14/11/2023"));
    qunsetenv("SOURCE_DATE_EPOCH");

    // A short schedule: nothing written, the record named.
    const QString shortFile = dir.filePath(QStringLiteral("short.hls"));
    // One byte short of kScheduleBytes leaves the last record, 255, incomplete, and the message
    // names it.
    ASSERT_TRUE(writeAll(shortFile, hls.left(kScheduleBytes - 1)));
    const ToolRun failed = runTool({QStringLiteral("import"), shortFile, dir.filePath(QStringLiteral("new.prg"))});
    EXPECT_EQ(failed.code, 1);
    EXPECT_TRUE(failed.err.contains(QStringLiteral("(record 255)"))) << failed.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("new.prg"))));
}

// A program with odd bytes in its name and title goes through show as a table, as JSON, and as a
// schedule file.
TEST(Cli, ShowPrintsATableOrJson)
{
    QTemporaryDir dir;
    ProjectData data;
    // The single byte 0xE9 must come out as é in both the table and the JSON.
    data.Project.ProjectName = "Caf\xe9";
    TimerProgram p;
    p.Number = 42;
    p.Active = 0;
    p.TimerMode = 2;
    p.WeekDay = 3;
    p.SetHour(7);
    p.SetMinute(5);
    // ActionCount 2 marks the first two action slots as used; the other four still appear in the
    // JSON, with used false.
    p.ActionCount = 2;
    p.ActionCode = {3, 9, 1, 1, 1, 1};
    p.ActionParam = {3, 12, 0, 0, 0, 0};
    // The title bytes spell Grüße followed by an ESC-led terminal colour sequence; the table shows
    // the ESC as U+FFFD, while the JSON keeps it.
    p.Title = "Gr\xfc\xdf" "e\x1b[31m";
    data.Programs.append(p);
    const QString prg = dir.filePath(QStringLiteral("p.prg"));
    ASSERT_TRUE(WriteProjectFile(prg, data, DateFormat()).ok);

    const ToolRun table = runTool({QStringLiteral("show"), prg});
    ASSERT_EQ(table.code, 0) << table.err.toStdString();
    const QStringList lines = table.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Three lines: the project name, the column header and the one program row.
    ASSERT_EQ(lines.size(), 3) << table.out.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Project: Café"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("No.")));
    // Cells are built with the same ScheduleText and ActionDescription helpers and passed through
    // simplified(), so only the words must match, not their spacing; 42 shows as "042", Active 0
    // as "no" and TimerMode 2 as "weekly".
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
    // The second action holds code 9 with param 12, so entry 1 must report param 12.
    EXPECT_EQ(prog[QStringLiteral("actions")][1][QStringLiteral("param")].toInt(), 12);
    EXPECT_FALSE(prog[QStringLiteral("actions")][2][QStringLiteral("used")].toBool());

    // A schedule file shows its programs without the project.
    const QString hls = dir.filePath(QStringLiteral("card.HLS"));
    // ScheduleBytes writes the same program as a schedule file; show then reports kind "schedule",
    // has no project key, and gives "..." as the title.
    ASSERT_TRUE(writeAll(hls, ScheduleBytes(data.Programs, DateFormat())));
    const ToolRun schedule = runTool({QStringLiteral("show"), QStringLiteral("--json"), hls});
    ASSERT_EQ(schedule.code, 0) << schedule.err.toStdString();
    const QJsonObject s = QJsonDocument::fromJson(schedule.out.toUtf8()).object();
    EXPECT_EQ(s[QStringLiteral("kind")].toString(), QStringLiteral("schedule"));
    EXPECT_FALSE(s.contains(QStringLiteral("project")));
    EXPECT_EQ(s[QStringLiteral("programs")][0][QStringLiteral("number")].toInt(), 42);
    EXPECT_EQ(s[QStringLiteral("programs")][0][QStringLiteral("title")].toString(), QStringLiteral("..."));
}

// Malformed counts and a cut file must fail show and export with one exact line, leaving both the
// input and an existing schedule untouched.
TEST(Cli, NegativeCountsAndCutFilesChangeNothing)
{
    QTemporaryDir dir;
    const QByteArray oldSchedule = "a card's schedule";
    ASSERT_TRUE(writeAll(ScheduleFilePath(dir.path()), oldSchedule));
    // demo.prg: line 13 holds the program count (1), lines 15 to 47 the program, line 45 its commentary count (1).
    const QByteArray block = demoWith(0, {}).split('\n').mid(14, 33).join('\n') + '\n';
    struct Case {
        QByteArray file;
        QString message;
    };
    const QList<Case> cases = {
        {demoWith(13, {"-1"}) + block, QStringLiteral("'-1' is not a valid count (line 13)")},
        {demoWith(13, {"-2147483648"}) + block, QStringLiteral("'-2147483648' is not a valid count (line 13)")},
        {demoWith(13, {"-$1"}) + block, QStringLiteral("'-$1' is not a valid count (line 13)")},
        {demoWith(13, {"$FFFFFFFF"}) + block, QStringLiteral("'$FFFFFFFF' is not a valid count (line 13)")},
        {demoWith(45, {"-1"}), QStringLiteral("'-1' is not a valid count (line 45)")},
        {demoWith(45, {"5", "one", "two"}).left(demoWith(45, {"5", "one", "two"}).indexOf("two") + 5),
         QStringLiteral("The file is cut short: it ends before this line (line 48)")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        const QString prg = dir.filePath(QStringLiteral("bad.prg"));
        ASSERT_TRUE(writeAll(prg, c.file));
        for (const QStringList &args : {QStringList{QStringLiteral("show"), prg},
                                        QStringList{QStringLiteral("export"), prg, dir.path()}}) {
            const ToolRun r = runTool(args);
            EXPECT_EQ(r.code, 1) << args.join(QLatin1Char(' ')).toStdString();
            EXPECT_EQ(r.err, QStringLiteral("horalis: %1: %2\n").arg(prg, c.message));
            EXPECT_TRUE(r.out.isEmpty());
        }
        // The schedule written at the start must be untouched by the failed exports, and the bad
        // file must be untouched by both commands.
        EXPECT_EQ(readAll(ScheduleFilePath(dir.path())), oldSchedule);
        EXPECT_EQ(readAll(prg), c.file);
    }
}

// Eight imports race for one new name: exactly one may create it, the others must fail with the
// exists message, and no temporary file may remain.
TEST(Cli, ConcurrentImportsToOneNewNameGiveOneSuccess)
{
    QTemporaryDir dir;
    ASSERT_EQ(runTool({QStringLiteral("export"), kDemo, dir.path()}).code, 0);
    const QString schedule = ScheduleFilePath(dir.path());
    const QString target = dir.filePath(QStringLiteral("new.prg"));

    std::vector<std::unique_ptr<QProcess>> runs;
    // Every process is started before any is waited on, so their runs overlap.
    for (int i = 0; i < 8; ++i) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        p->setProcessEnvironment(env);
        p->start(QStringLiteral(HORALIS_CLI), {QStringLiteral("import"), schedule, target});
        runs.push_back(std::move(p));
    }
    int successes = 0;
    for (auto &p : runs) {
        ASSERT_TRUE(p->waitForFinished(30000));
        const QString err = QString::fromUtf8(p->readAllStandardError());
        if (p->exitCode() == 0) {
            ++successes;
        } else {
            EXPECT_EQ(p->exitCode(), 1);
            EXPECT_EQ(err, QStringLiteral("horalis: %1: exists already (--force replaces it)\n").arg(target));
        }
    }
    EXPECT_EQ(successes, 1);
    ProjectData read;
    ASSERT_TRUE(ReadProjectFile(target, read, DateFormat()).ok);
    ASSERT_EQ(read.Programs.size(), 1);
    // The file that was created holds the demo's single program, with hour 8.
    EXPECT_EQ(read.Programs[0].GetHour(), 8);
    // Only the exported schedule and the one project remain; a leftover from a losing import would
    // show up in this list.
    EXPECT_EQ(entries(dir.path()), (QStringList{QStringLiteral("horal.hls"), QStringLiteral("new.prg")}));
}

// Output paths that are folders are refused and left as they are, even with --force; as root,
// replacing another user's files must keep their owner and mode.
TEST(Cli, OutputPathsThatAreFoldersOrAnotherUsersFiles)
{
    QTemporaryDir dir;
    ASSERT_EQ(runTool({QStringLiteral("export"), kDemo, dir.path()}).code, 0);
    const QString schedule = ScheduleFilePath(dir.path());

    // A folder where the file goes.
    const QString folder = dir.filePath(QStringLiteral("folder.prg"));
    const QString card = dir.filePath(QStringLiteral("card"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // A folder is made at the exact path export writes its schedule to under card.
    ASSERT_TRUE(QDir().mkpath(ScheduleFilePath(card)));
    struct Case {
        QStringList args;
        QString folder;
    };
    const Case cases[] = {
        {{QStringLiteral("import"), schedule, folder}, folder},
        {{QStringLiteral("import"), QStringLiteral("--force"), schedule, folder}, folder},
        {{QStringLiteral("export"), kDemo, card}, ScheduleFilePath(card)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const ToolRun r = runTool(c.args);
        EXPECT_EQ(r.code, 1);
        // The message quotes the folder path itself, which for export is the schedule path inside
        // card, not card.
        EXPECT_EQ(r.err, QStringLiteral("horalis: '%1' is a folder, not a file\n").arg(c.folder));
        EXPECT_TRUE(QFileInfo(c.folder).isDir());
    }

    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a file to another user";
    const QString project = dir.filePath(QStringLiteral("theirs.prg"));
    ASSERT_TRUE(writeAll(project, "theirs"));
    for (const QString &path : {schedule, project}) {
        // Both files go to uid and gid 65534 with mode 0600; after a new export and a forced
        // import, the checks below require the same owner and mode.
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    }
    const QByteArray before = readAll(schedule);
    ASSERT_EQ(runTool({QStringLiteral("export"), kDemo, dir.path()}).code, 0);
    ASSERT_EQ(runTool({QStringLiteral("import"), QStringLiteral("--force"), schedule, project}).code, 0);
    // The content did change, so the owner and mode checked below are those of a replaced file.
    EXPECT_NE(readAll(project), "theirs");
    for (const QString &path : {schedule, project}) {
        SCOPED_TRACE(path.toStdString());
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
    }
}

// A file whose dates read in only one order other than the locale's is read with a note on stderr
// and exit 0; a file whose dates read in two orders is refused.
TEST(Cli, ProjectFromAnotherLocale)
{
    QTemporaryDir dir;
    // Every day up to 12: day-month and month-day both read it.
    const QString ambiguous = dir.filePath(QStringLiteral("ambiguous.prg"));
    ASSERT_TRUE(writeAll(ambiguous, demoWith(21, {"03/05/2026"})));
    // Two-digit years: 15.03.26 is 15 March 2026 and 26 March 2015.
    const QString twoDigitYears = dir.filePath(QStringLiteral("two-digit.prg"));
    ASSERT_TRUE(writeAll(twoDigitYears, demoWith(21, {"15.03.26"})));
    // The note names the file and the order used, and is the whole of stderr for each successful
    // case.
    const QString note = QStringLiteral(
        "horalis: %1: The dates in this project file do not follow this computer's order: they were read as "
        "day/month/year.\n").arg(kDemo);
    struct Case {
        QStringList args;
        QString locale;
        int code;
        QString err;
    };
    // Under fr_FR the demo's dates follow the locale's own order, so that case expects no note.
    const Case cases[] = {
        {{QStringLiteral("show"), kDemo}, QStringLiteral("de_DE"), 0, note},
        {{QStringLiteral("show"), QStringLiteral("--json"), kDemo}, QStringLiteral("en_US"), 0, note},
        {{QStringLiteral("export"), kDemo, dir.path()}, QStringLiteral("en_US"), 0, note},
        {{QStringLiteral("check"), kDemo}, QStringLiteral("de_DE"), 0, note},
        {{QStringLiteral("agenda"), QStringLiteral("--from"), QStringLiteral("2026-03-15"), kDemo},
         QStringLiteral("en_US"), 0, note},
        {{QStringLiteral("show"), kDemo}, QStringLiteral("fr_FR"), 0, {}},
        // Two orders read the file: it does not say which, and the user is told how to.
        {{QStringLiteral("show"), ambiguous}, QStringLiteral("de_DE"), 1,
         QStringLiteral("horalis: %1: its dates read in more than one order (day/month/year, month/day/year): give "
                        "the one they were written in with --date-order and --date-separator\n").arg(ambiguous)},
        {{QStringLiteral("show"), twoDigitYears}, QStringLiteral("C"), 1,
         QStringLiteral("horalis: %1: its dates read in more than one order (day.month.year, year.month.day): give "
                        "the one they were written in with --date-order and --date-separator\n").arg(twoDigitYears)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString() + " / " + c.locale.toStdString());
        const ToolRun r = runTool(c.args, c.locale);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.err, c.err);
        // agenda must still place the demo's program at 08:30 on 15 March 2026, which shows the
        // dates were read as day/month/year.
        if (c.args[0] == QLatin1String("agenda")) {
            EXPECT_TRUE(r.out.contains(QLatin1String("2026-03-15 08:30"))) << r.out.toStdString();
        }
        if (c.code == 0 && c.args[0] == QLatin1String("show")) {
            EXPECT_TRUE(r.out.contains(QLatin1String("Morning")) || r.out.contains(QLatin1String("2026-03-15")))
                << r.out.toStdString();
        }
    }
    ProjectData demo;
    ASSERT_TRUE(ReadProjectFile(kDemo, demo, DateFormat()).ok);
    // The export run under en_US must give the same first slot as the demo read with the default
    // DateFormat, so the note came with no change to the dates.
    EXPECT_EQ(readAll(ScheduleFilePath(dir.path())).left(kBlockSize),
              ScheduleBytes(demo.Programs, DateFormat()).left(kBlockSize));
}

namespace {

// The tool with its standard output redirected by the shell (`redirection`
// is what follows the command, ">/dev/full" or ">&-").
ToolRun runRedirected(const QStringList &args, const QString &redirection)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    // sh -c gets the tool path as $0 and the arguments as $@; exec replaces the shell with the
    // tool, so the exit code is the tool's own and the shell only applies the redirection.
    p.start(QStringLiteral("/bin/sh"),
            QStringList{QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\" ") + redirection,
                        QStringLiteral(HORALIS_CLI)}
                + args);
    if (!p.waitForFinished(30000))
        return {};
    // The raw stdout bytes are kept in the returned ToolRun beside the decoded text.
    const QByteArray bytes = p.readAllStandardOutput();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(bytes),
            QString::fromUtf8(p.readAllStandardError()), bytes};
}

} // namespace

// Every command that writes to stdout, help and version included, must exit 1 when stdout is
// /dev/full, where writes fail, or closed, where the descriptor is bad.
TEST(Cli, OutputThatCannotBeWrittenIsAnError)
{
    const QStringList agenda{QStringLiteral("agenda"), QStringLiteral("--from"), QStringLiteral("2026-03-15"), kDemo};
    const QList<QStringList> commands{
        {QStringLiteral("show"), kDemo},
        {QStringLiteral("show"), QStringLiteral("--json"), kDemo},
        {QStringLiteral("check"), kDemo},
        agenda,
        agenda + QStringList{QStringLiteral("--json")},
        agenda + QStringList{QStringLiteral("--ics")},
        {QStringLiteral("--help")},
        {QStringLiteral("show"), QStringLiteral("--help")},
        {QStringLiteral("--version")},
    };
    const struct {
        const char *redirection;
        const char *message;
    } outputs[] = {
        {">/dev/full", "horalis: standard output: No space left on device\n"},
        {">&-", "horalis: standard output: Bad file descriptor\n"},
    };
    for (const auto &output : outputs) {
        for (const QStringList &args : commands) {
            SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString() + " " + output.redirection);
            const ToolRun r = runRedirected(args, QLatin1String(output.redirection));
            EXPECT_EQ(r.code, 1);
            // Only the end of stderr is fixed, so the write error must be its last line.
            EXPECT_TRUE(r.err.endsWith(QLatin1String(output.message))) << r.err.toStdString();
        }
    }
    // The same commands with somewhere to write succeed.
    EXPECT_EQ(runRedirected({QStringLiteral("--version")}, QStringLiteral(">/dev/null")).code, 0);
}

// Two --port options naming one file through a doubled slash, a link or ./ are refused as a usage
// error with exit 2, and nothing reaches stdout.
TEST(Cli, OneDeviceNamedTwiceIsRefused)
{
    QTemporaryDir dir;
    const QString port = dir.filePath(QStringLiteral("port"));
    // An empty regular file serves as the port, so the check works without any real device.
    ASSERT_TRUE(writeAll(port, {}));
    const QString link = dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(port, link));
    // The three spellings differ from port as strings, so only comparing what they lead to finds
    // them equal.
    const QString doubled = dir.path() + QStringLiteral("//port");
    for (const QString &other : {doubled, link, dir.filePath(QStringLiteral("./port"))}) {
        SCOPED_TRACE(other.toStdString());
        const ToolRun r = runTool({QStringLiteral("send"), QStringLiteral("--port"), port, QStringLiteral("--port"),
                                   other, kDemo});
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.err.contains(QStringLiteral("--port %1 and --port %2 are the same device").arg(port, other)))
            << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}
