// The printed schedule, read back from the PDF with pdftotext as a reader of
// the paper would read it.

#include "print/PrintTexts.h"
#include "print/ScheduleDocument.h"
#include "storage/ProjectFile.h"
#include "text/Cp1252.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace horalis;

namespace {

// British English prints day-first dates and starts the week on Monday, as the expected texts
// below assume.
const QLocale kBritish(QLocale::English, QLocale::UnitedKingdom);

// The text of pages first..last (0: to the end), or the failure in words.
QString pdfText(const QByteArray &pdf, int first = 1, int last = 0)
{
    // The PDF goes to a temporary directory that is removed when dir leaves scope. It is then read
    // by the pdftotext tool, found on the search path.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return QStringLiteral("<cannot write>");
    file.close();
    // -enc UTF-8 matches the fromUtf8 below. -f and -l pick the pages, and -l is left out when
    // last is 0 so the text runs to the end.
    QStringList args{QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"), QString::number(first)};
    if (last > 0)
        args << QStringLiteral("-l") << QString::number(last);
    // The output name "-" sends the text to standard output.
    args << path << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    // A timeout or non-zero exit becomes text in angle brackets, which fails the callers' contains
    // checks and puts pdftotext's error in the message.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The words of one page as pdftotext parts them: text that runs into its
// neighbour ("FarbeTitel") is one word.
QStringList pdfWords(const QByteArray &pdf, int page)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    QProcess p;
    // -bbox writes an HTML page with one word element per word, so the words come exactly as
    // pdftotext splits them.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                          QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    QStringList words;
    // The capture is the text inside each word element. Only &amp; is turned back into &.
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("<word [^>]*>([^<]*)</word>"))
                                             .globalMatch(QString::fromUtf8(p.readAllStandardOutput()));
    while (it.hasNext())
        words << it.next().captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return words;
}

// Each delimiter that may follow the name is counted apart, and "/Type /Pages" never matches
// because its next character is a letter.
int pageCount(const QByteArray &pdf)
{
    // Each page object carries "/Type /Page" once; "/Type /Pages" is the tree.
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page ") +
               pdf.count("/Type /Page/") + pdf.count("/Type /Page>"));
}

// The program is dated Wednesday 16 December 2026 and holds two commentary lines for the table's
// commentary column.
TimerProgram program(quint8 number, quint8 mode, int hour, int minute, const QByteArray &title)
{
    TimerProgram p;
    p.Number = number;
    p.TimerMode = mode;
    p.SetDate(EncodeDate(2026, 12, 16));
    p.WeekDay = 3;
    p.SetHour(hour);
    p.SetMinute(minute);
    p.Title = title;
    p.Commentary = {QByteArrayLiteral("first line"), QByteArrayLiteral("second line")};
    return p;
}

// The shown week is that of 16 December 2026 and the printing moment is fixed at 12 December 2026
// 10:00, so the printed texts never depend on today.
PrintOptions options(Language language = kEnglish, const QLocale &locale = kBritish)
{
    PrintOptions o;
    o.language = language;
    o.locale = locale;
    o.week = QDate(2026, 12, 16);
    o.printedAt = QDateTime(QDate(2026, 12, 12), QTime(10, 0));
    return o;
}

} // namespace

TEST(PrintTexts, IsComplete) { EXPECT_TRUE(IsComplete(print_text::kAll)); }

TEST(SchedulePdf, ExampleProjectHoldsEveryTitleAndTheWeekGrid)
{
    ProjectData data;
    // HORALIS_TEST_DATA is a path given by the build, and demo.prg is read with a default
    // DateFormat.
    ASSERT_TRUE(ReadProjectFile(QStringLiteral(HORALIS_TEST_DATA "/demo.prg"), data, DateFormat{}).ok);
    ASSERT_FALSE(data.Programs.isEmpty());
    PrintOptions o = options();
    o.week = QDate(2026, 3, 15); // the week of the example's dated program

    const QByteArray pdf = SchedulePdf(data, o);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    const QString all = pdfText(pdf);
    EXPECT_TRUE(all.contains(QStringLiteral("Demo")));
    for (const TimerProgram &p : data.Programs)
        EXPECT_TRUE(all.contains(cp1252::toUnicode(p.Title))) << p.Title.constData();

    // The grid is the last page: the week's heading, its seven days, 24 hours
    // and the mark of the program that fires on Sunday 15 March at 08:30.
    const QString grid = pdfText(pdf, 3, 3);
    // In British format the week of Sunday 15 March 2026 runs from Monday 9 to Sunday 15.
    EXPECT_TRUE(grid.contains(QStringLiteral("Week from 09/03/2026 to 15/03/2026"))) << grid.toStdString();
    // A week before the day of printing counts from its own first day.
    EXPECT_TRUE(grid.contains(QStringLiteral("State from 09/03/2026"))) << grid.toStdString();
    for (const char *day : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"})
        EXPECT_TRUE(grid.contains(QLatin1String(day))) << day;
    for (int h = 0; h < 24; ++h)
        EXPECT_TRUE(grid.contains(QStringLiteral("%1:00").arg(h, 2, 10, QLatin1Char('0')))) << h;
    // Program number 1 is printed with three digits as its grid mark.
    EXPECT_TRUE(grid.contains(QStringLiteral("001")));
    // Three pages: properties, program table, grid.
    EXPECT_TRUE(grid.contains(QStringLiteral("Page 3 of 3")));
}

TEST(SchedulePdf, ConvertsWindows1252TextsAndSpeaksTheLanguage)
{
    ProjectData data;
    // Texts are held as Windows-1252 bytes, including characters from the 0x80–0x9F range that
    // Latin-1 lacks, and the PDF must show them as Unicode.
    data.Project.ProjectName = "\xc9\x63ole Jean-Jaur\xe8s \x80";    // "École Jean-Jaurès €"
    data.Project.Customer = "Mairie \x96 services \x93techniques\x94"; // en dash, curly quotes
    data.Project.Comments = {"Sonnerie de r\xe9\x63r\xe9\x61tion", "\x9c\x75vre"};
    data.Programs = {program(7, 2, 10, 15, "R\xe9\x63r\xe9\x61tion \x85"), program(9, 1, 16, 30, "Fin des cours")};

    // With French for both words and locale, the week starts on Monday 14 December. The state
    // counts from the printing day, 12 December, which falls before that week.
    const QString text = pdfText(SchedulePdf(data, options(kFrench, QLocale(QLocale::French, QLocale::France))));
    for (const char *expected :
         {"École Jean-Jaurès €", "Mairie – services “techniques”", "Sonnerie de récréation", "œuvre", "Récréation …",
          "Fin des cours", "Propriétés du Projet", "Programmes (2)", "Semaine du 14/12/2026 au 20/12/2026", "État depuis le 12/12/2026", "Lundi",
          "Dimanche", "Tous les jours", "Commentaire", "first line", "second line", "Page 1 / 3"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

TEST(SchedulePdf, TableRepeatsItsHeaderOnEveryPage)
{
    ProjectData data;
    // 120 programs are enough to need at least three pages of table.
    for (int n = 1; n <= 120; ++n)
        data.Programs.append(program(quint8(n), 1, n % 24, n % 60, "Program " + QByteArray::number(n)));
    const QByteArray pdf = SchedulePdf(data, options());
    const int pages = pageCount(pdf);
    ASSERT_GE(pages, 5); // properties, at least three pages of table, the grid

    int tablePages = 0;
    // Every page between the properties and the grid must carry the table header and its own "Page
    // n of N".
    for (int page = 2; page < pages; ++page) {
        const QString text = pdfText(pdf, page, page);
        EXPECT_TRUE(text.contains(QStringLiteral("Commentary"))) << "page " << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)));
        tablePages += text.contains(QStringLiteral("Commentary")) ? 1 : 0;
    }
    EXPECT_EQ(tablePages, pages - 2);
    const QString all = pdfText(pdf);
    for (int n = 1; n <= 120; ++n)
        EXPECT_TRUE(all.contains(QStringLiteral("Program %1\n").arg(n))) << n;
}

TEST(SchedulePdf, CrowdedHourShowsWhatDoesNotFitAsACount)
{
    // Forty hourly programs fire in every hour: the cells cannot hold forty marks.
    ProjectData data;
    // Program n fires at minute n of every hour, so each hour holds forty marks.
    for (int n = 1; n <= 40; ++n)
        data.Programs.append(program(quint8(n), 3, 0, n, "Hourly"));
    const QByteArray pdf = SchedulePdf(data, options());
    // The grid is the last page.
    const QString grid = pdfText(pdf, pageCount(pdf), pageCount(pdf));
    EXPECT_TRUE(grid.contains(QStringLiteral("001")));
    // The marks that do not fit are summed up as "+N".
    EXPECT_TRUE(grid.contains(QRegularExpression(QStringLiteral("\\+\\d+")))) << grid.toStdString();
}

TEST(SchedulePdf, PaperAndFirstDayOfWeekComeFromTheLocale)
{
    struct Case {
        QLocale locale;
        QPageSize::PageSizeId paper;
        QDate weekStart; // of Wednesday 16 December 2026
    };
    // In these cases the Sunday-first locales also get Letter paper and the Monday-first ones A4.
    const Case cases[] = {
        {QLocale(QLocale::French, QLocale::France), QPageSize::A4, QDate(2026, 12, 14)},
        {QLocale(QLocale::German, QLocale::Germany), QPageSize::A4, QDate(2026, 12, 14)},
        {QLocale(QLocale::English, QLocale::UnitedStates), QPageSize::Letter, QDate(2026, 12, 13)},
        {QLocale(QLocale::French, QLocale::Canada), QPageSize::Letter, QDate(2026, 12, 13)},
        {QLocale(QLocale::Spanish, QLocale::Mexico), QPageSize::Letter, QDate(2026, 12, 13)},
        {QLocale(QLocale::Spanish, QLocale::Spain), QPageSize::A4, QDate(2026, 12, 14)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PaperFor(c.locale), c.paper) << c.locale.name().toStdString();
        EXPECT_EQ(WeekStart(QDate(2026, 12, 16), c.locale), c.weekStart) << c.locale.name().toStdString();
        // A week's first day maps to itself.
        EXPECT_EQ(WeekStart(c.weekStart, c.locale), c.weekStart);
    }
    // The PDF's pages carry that paper: 612 x 792 points for Letter, 595 x 842 for A4.
    const QByteArray letter = SchedulePdf({}, options(kEnglish, QLocale(QLocale::English, QLocale::UnitedStates)));
    // Widths may be written as integers or with trailing .0 decimals.
    const auto mediaBox = [](int w, int h) {
        return QRegularExpression(QStringLiteral("/MediaBox \\[0 0 %1(\\.0+)? %2(\\.0+)?\\]").arg(w).arg(h));
    };
    EXPECT_TRUE(QString::fromLatin1(letter).contains(mediaBox(612, 792)));
    const QByteArray a4 = SchedulePdf({}, options());
    EXPECT_TRUE(QString::fromLatin1(a4).contains(mediaBox(595, 842)));
    // A4 pages must not carry the Letter box.
    EXPECT_FALSE(QString::fromLatin1(a4).contains(mediaBox(612, 792)));
}

TEST(SchedulePdf, ALongProjectNameIsCutShortBeforeThePageNumber)
{
    ProjectData data;
    // Forty "Hall " joined and trimmed give 199 characters, too long to stand beside the page
    // number.
    data.Project.ProjectName = QByteArray("Hall ").repeated(40).trimmed();
    for (int n = 1; n <= 60; ++n)
        data.Programs.append(program(quint8(n), 1, n % 24, n % 60, "Title"));
    const QByteArray pdf = SchedulePdf(data, options());
    ASSERT_GE(pageCount(pdf), 3);
    const QString second = pdfText(pdf, 2, 2);
    EXPECT_TRUE(second.contains(QStringLiteral("Hall Hall"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QChar(0x2026))) << "an ellipsis ends the name";
    // The full name must not appear, only a shortened head ending in an ellipsis.
    EXPECT_FALSE(second.contains(QString::fromLatin1(data.Project.ProjectName)));
    EXPECT_TRUE(second.contains(QLatin1String("Page 2 of")));
}

TEST(SchedulePdf, WriteFailureLeavesNoFileAndSaysWhy)
{
    QTemporaryDir dir;
    QString error;
    // The directory "missing" does not exist, so the write fails, reports an error and leaves no
    // file behind.
    EXPECT_FALSE(WriteSchedulePdf(dir.filePath(QStringLiteral("missing/out.pdf")), {}, options(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing/out.pdf"))));

    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    // In an existing directory even an empty project writes a PDF.
    ASSERT_TRUE(WriteSchedulePdf(path, {}, options(), &error));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
}

// A system whose short date names the month (C: "d MMM yyyy") and an editor
// in another language: the names are the editor's, the order the system's.
TEST(SchedulePdf, MonthNamesComeInThePrintedLanguage)
{
    struct Case {
        Language language;
        const char *printed, *week;
    };
    // Each language brings its own month abbreviation, with a dot in French and German and none in
    // Spanish and English.
    const Case cases[] = {
        {kFrench, "Imprimé le 12 déc. 2026 10:00", "Semaine du 14 déc. 2026 au 20 déc. 2026"},
        {kGerman, "Gedruckt am 12 Dez. 2026 10:00", "Woche vom 14 Dez. 2026 bis 20 Dez. 2026"},
        {kSpanish, "Impreso el 12 dic 2026 10:00", "Semana del 14 dic 2026 al 20 dic 2026"},
        {kEnglish, "Printed on 12 Dec 2026 10:00", "Week from 14 Dec 2026 to 20 Dec 2026"},
    };
    for (const Case &c : cases) {
        const QString text = pdfText(SchedulePdf({}, options(c.language, QLocale::c())));
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.printed))) << c.printed << "\n" << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.week))) << c.week;
    }
}

// Every header of the program table stands whole in its own column in every
// language: a column narrower than its header lets it run under the next one
// ("FarbeTitel", the "e" hidden by the title).
TEST(SchedulePdf, TableHeadersFitTheirColumnsInEveryLanguage)
{
    ProjectData data;
    data.Programs = {program(1, 1, 8, 0, "Bell")};
    for (Language language : {kFrench, kEnglish, kSpanish, kGerman}) {
        // Page 2 holds the program table.
        const QStringList words = pdfWords(SchedulePdf(data, options(language)), 2);
        // Each header must appear as a word of its own, in the text Tr gives for the language
        // under test.
        for (const OwnText *header : {&print_text::kColumnNumber, &print_text::kColumnColor, &print_text::kColumnTitle,
                                      &print_text::kColumnActive, &print_text::kColumnSchedule,
                                      &print_text::kColumnActions, &print_text::kColumnCommentary})
            EXPECT_TRUE(words.contains(Tr(*header, language)))
                << Tr(*header, language).toStdString() << " in " << words.join(QLatin1Char(' ')).toStdString();
    }
}
