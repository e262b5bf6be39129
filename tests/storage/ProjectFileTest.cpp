// The project file: its bytes, its reading rules and its failures.

#include "StorageTestUtil.h"
#include "storage/ProjectFile.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace horalis;
using horalis::test::at;
using horalis::test::crlf;

namespace {

// A default-built format; block() writes dates as "15/03/2026" and every test reads them back with
// this format, so it must stay day/month/year with '/' separators.
const DateFormat kDmy;

FileResult readBytes(const QByteArray &bytes, ProjectData &out, const DateFormat &format = kDmy)
{
    // QBuffer needs a non-const QByteArray pointer, so the const input is copied first; the copy
    // outlives the buffer because both end together when the function returns.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return ReadProjectFile(buffer, out, format);
}

// The worked example: Demo, one comment line, one program "Morning".
ProjectData demo()
{
    // Only the name, the date and time (15 March 2026, 08:30) and the title are set; every other
    // field keeps its default, and those defaults are part of what the golden file demo.prg holds.
    ProjectData d;
    d.Project.ProjectName = "Demo";
    TimerProgram p;
    p.SetDate(at(2026, 3, 15));
    p.SetHour(8);
    p.SetMinute(30);
    p.Title = "Morning";
    d.Programs.append(p);
    return d;
}

QList<QByteArray> header(int programs, QList<QByteArray> comments = {"..."})
{
    QList<QByteArray> l{kProjectFileHeader, "*****", "Demo", "", "", "", "", "", ""};
    l << QByteArray::number(comments.size()) << comments << "*****" << QByteArray::number(programs) << "*****";
    return l;
}

// One program block as lines; tests change single lines of it.
QList<QByteArray> block(const QByteArray &number = "1")
{
    return {number, "yes", "yes", "yes", "8", "30", "15/03/2026", "1", "0", "1",
            "3", "1", "1", "1", "1", "1", "1", "0", "0", "0", "0", "0",
            "255", "255", "255", "255", "255", "255", "Morning", "33023", "1", "...", "*****"};
}

// Every byte but CR and LF, spread over lines of at most 64 bytes.
TextLines allBytes()
{
    // Bytes 1 to 255 without CR and LF make 253 bytes, which split into lines of 64, 64, 64 and
    // 61. Byte 0 is never included.
    TextLines lines;
    QByteArray line;
    for (int b = 1; b <= 255; ++b) {
        if (b == '\r' || b == '\n')
            continue;
        line.append(char(b));
        if (line.size() == 64) {
            lines.append(line);
            line.clear();
        }
    }
    // The last partial line is appended even when it is empty, though with 253 bytes it holds 61.
    lines.append(line);
    return lines;
}

} // namespace

TEST(ProjectFile, WorkedExampleIsByteExact)
{
    // The clock is fixed so that any value taken from the current time is the same on every run
    // and the bytes can match the golden file.
    ScopedClock clock(at(2026, 3, 15, 8, 30, 12));
    QFile golden(QStringLiteral(HORALIS_TEST_DATA "/demo.prg"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QByteArray expected = golden.readAll();
    EXPECT_EQ(ProjectFileBytes(demo(), kDmy), expected);

    ProjectData read;
    const FileResult r = readBytes(expected, read);
    ASSERT_TRUE(r.ok) << r.describe().toStdString();
    EXPECT_EQ(read.Project, demo().Project);
    // Project and Programs are compared one at a time so that a failure shows which part differs.
    EXPECT_EQ(read.Programs, demo().Programs);
}

TEST(ProjectFile, EmptyProjectIsThirteenLines)
{
    ProjectData d;
    // The default project has comment lines; clearing them leaves the smallest file: the nine
    // fixed lines, a zero count, a separator, a zero program count and a final separator.
    d.Project.Comments.clear();
    const QByteArray bytes = ProjectFileBytes(d, kDmy);
    EXPECT_EQ(bytes, crlf({kProjectFileHeader, "*****", "New Project", "", "", "", "", "", "", "0", "*****", "0",
                           "*****"}));
    ProjectData back;
    // A stale name checks that reading replaces what the target held rather than merging into it.
    back.Project.ProjectName = "stale";
    ASSERT_TRUE(readBytes(bytes, back).ok);
    EXPECT_EQ(back.Project, d.Project);
    EXPECT_TRUE(back.Programs.isEmpty());
}

TEST(ProjectFile, AnyProjectReadsBackEqualAndAnyFileWritesBackIdentical)
{
    ScopedClock clock(at(2026, 3, 15, 8, 30, 12));
    ProjectData d;
    // Four lines that together hold every byte but CR, LF and 0. They test that text fields are
    // written and read as raw bytes.
    const TextLines bytes = allBytes();
    d.Project.ProjectName = bytes[0];
    d.Project.Subject = bytes[1];
    d.Project.Author = bytes[2];
    d.Project.Copyright = bytes[3];
    d.Project.Customer = "*****"; // lines are taken by position, not content
    d.Project.CreationDate = "";
    d.Project.DiffusionDate = "a\rb\r"; // a CR that is no line end survives
    d.Project.Comments = bytes;
    for (int i = 0; i < 4; ++i) {
        TimerProgram p; // dated "now", with a time of day
        p.Number = quint8(200 + i);
        p.Priority = quint8(i & 1);
        p.OnOff = quint8((i >> 1) & 1);
        p.Active = 0;
        p.SetHour(23);
        p.SetMinute(59 - i);
        p.WeekDay = 7;
        p.TimerMode = quint8(i);
        p.ActionCount = 2;
        p.ActionCode = {6, 15, 0, 11, 9, 4};
        p.ActionParam = {0, 255, 7, 128, 1, 2};
        p.ActionValue = {17, 255, 0, 3, 254, 9};
        // Titles cycle through the four byte lines: i modulo 4.
        p.Title = bytes[std::size_t(i) % bytes.size()];
        p.Color = i == 3 ? 0xFFFFFFFFu : 0x808000u; // a colour read from "-1"
        // Program 0 has an empty commentary, so a zero count is followed directly by the
        // separator.
        p.Commentary = i == 0 ? TextLines{} : bytes;
        d.Programs.append(p);
    }
    d.Programs.append(d.Programs[1]); // the same number twice

    // The round trip is run with the default format and with month/day/year with '-' separators;
    // each file is read with the format it was written in.
    for (const DateFormat &format : {kDmy, DateFormat{DateFormat::Order::MDY, '-'}}) {
        const QByteArray written = ProjectFileBytes(d, format);
        ProjectData back;
        const FileResult r = readBytes(written, back, format);
        ASSERT_TRUE(r.ok) << r.describe().toStdString();
        EXPECT_EQ(back.Project, d.Project);
        EXPECT_EQ(back.Programs, d.Programs);
        QByteArray withoutTimes = written;
        // Each default program date carries the clock's time, written as " 08:30:12" after the
        // date. Reading drops the time of day, so writing the read data again gives the first
        // bytes minus that text.
        withoutTimes.replace(" 08:30:12", "");
        // This proves the text was present, so the comparison below is not passing on an unchanged
        // copy.
        EXPECT_NE(withoutTimes, written); // the programs did carry a time of day
        EXPECT_EQ(ProjectFileBytes(back, format), withoutTimes);
    }
}

TEST(ProjectFile, ReadsLfLineEndsAndFinalLineWithoutEnd)
{
    // Every CRLF becomes a bare LF.
    QByteArray lf = crlf(header(1) + block()).replace("\r\n", "\n");
    // The final LF is removed, so the last separator line ends at end of file.
    lf.chop(1);
    ProjectData d;
    const FileResult r = readBytes(lf, d);
    ASSERT_TRUE(r.ok) << r.describe().toStdString();
    ASSERT_EQ(d.Programs.size(), 1);
    EXPECT_EQ(d.Programs[0].Title, "Morning");
    EXPECT_EQ(d.Programs[0].Commentary, TextLines{"..."});
}

TEST(ProjectFile, ReadingRules)
{
    ScopedClock clock(at(2026, 3, 15, 8, 30, 12));
    // Each case changes one line of a one-program file (0-based line of the
    // block) and checks the program read.
    struct Case {
        const char *name;
        int line;
        QByteArray value;
        std::function<void(const TimerProgram &)> check;
    };
    // Worked values: only the exact text "yes" is true, so "Yes", "YES" and "yes " read as 0. The
    // number 300 keeps its low 8 bits: 300 - 256 = 44. "-1" in a byte gives 255, and "$1F" reads
    // as hex 31. A title of "*****" is taken by position. Colour "-1" gives 0xFFFFFFFF. Commentary
    // count 257 modulo 256 = 1, so the one "..." line is read.
    const Case cases[] = {
        {"flag Yes is no", 1, "Yes", [](const TimerProgram &p) { EXPECT_EQ(p.Priority, 0); }},
        {"flag YES is no", 3, "YES", [](const TimerProgram &p) { EXPECT_EQ(p.Active, 0); }},
        {"flag 'yes ' is no", 2, "yes ", [](const TimerProgram &p) { EXPECT_EQ(p.OnOff, 0); }},
        {"number keeps low 8 bits", 0, "300", [](const TimerProgram &p) { EXPECT_EQ(p.Number, 44); }},
        {"negative byte", 7, "-1", [](const TimerProgram &p) { EXPECT_EQ(p.WeekDay, 255); }},
        {"hex byte", 10, "$1F", [](const TimerProgram &p) { EXPECT_EQ(p.ActionCode[0], 31); }},
        {"time of day after the date is dropped", 6, "15/03/2026 17:45:00",
         [](const TimerProgram &p) { EXPECT_EQ(p.Date, at(2026, 3, 15)); }},
        {"title of asterisks", 28, "*****", [](const TimerProgram &p) { EXPECT_EQ(p.Title, "*****"); }},
        {"colour -1", 29, "-1", [](const TimerProgram &p) { EXPECT_EQ(p.Color, 0xFFFFFFFFu); }},
        {"commentary count modulo 256", 30, "257",
         [](const TimerProgram &p) { EXPECT_EQ(p.Commentary, TextLines{"..."}); }},
        {"no commentary", 30, "0", [](const TimerProgram &p) {
             EXPECT_TRUE(p.Commentary.isEmpty());
             EXPECT_EQ(p.Color, 33023u);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<QByteArray> b = block();
        b[c.line] = c.value;
        if (c.value == "0" && c.line == 30)
            b.removeAt(31); // no commentary line follows; the "*****" is still read as the separator
        ProjectData d;
        // Each case gets a fresh block and a fresh ProjectData, so the changes never add up.
        const FileResult r = readBytes(crlf(header(1) + b), d);
        ASSERT_TRUE(r.ok) << r.describe().toStdString();
        ASSERT_EQ(d.Programs.size(), 1);
        c.check(d.Programs[0]);
    }
}

TEST(ProjectFile, FileLevelReadingRules)
{
    // Any first line, comment count modulo 256, all six action triples kept
    // beyond ActionCount, duplicate numbers.
    QList<QByteArray> b1 = block("9");
    b1[9] = "2";
    b1[14] = "7";
    b1[20] = "42";
    b1[27] = "0";
    QList<QByteArray> h = header(2, {"x"});
    // The header line's content is not checked; any text there reads.
    h[0] = "Not an Orvik file";
    // The comment count 257 is taken modulo 256, giving 1, so just the "x" line is read as a
    // comment and the separator after it still lines up.
    h[9] = "257";
    ProjectData d;
    int progressCalls = 0, lastDone = 0, lastTotal = 0;
    QByteArray bytes = crlf(h + b1 + block("9"));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The progress callback runs once per program read, with the count done so far and the
    // announced total: here (1, 2) and then (2, 2).
    const FileResult r = ReadProjectFile(buffer, d, kDmy, [&](int done, int total) {
        ++progressCalls;
        lastDone = done;
        lastTotal = total;
    });
    ASSERT_TRUE(r.ok) << r.describe().toStdString();
    EXPECT_EQ(d.Project.Comments, TextLines{"x"});
    ASSERT_EQ(d.Programs.size(), 2);
    EXPECT_EQ(d.Programs[0].Number, 9);
    EXPECT_EQ(d.Programs[1].Number, 9);
    EXPECT_EQ(d.Programs[0].ActionCount, 2);
    EXPECT_EQ(d.Programs[0].ActionCode[4], 7);
    EXPECT_EQ(d.Programs[0].ActionParam[4], 42);
    EXPECT_EQ(d.Programs[0].ActionValue[5], 0);
    EXPECT_EQ(progressCalls, 2);
    EXPECT_EQ(lastDone, 2);
    EXPECT_EQ(lastTotal, 2);
}

TEST(ProjectFile, NegativeCountsAndCutFilesFailNamingTheLine)
{
    const int second = 15 + 33; // 1-based line of the second block
    struct Case {
        const char *name;
        std::function<QByteArray()> file;
        QString message;
        int line;
        FileResult::Reason reason;
        int programs;            // read before the failure
        TextLines lastCommentary; // of the last program read
    };
    const auto programCount = [](const QByteArray &count) {
        QList<QByteArray> h = header(2);
        h[12] = count;
        return crlf(h + block("1") + block("2"));
    };
    const QString negative = QStringLiteral("'%1' is not a valid count");
    const QString cut = QStringLiteral("The file is cut short: it ends before this line");
    const Case cases[] = {
        // A file holding two programs whose count is negative: nothing of them is read.
        {"program count -1", [&] { return programCount("-1"); }, negative.arg(QLatin1String("-1")), 13,
         FileResult::Reason::NegativeCount, 0, {}},
        {"program count -2147483648", [&] { return programCount("-2147483648"); },
         negative.arg(QLatin1String("-2147483648")), 13, FileResult::Reason::NegativeCount, 0, {}},
        {"program count -$1", [&] { return programCount("-$1"); }, negative.arg(QLatin1String("-$1")), 13,
         FileResult::Reason::NegativeCount, 0, {}},
        {"program count $FFFFFFFF", [&] { return programCount("$FFFFFFFF"); },
         negative.arg(QLatin1String("$FFFFFFFF")), 13, FileResult::Reason::NegativeCount, 0, {}},
        {"comment count -1",
         [] {
             QList<QByteArray> h = header(1);
             h[9] = "-1";
             return crlf(h + block());
         },
         negative.arg(QLatin1String("-1")), 10, FileResult::Reason::NegativeCount, 0, {}},
        {"commentary count -256",
         [] {
             QList<QByteArray> b = block("2");
             b[30] = "-256";
             return crlf(header(2) + block("1") + b);
         },
         negative.arg(QLatin1String("-256")), second + 30, FileResult::Reason::NegativeCount, 2,
         TimerProgram().Commentary}, // a new program's, as nothing was read
        // A count of 5, two lines, the end of the file.
        {"commentary cut short",
         [] {
             QList<QByteArray> b = block("2");
             // The block is kept up to the colour line, then gets a count of 5 and two lines
             // before the file ends. The error names line second + 33 = 81, the first line that is
             // absent, and the two lines already read stay in the program.
             b = b.mid(0, 30) << "5" << "first" << "second";
             return crlf(header(2) + block("1") + b);
         },
         cut, second + 33, FileResult::Reason::CutShort, 2, {"first", "second"}},
        {"commentary cut short without a last line end",
         [] {
             QList<QByteArray> b = block("2");
             b = b.mid(0, 30) << "3" << "first";
             QByteArray bytes = crlf(header(2) + block("1") + b);
             // Chopping the final CRLF leaves "first" as an unterminated last line. It is still
             // read, and the error names the next line, second + 32.
             bytes.chop(2);
             return bytes;
         },
         cut, second + 32, FileResult::Reason::CutShort, 2, {"first"}},
        {"comments cut short",
         [] {
             QList<QByteArray> h = header(0, {"a"});
             return crlf(h.mid(0, 9) << "4" << "a" << "b");
         },
         cut, 13, FileResult::Reason::CutShort, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProjectData d;
        const FileResult r = readBytes(c.file(), d);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.line, c.line);
        EXPECT_EQ(r.reason, c.reason);
        // The project fields read before the failure stay in the output.
        EXPECT_EQ(d.Project.ProjectName, "Demo");
        ASSERT_EQ(d.Programs.size(), c.programs);
        if (c.programs > 0) {
            EXPECT_EQ(d.Programs[0].Title, "Morning");
            EXPECT_EQ(d.Programs.last().Number, 2);
            EXPECT_EQ(d.Programs.last().Commentary, c.lastCommentary);
        }
    }

    // Worded in the user's language, the line and the runtime's French texts as they are.
    ProjectData d;
    const FileResult r = readBytes(crlf(header(-1)), d);
    EXPECT_EQ(r.describe(kFrench), QString::fromUtf8("'-1' n'est pas une quantité correcte (line 13)"));
    EXPECT_EQ(r.describe(kGerman), QString::fromUtf8("'-1' ist keine gültige Anzahl (line 13)"));
    // Only the number and the three flags are present, so reading fails on the missing hour line
    // with a runtime text.
    const FileResult runtime = readBytes(crlf(header(1) + block().mid(0, 4)), d);
    EXPECT_EQ(runtime.describe(kGerman), runtime.describe());
}

TEST(ProjectFile, CompleteDataReadsWithoutItsLastSeparator)
{
    // One block ends after its commentary line without the final separator. The other ends on a
    // zero commentary count. Both are complete data and read without error.
    for (const QList<QByteArray> &b : {block().mid(0, 32), block().mid(0, 30) << "0"}) {
        SCOPED_TRACE(b.last().toStdString());
        ProjectData d;
        const FileResult r = readBytes(crlf(header(1) + b), d);
        ASSERT_TRUE(r.ok) << r.describe().toStdString();
        ASSERT_EQ(d.Programs.size(), 1);
        EXPECT_EQ(d.Programs[0].Commentary.size(), b.last() == "0" ? 0 : 1);
    }
}

TEST(ProjectFile, ReadFailuresNameTheLineAndKeepWhatWasRead)
{
    const int first = 15; // 1-based line of the first block's first line
    struct Case {
        const char *name;
        int line;             // 0-based line in the second block; -1: none changed
        QByteArray value;
        int programs;         // count announced
        QString message;
        int errorLine;
        FileResult::Reason reason = FileResult::Reason::Other;
    };
    // 48, the 1-based first line of the second block.
    const int second = first + 33;
    const Case cases[] = {
        {"not an integer", 4, "8h", 2, QStringLiteral("'8h' n'est pas une valeur entière correcte"), second + 4},
        {"blank before a number", 5, " 30", 2, QStringLiteral("' 30' n'est pas une valeur entière correcte"),
         second + 5},
        {"number out of 32 bits", 0, "4294967296", 2,
         QStringLiteral("'4294967296' n'est pas une valeur entière correcte"), second},
        {"date of another order", 6, "2026-03-15", 2,
         QStringLiteral("'2026-03-15' n'est pas une date et heure correcte"), second + 6,
         FileResult::Reason::NotADate},
        {"impossible date", 6, "31/04/2026", 2, QStringLiteral("'31/04/2026' n'est pas une date et heure correcte"),
         second + 6, FileResult::Reason::NotADate},
        {"hour 24", 4, "24", 2, QStringLiteral("Argument incorrect pour l'encodage d'heure"), second + 4},
        {"minute 60", 5, "60", 2, QStringLiteral("Argument incorrect pour l'encodage d'heure"), second + 5},
        {"negative hour", 4, "-1", 2, QStringLiteral("Argument incorrect pour l'encodage d'heure"), second + 4},
        {"file ends early", -1, {}, 3, QStringLiteral("'' n'est pas une valeur entière correcte"), second + 33},
        {"hostile program count", -1, {}, 2000000000, QStringLiteral("'' n'est pas une valeur entière correcte"),
         second + 33},
        {"line too long", 28, QByteArray(70000, 'x'), 2, QStringLiteral("Line longer than 65536 bytes"), second + 28},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<QByteArray> b2 = block("2");
        if (c.line >= 0)
            b2[c.line] = c.value;
        ProjectData d;
        const FileResult r = readBytes(crlf(header(c.programs) + block("1") + b2), d);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.line, c.errorLine);
        EXPECT_EQ(r.reason, c.reason);
        EXPECT_EQ(d.Project.ProjectName, "Demo");
        // The first block is whole, and the second block is kept up to its failing line.
        ASSERT_GE(d.Programs.size(), 2);
        EXPECT_EQ(d.Programs[0].Title, "Morning");  // the first block whole
        EXPECT_EQ(d.Programs[1].Number, 2);          // the second keeps what was read
        // A change before the title line means the title was never read, so the second program
        // keeps the default "...".
        if (c.line > 0 && c.line < 28) {
            EXPECT_EQ(d.Programs[1].Title, "...");  // and its defaults for the rest
        }
    }
}

TEST(ProjectFile, The256thProgramIsRefused)
{
    // 256 programs are announced and present, so the failure comes from the limit and not from the
    // data.
    QList<QByteArray> lines = header(256);
    for (int i = 1; i <= 256; ++i)
        lines += block(QByteArray::number(i));
    ProjectData d;
    const FileResult r = readBytes(crlf(lines), d);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.reason, FileResult::Reason::TooManyPrograms);
    EXPECT_EQ(r.message, QStringLiteral("You cannot create more than 255 programs!"));
    // The 256th block starts at 15 + 255 * 33 = 8430, the line the error names.
    EXPECT_EQ(r.line, 15 + 255 * 33);
    EXPECT_EQ(d.Programs.size(), 255);
}

TEST(ProjectFile, WhatCannotBeWrittenIsRefusedWhole)
{
    struct Case {
        const char *name;
        std::function<void(ProjectData &)> change;
        FileResult::Reason reason;
    };
    const Case cases[] = {
        {"256 comment lines", [](ProjectData &d) { d.Project.Comments = TextLines(256, "c"); },
         FileResult::Reason::TooManyLines},
        {"256 commentary lines", [](ProjectData &d) { d.Programs[0].Commentary = TextLines(256, "c"); },
         FileResult::Reason::TooManyLines},
        {"LF in a title", [](ProjectData &d) { d.Programs[0].Title = "a\nb"; }, FileResult::Reason::LineBreakInText},
        {"LF in the customer", [](ProjectData &d) { d.Project.Customer = "\n"; }, FileResult::Reason::LineBreakInText},
        {"LF in a comment", [](ProjectData &d) { d.Project.Comments.append("x\n"); },
         FileResult::Reason::LineBreakInText},
        {"LF in commentary", [](ProjectData &d) { d.Programs[0].Commentary.append("\nx"); },
         FileResult::Reason::LineBreakInText},
        {"256 programs", [](ProjectData &d) { d.Programs = ProgramList(256, d.Programs[0]); },
         FileResult::Reason::TooManyPrograms},
    };
    // A valid file is written first, so each refusal can be checked to leave it byte for byte as
    // it was.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.prg"));
    ASSERT_TRUE(WriteProjectFile(path, demo(), kDmy).ok);
    const QByteArray before = test::readAll(path);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProjectData d = demo();
        c.change(d);
        const FileResult r = WriteProjectFile(path, d, kDmy);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.reason, c.reason);
        EXPECT_FALSE(r.message.isEmpty());
        // ProjectFileBytes gives no bytes at all for data that cannot be written, not a partial
        // file.
        EXPECT_TRUE(ProjectFileBytes(d, kDmy).isEmpty());
        EXPECT_EQ(test::readAll(path), before);
    }
    // 255 lines is the most a list holds, and is written.
    ProjectData full = demo();
    // 255 commentary lines is the limit, so a file with that many is written and read back equal.
    full.Programs[0].Commentary = TextLines(255, "c");
    ASSERT_TRUE(WriteProjectFile(path, full, kDmy).ok);
    ProjectData back;
    ASSERT_TRUE(ReadProjectFile(path, back, kDmy).ok);
    EXPECT_EQ(back.Programs, full.Programs);
}

TEST(ProjectFile, FileErrorsUseTheRuntimeTexts)
{
    QTemporaryDir dir;
    const QString missingDir = dir.filePath(QStringLiteral("nowhere/p.prg"));
    struct Case {
        QString path;
        QString message;
    };
    const Case reads[] = {
        {dir.filePath(QStringLiteral("missing.prg")), QStringLiteral("Fichier introuvable")},
        {missingDir, QStringLiteral("Nom de fichier incorrect")},
        {dir.path(), QStringLiteral("Accès au fichier refusé")},
    };
    for (const Case &c : reads) {
        SCOPED_TRACE(c.path.toStdString());
        ProjectData d;
        const FileResult r = ReadProjectFile(c.path, d, kDmy);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, c.message);
        // File errors carry no line, so describe() adds nothing to the message.
        EXPECT_EQ(r.describe(), c.message);
    }
    const FileResult w = WriteProjectFile(missingDir, demo(), kDmy);
    EXPECT_FALSE(w.ok);
    EXPECT_EQ(w.message, QStringLiteral("Nom de fichier incorrect"));
}

TEST(ProjectFile, FailedSaveLeavesTheOldFileWhole)
{
#ifndef HORALIS_HAVE_FILE_SIZE_LIMIT
    GTEST_SKIP() << "no way here to make a write fail as on a full disk";
#endif
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.prg"));
    ASSERT_TRUE(WriteProjectFile(path, demo(), kDmy).ok);
    const QByteArray before = test::readAll(path);

    ProjectData big = demo();
    // 200 lines of 100 bytes make about 20000 bytes, well past the 4096-byte limit set below, so
    // the write fails partway.
    big.Programs[0].Commentary = TextLines(200, QByteArray(100, 'c'));
    FileResult r;
    {
#ifdef HORALIS_HAVE_FILE_SIZE_LIMIT
        // The limit holds only inside this block, so the checks below read the file without it.
        test::FileSizeLimit limit(4096);
#endif
        r = WriteProjectFile(path, big, kDmy);
    }
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, QStringLiteral("Disque plein"));
    EXPECT_EQ(test::readAll(path), before);
    // No temporary or partial file is left beside the old one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("p.prg")});
}
