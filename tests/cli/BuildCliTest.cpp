// horalis show --json / --csv and horalis build: the way out to a script or a
// spreadsheet and back gives the same project; a wrong cell writes nothing.

#include "ToolRun.h"

#include "model/DateTime.h"
#include "storage/ProjectFile.h"
#include "text/Cp1252.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace horalis;
using namespace horalis::testing;

namespace {

// Returns an empty array when the file cannot be opened, for example when build wrote nothing.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opened and every byte was written.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Every field set, with accents, quotes, both separators and line breaks in the texts.
ProjectData fullProject()
{
    ProjectData data;
    // Project texts are kept as Windows-1252 bytes, so the accented test strings are converted
    // before they are stored.
    data.Project.ProjectName = cp1252::fromUnicode(QStringLiteral("Lycée \"Molière\"; bâtiment A, B"));
    data.Project.Subject = "Bells";
    data.Project.Author = cp1252::fromUnicode(QStringLiteral("Zoë"));
    data.Project.Copyright = "(c) 2026";
    data.Project.Customer = "City, school; office";
    data.Project.CreationDate = "02/03/2026";
    data.Project.DiffusionDate = "09/03/2026";
    data.Project.Comments = {"first", "", cp1252::fromUnicode(QStringLiteral("dernière; \"ligne\", oui"))};
    for (int i = 0; i < 4; ++i) {
        TimerProgram p;
        p.Number = quint8(10 * i + 3);
        p.Priority = quint8(i % 2);
        p.OnOff = quint8((i + 1) % 2);
        p.Active = quint8(i % 2);
        p.TimerMode = quint8(i);
        p.Time = EncodeTime(7 + i, 5 * i, 0, 0);
        // i=1 gives 2026-03-27, the date the bad-CSV case turns into 2026-02-30.
        p.Date = EncodeDate(2026, 2 + i, 28 - i);
        p.WeekDay = quint8(1 + i);
        p.ActionCount = quint8(1 + i);
        p.ActionCode = {3, 4, 6, 9, 1, 1};
        p.ActionParam = {1, quint8(20 + i), 2, 7, 0, 0};
        p.ActionValue = {255, 255, 128, 255, 255, 255};
        p.Title = cp1252::fromUnicode(QStringLiteral("Sonnerie « %1 », \"cour\"; préau").arg(i));
        p.Color = 0x00FF80u + quint32(i);
        p.Commentary = {cp1252::fromUnicode(QStringLiteral("élève; \"a\", b")), "", "last"};
        data.Programs.append(p);
    }
    return data;
}

// Writes full.prg before each test; a failed write aborts SetUp, and with it the test.
class Build : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
    QString original;

    void SetUp() override
    {
        original = path("full.prg");
        ASSERT_TRUE(WriteProjectFile(original, fullProject(), DateFormat{}).ok);
    }
};

} // namespace

TEST_F(Build, JsonAndCsvGiveBackTheSameProject)
{
    // JSON carries the properties: the file comes back byte for byte.
    const ToolRun json = runTool({QStringLiteral("show"), QStringLiteral("--json"), original});
    ASSERT_EQ(json.code, 0) << json.err.toStdString();
    ASSERT_TRUE(writeAll(path("full.json"), json.bytes));
    const ToolRun built = runTool({QStringLiteral("build"), path("full.json"), path("from-json.prg")});
    ASSERT_EQ(built.code, 0) << built.err.toStdString();
    // Byte equality: JSON carries every project property and program field.
    EXPECT_EQ(readAll(path("from-json.prg")), readAll(original));

    // CSV, in an English and a French locale (comma and semicolon).
    for (const QString &locale : {QStringLiteral("C"), QStringLiteral("fr_FR.UTF-8")}) {
        SCOPED_TRACE(locale.toStdString());
        const ToolRun csv = runTool({QStringLiteral("show"), QStringLiteral("--csv"), original}, locale);
        ASSERT_EQ(csv.code, 0) << csv.err.toStdString();
        // A UTF-8 byte order mark, then the quoted header whose separator shows which locale was
        // used.
        EXPECT_TRUE(csv.bytes.startsWith(locale == QLatin1String("C") ? "\xEF\xBB\xBF\"number\",\""
                                                                    : "\xEF\xBB\xBF\"number\";\""));
        ASSERT_TRUE(writeAll(path("full.csv"), csv.bytes));
        const QString rebuilt = path("from-csv.prg");
        const ToolRun fromCsv =
            runTool({QStringLiteral("build"), QStringLiteral("--force"), path("full.csv"), rebuilt}, locale);
        ASSERT_EQ(fromCsv.code, 0) << fromCsv.err.toStdString();
        ProjectData back;
        ASSERT_TRUE(ReadProjectFile(rebuilt, back, DateFormat{}).ok);
        // Only the programs are compared for the CSV path, as the CSV round trip is checked for
        // programs alone.
        EXPECT_TRUE(back.Programs == fullProject().Programs);
    }
}

TEST_F(Build, BadInputIsReportedAndNothingIsWritten)
{
    const ToolRun csv = runTool({QStringLiteral("show"), QStringLiteral("--csv"), original});
    const ToolRun json = runTool({QStringLiteral("show"), QStringLiteral("--json"), original});
    // The header is row 1 and program 3 is row 2, so the changed date sits in row 3. Replacing
    // every "," between quoted cells makes the first row already wrong.
    const struct {
        const char *name;
        const char *file;
        QByteArray bytes;
        const char *message;
    } cases[] = {
        {"CSV date that does not exist", "bad.csv", QByteArray(csv.bytes).replace("2026-03-27", "2026-02-30"),
         "bad.csv: row 3: Column \"date\": no such date."},
        {"CSV with the other separator", "semi.csv", QByteArray(csv.bytes).replace("\",\"", "\";\""),
         "semi.csv: row 1: Unexpected separator: \",\" expected between columns."},
        {"JSON number out of range", "bad.json", QByteArray(json.bytes).replace("\"number\": 33", "\"number\": 256"),
         "bad.json: program 4 of the file: Column \"number\": number out of range."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString input = path(c.file);
        ASSERT_TRUE(writeAll(input, c.bytes));
        const QString output = path("never.prg");
        // Without --force and with no output present, any failure here must come from the input.
        const ToolRun run = runTool({QStringLiteral("build"), input, output});
        EXPECT_EQ(run.code, 1);
        EXPECT_TRUE(run.err.contains(QLatin1String(c.message))) << run.err.toStdString();
        // A failing build leaves no output file behind.
        EXPECT_FALSE(QFile::exists(output));
    }

    // An existing project stays as it is without --force.
    ASSERT_TRUE(writeAll(path("good.json"), json.bytes));
    const QByteArray kept = "not a project, but mine";
    ASSERT_TRUE(writeAll(path("taken.prg"), kept));
    const ToolRun refused = runTool({QStringLiteral("build"), path("good.json"), path("taken.prg")});
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.err.contains(QLatin1String("exists already (--force replaces it)")));
    // The refused target keeps its bytes, even though they are not a project.
    EXPECT_EQ(readAll(path("taken.prg")), kept);
    // A project file given as build input is a usage error, exit 2.
    EXPECT_EQ(runTool({QStringLiteral("build"), path("full.prg"), path("x.prg")}).code, 2);
}
