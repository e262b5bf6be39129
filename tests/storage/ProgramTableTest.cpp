// Programs as CSV and JSON tables: what goes out comes back whole, and a
// wrong cell is refused with its row and column.

#include "model/DateTime.h"
#include "storage/CsvTexts.h"
#include "storage/ProgramTable.h"
#include "text/Cp1252.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace horalis;

namespace {

// Every field away from its default, with the texts a spreadsheet finds
// hardest: accents, quotes, both separators and line breaks.
ProgramList awkwardPrograms()
{
    ProgramList out;
    TimerProgram a;
    a.Number = 7;
    a.Priority = 0;
    a.OnOff = 0;
    a.Active = 0;
    a.TimerMode = 0;
    // 23:59 and 29 February 2028 test the last minute and a leap day.
    a.Time = EncodeTime(23, 59, 0, 0);
    a.Date = EncodeDate(2028, 2, 29);
    a.WeekDay = 6;
    a.ActionCount = 3;
    // The first three slots export as the cells checked later. Code 4 with param 20 reads "volume
    // 20" beside "4 20 255", code 6 with param 3 reads "external output 3" beside "6 3 128", and
    // code 2 reads "sleep".
    a.ActionCode = {4, 6, 2, 1, 1, 1};
    a.ActionParam = {20, 3, 9, 0, 0, 0};
    a.ActionValue = {255, 128, 255, 255, 255, 255};
    // The title carries accents, quotes, a semicolon and a comma, so it must be quoted under every
    // separator.
    a.Title = cp1252::fromUnicode(QStringLiteral("Récré \"grande\"; cour, préau"));
    a.Color = 0xFF00FF80; // a colour read from "-..." keeps its high byte
    a.Commentary = {cp1252::fromUnicode(QStringLiteral("Ligne été, 1")), "", "\"quoted\";x"};
    out.append(a);

    TimerProgram b;
    b.Number = 255;
    b.TimerMode = 3;
    b.Time = EncodeTime(5, 7, 0, 0);
    b.Date = EncodeDate(2026, 1, 1);
    b.WeekDay = 9; // only a damaged file holds this; it still survives
    b.ActionCount = 1;
    b.ActionCode = {3, 1, 1, 1, 1, 1};
    b.ActionParam = {12, 0, 0, 0, 0, 0};
    b.Title = "Reset";
    b.Color = 0x0080FF;
    b.Commentary = {};
    out.append(b);

    TimerProgram c;
    c.Number = 1;
    c.TimerMode = 2;
    c.WeekDay = 7;
    c.Time = EncodeTime(0, 0, 0, 0);
    c.Date = EncodeDate(2026, 12, 31);
    c.ActionCount = 2;
    c.ActionCode = {0, 8, 1, 1, 1, 1};
    c.ActionParam = {1, 255, 0, 0, 0, 0};
    // A line break inside a cell must survive quoting.
    c.Title = "Line\nbreak";
    c.Commentary = {"one"};
    out.append(c);
    return out;
}

// Whole programs are compared with ==, then hour, date part and commentary separately, so a
// failure names the field that differs.
void expectSame(const ProgramList &got, const ProgramList &want)
{
    ASSERT_EQ(got.size(), want.size());
    for (qsizetype i = 0; i < want.size(); ++i) {
        EXPECT_TRUE(got[i] == want[i]) << "program " << i;
        EXPECT_EQ(got[i].GetHour(), want[i].GetHour());
        EXPECT_EQ(DatePart(got[i].Date), DatePart(want[i].Date));
        EXPECT_EQ(got[i].Commentary, want[i].Commentary) << "program " << i;
    }
}

QByteArray csvOf(const ProgramList &programs) { return ProgramsToCsv(programs, ','); }

// One row of the exported table with one cell replaced.
QByteArray withCell(const QString &column, const QString &value)
{
    TimerProgram p;
    p.Number = 3;
    p.Time = EncodeTime(8, 0, 0, 0);
    p.Date = EncodeDate(2026, 3, 2);
    // The first 3 bytes are the UTF-8 byte-order mark EF BB BF that the export begins with.
    QByteArray csv = csvOf({p}).mid(3); // without the byte-order mark
    const QList<QByteArray> lines = csv.split('\n');
    // trimmed removes the \r left by a CRLF line end.
    QList<QByteArray> header = lines[0].trimmed().split(',');
    QList<QByteArray> cells = lines[1].trimmed().split(',');
    // Exported header cells are quoted, so the name is searched with its quotes.
    const qsizetype at = header.indexOf("\"" + column.toUtf8() + "\"");
    EXPECT_GE(at, 0) << column.toStdString();
    cells[at] = "\"" + value.toUtf8() + "\"";
    return lines[0] + "\n" + cells.join(',') + "\r\n";
}

} // namespace

TEST(CsvTexts, IsComplete) { EXPECT_TRUE(IsComplete(csv_text::kAll)); }

// Comma, semicolon and tab must each round-trip every field of the awkward programs.
TEST(ProgramCsv, EveryFieldSurvivesEachSeparator)
{
    const ProgramList programs = awkwardPrograms();
    for (const char separator : {',', ';', '\t'}) {
        SCOPED_TRACE(separator);
        const TableRead read = ProgramsFromCsv(ProgramsToCsv(programs, separator), separator);
        // value(0) yields an empty problem when the list is empty, so the failure message is
        // always safe to build.
        ASSERT_TRUE(read.ok()) << read.problems().value(0).describe(kEnglish).toStdString();
        expectSame(read.programs(), programs);
    }
}

TEST(ProgramCsv, SpreadsheetConventions)
{
    const QByteArray csv = ProgramsToCsv(awkwardPrograms(), ';');
    // The file opens with the byte-order mark and then the quoted header joined by the chosen ';'.
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF\"number\";\"title\";\"colour\""));
    // Accents are UTF-8, dates ISO 8601, actions in words next to their codes.
    EXPECT_TRUE(csv.contains("R\xC3\xA9" "cr\xC3\xA9 \"\"grande\"\"; cour, pr\xC3\xA9" "au"));
    EXPECT_TRUE(csv.contains("\"2028-02-29\""));
    EXPECT_TRUE(csv.contains("\"volume 20\";\"external output 3\";\"sleep\""));
    EXPECT_TRUE(csv.contains("\"4 20 255\";\"6 3 128\""));
    EXPECT_TRUE(csv.contains("\"reset\""));

    // The separator follows the locale: ';' for French and German, ',' for US English.
    EXPECT_EQ(CsvSeparator(QLocale(QLocale::French, QLocale::France)), ';');
    EXPECT_EQ(CsvSeparator(QLocale(QLocale::German, QLocale::Germany)), ';');
    EXPECT_EQ(CsvSeparator(QLocale(QLocale::English, QLocale::UnitedStates)), ',');
}

// Hand-written rows may use words (yes, weekly, monday, play), a colour group number or #RRGGBB,
// an unpadded time and an empty number.
TEST(ProgramCsv, HandWrittenRowsTakeWordsAndFreeNumbers)
{
    QByteArray header = CsvColumns().join(',') + "\n";
    const QByteArray csv = header
        + "4,Bell,3,yes,yes,yes,weekly,,monday,08:00,,play,,,,,,,,,,,,\n"
          ",Second,#FF8000,no,no,yes,daily,,,8:05,,go to 4,deactivate 9,,,,,,,,,,,two\nlines\n";
    // The line break above is outside quotes: the commentary is one line, the
    // stray "lines" a row of its own that is far too short.
    TableRead broken = ProgramsFromCsv(csv, ',');
    EXPECT_FALSE(broken.ok());

    const QByteArray good = header
        + "4,Bell,3,yes,yes,yes,weekly,,monday,08:00,,play,,,,,,,,,,,,\n"
          ",Second,#FF8000,no,no,yes,daily,,,8:05,,go to 4,deactivate 9,,,,,,,,,,,\"two\nlines\"\n";
    const TableRead read = ProgramsFromCsv(good, ',');
    ASSERT_TRUE(read.ok()) << read.problems().value(0).describe(kEnglish).toStdString();
    // programs takes the project's existing programs. With none, free numbers start at 1.
    const ProgramList programs = read.programs({});
    ASSERT_EQ(programs.size(), 2);
    EXPECT_EQ(programs[0].Number, 4);
    EXPECT_EQ(programs[0].Color, 0xFF8000u); // group 3
    EXPECT_EQ(programs[0].WeekDay, 1);
    EXPECT_EQ(programs[0].ActionCode[0], 3);
    EXPECT_EQ(programs[1].Number, 1); // the lowest number no row holds
    // "#FF8000" is stored as 0x0080FF, so the hex colour is kept byte-reversed.
    EXPECT_EQ(programs[1].Color, 0x0080FFu);
    EXPECT_EQ(programs[1].ActionCount, 2);
    // "deactivate 9" becomes code 10 with param 9, and two filled action cells make ActionCount 2.
    EXPECT_EQ(programs[1].ActionCode[1], 10);
    EXPECT_EQ(programs[1].ActionParam[1], 9);
    // The quoted break splits the commentary into two lines.
    EXPECT_EQ(programs[1].Commentary, TextLines({"two", "lines"}));
    // Appended to a project holding 1, the row takes 2.
    TimerProgram one;
    one.Number = 1;
    // The empty-numbered row skips 1, which the project already holds, and takes 2.
    EXPECT_EQ(read.programs({one})[1].Number, 2);
}

TEST(ProgramCsv, BadInputIsRefusedWithRowAndColumn)
{
    const QByteArray good = csvOf(awkwardPrograms());
    QByteArray semicolons = good;
    // Every "," between quoted cells becomes ";", so reading with ',' sees one column. The problem
    // is reported at row 1 with "," in its column.
    semicolons.replace("\",\"", "\";\"");
    const QByteArray header = CsvColumns().join(',');
    QByteArray missing = good;
    missing.replace("\"weekday\"", "\"day\"");
    // The data rows are appended again without the header. Header is row 1 and the programs are
    // rows 2 to 4, so the first repeated number falls on row 5.
    const QByteArray twice = good + good.mid(good.indexOf('\n') + 1);

    const struct {
        const char *name;
        QByteArray csv;
        int row;
        const char *column;
        const OwnText *what;
    } cases[] = {
        {"wrong separator", semicolons, 1, ",", &csv_text::kCsvWrongSeparator},
        {"missing column", missing, 1, "weekday", &csv_text::kCsvMissingColumn},
        {"number out of range", withCell(QStringLiteral("number"), QStringLiteral("256")), 2, "number",
         &csv_text::kCsvBadNumber},
        {"unknown action word", withCell(QStringLiteral("action 1"), QStringLiteral("dance")), 2, "action 1",
         &csv_text::kCsvBadWord},
        {"words and codes differ", withCell(QStringLiteral("action 1"), QStringLiteral("stop")), 2, "action 1",
         &csv_text::kCsvDisagree},
        {"code out of range", withCell(QStringLiteral("code 2"), QStringLiteral("16 0 255")), 2, "code 2",
         &csv_text::kCsvBadNumber},
        {"date that does not exist", withCell(QStringLiteral("date"), QStringLiteral("2026-02-30")), 2, "date",
         &csv_text::kCsvBadDate},
        {"time that does not exist", withCell(QStringLiteral("time"), QStringLiteral("24:00")), 2, "time",
         &csv_text::kCsvBadTime},
        {"text cp1252 cannot hold", withCell(QStringLiteral("title"), QStringLiteral("Ω bell")), 2, "title",
         &csv_text::kCsvNotCp1252},
        {"unknown mode", withCell(QStringLiteral("mode"), QStringLiteral("monthly")), 2, "mode", &csv_text::kCsvBadWord},
        {"number twice", twice, 5, "number", &csv_text::kCsvDuplicate},
        {"quote left open", header + "\n\"4,Bell\n", 2, "", &csv_text::kCsvBroken},
        {"not UTF-8", header + "\n4,Caf\xE9\n", 0, "", &csv_text::kCsvNotUtf8},
        {"empty file", QByteArray(), 0, "", &csv_text::kCsvEmpty},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TableRead read = ProgramsFromCsv(c.csv, ',');
        ASSERT_FALSE(read.ok());
        const QList<TableProblem> problems = read.problems();
        const auto match = std::find_if(problems.cbegin(), problems.cend(), [&c](const TableProblem &p) {
            // what is compared by address against the csv_text constants.
            return p.row == c.row && p.column == QLatin1String(c.column) && p.what == c.what;
        });
        EXPECT_NE(match, problems.cend()) << problems.value(0).describe(kEnglish).toStdString();
    }
    // The message a user reads names both.
    const TableRead bad = ProgramsFromCsv(withCell(QStringLiteral("date"), QStringLiteral("2026-02-30")), ',');
    // The message joins the row, the column and the text of the problem.
    EXPECT_EQ(bad.problems().first().describe(kEnglish), QStringLiteral("row 2: Column \"date\": no such date."));
    EXPECT_EQ(bad.problems().first().describe(kFrench),
              QStringLiteral("ligne 2 : Colonne « date » : date inexistante."));
}

// A project with its properties and awkward programs must come back from JSON unchanged.
TEST(ProgramJson, EveryFieldAndThePropertiesSurvive)
{
    ProjectData data;
    data.Project.ProjectName = cp1252::fromUnicode(QStringLiteral("École \"Jean\""));
    data.Project.Subject = "Bells";
    data.Project.Author = "A";
    data.Project.Copyright = "C";
    data.Project.Customer = "D";
    data.Project.CreationDate = "01/02/2026";
    data.Project.DiffusionDate = "03/02/2026";
    data.Project.Comments = {"first", "", "third; with, separators"};
    data.Programs = awkwardPrograms();
    const TableRead read = ProjectFromJson(ProjectToJson(data, false));
    ASSERT_TRUE(read.ok()) << read.problems().value(0).describe(kEnglish).toStdString();
    ASSERT_TRUE(read.hasProject);
    EXPECT_TRUE(read.project == data.Project);
    expectSame(read.programs(), data.Programs);
}

TEST(ProgramJson, BadInputIsRefusedWithProgramAndField)
{
    ProjectData data;
    data.Programs = awkwardPrograms();
    const QString good = QString::fromUtf8(ProjectToJson(data, false));
    // Only the first occurrence is replaced. EXPECT_GE flags a case whose text is not in the
    // export, which would otherwise test nothing.
    const auto replaced = [&good](const QString &from, const QString &to) {
        QString s = good;
        const qsizetype at = s.indexOf(from);
        EXPECT_GE(at, 0) << from.toStdString();
        s.replace(at, from.size(), to);
        return s.toUtf8();
    };
    // Rows count programs from 1: "number": 7 belongs to the first program, "timerMode": 3 and
    // "Reset" to the second, and 2026-12-31 to the third. Row 0 marks a problem with the whole
    // document.
    const struct {
        const char *name;
        QByteArray json;
        int row;
        const char *column;
        const OwnText *what;
    } cases[] = {
        {"not JSON", QByteArray("{\"programs\": ["), 0, "", &csv_text::kJsonBroken},
        {"no programs", QByteArray("{\"kind\": \"project\"}"), 0, "programs", &csv_text::kCsvMissingColumn},
        {"number out of range", replaced(QStringLiteral("\"number\": 7"), QStringLiteral("\"number\": 300")), 1,
         "number", &csv_text::kCsvBadNumber},
        {"field missing", replaced(QStringLiteral("\"timerMode\": 3,"), QString()), 2, "timerMode",
         &csv_text::kCsvMissingColumn},
        {"date that does not exist", replaced(QStringLiteral("2026-12-31"), QStringLiteral("2026-11-31")), 3, "date",
         &csv_text::kCsvBadDate},
        {"text cp1252 cannot hold", replaced(QStringLiteral("\"Reset\""), QStringLiteral("\"Ω\"")), 2, "title",
         &csv_text::kCsvNotCp1252},
        {"action code out of range", replaced(QStringLiteral("\"code\": 4"), QStringLiteral("\"code\": 400")), 1,
         "actions[0].code", &csv_text::kCsvBadNumber},
        {"number twice", replaced(QStringLiteral("\"number\": 255"), QStringLiteral("\"number\": 7")), 2, "number",
         &csv_text::kCsvDuplicate},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TableRead read = ProjectFromJson(c.json);
        ASSERT_FALSE(read.ok());
        const QList<TableProblem> problems = read.problems();
        const auto match = std::find_if(problems.cbegin(), problems.cend(), [&c](const TableProblem &p) {
            // A case passes when any reported problem matches its row, column and text, so other
            // problems may appear alongside.
            return p.row == c.row && p.column == QLatin1String(c.column) && p.what == c.what;
        });
        EXPECT_NE(match, problems.cend()) << problems.value(0).describe(kEnglish).toStdString();
    }
}
