// File > Print Schedule / Export Schedule as PDF and Edit > Holiday Period,
// driven as a user drives them.

#include "MainWindowFixture.h"

#include "document/ProjectSession.h"
#include "ui/print/WeekDialog.h"
#include "ui/schedule/HolidayCalendarDialog.h"
#include "ui/schedule/HolidayCommands.h"
#include "ui/schedule/HolidayDialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QUndoStack>

namespace horalis {
namespace {

// Fixture that adds to MainWindowTest a scripted school project, a scripted answer for the
// print-week dialog, and helpers that read back PDFs, the status bar and the holiday dialog's
// checked rows.
class ScheduleCommandsTest : public MainWindowTest {
protected:
    // Daily bells 1..5 at 08:00..12:00, an inactive daily 6, a weekly 9
    // (Saturdays), a dated 8 long after the holidays; 7 is free.
    void startSchool(int extra = 0)
    {
        // The lambda runs once for each of the eight programs with its index i; i % 5 gives hours
        // 8..12 for indices 0..4 and wraps for 5..7, so index 5 rings at 08:00 and index 6 at
        // 09:00.
        ProjectData data = project(8, [](int i, TimerProgram &p) {
            p.TimerMode = 1;
            p.SetHour(8 + i % 5);
            p.SetMinute(0);
            // Only index 5 is written inactive; every other program is set active here, whatever
            // project() gave it.
            p.Active = i == 5 ? 0 : 1;
            if (i == 6) {
                // Index 6 overrides the number and daily mode set above; its hour of 09:00 stays.
                p.Number = 9;
                p.TimerMode = 2;
                p.WeekDay = 6;
            }
            if (i == 7) {
                // Index 7 becomes a dated program on 1 June 2027, after every period these tests
                // choose, so the holiday test expects it left unchecked.
                p.TimerMode = 0;
                p.SetDate(EncodeDate(2027, 6, 1));
            }
        });
        // The extra programs are daily and numbered from 10 upward, past the fixed numbers; with
        // extra = 244 the last is 253 and the project holds 252 programs.
        for (int i = 0; i < extra; ++i) {
            TimerProgram p;
            p.Number = quint8(10 + i);
            p.TimerMode = 1;
            data.Programs.append(p);
        }
        // The project is written to disk and its path handed to writeSettings before start(), so
        // the window starts only after both are written.
        writeSettings(writeProject("school.prg", data));
        start();
    }

    // Returns a script for the next dialog: a WeekDialog gets day in its PrintWeekDate editor and
    // is accepted; any other dialog fails the expectation and is rejected, so the command stops
    // there.
    static std::function<int(QDialog *)> week(QDate day)
    {
        return [day](QDialog *d) {
            auto *dialog = qobject_cast<WeekDialog *>(d);
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return int(QDialog::Rejected);
            dialog->findChild<QDateEdit *>(QStringLiteral("PrintWeekDate"))->setDate(day);
            return int(QDialog::Accepted);
        };
    }

    // The pages are read back with poppler's pdftotext, which a Windows build
    // under Wine cannot start: there only what needs no reading back runs.
    static bool canReadPdfs() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

    // The left edge of the leftmost word of the first page, in points, as
    // pdftotext -bbox measures it (-1 when it cannot be read).
    static double leftmostText(const QString &pdf)
    {
        QProcess bbox;
        // Only page 1 is converted (-f 1 -l 1) and written to stdout ("-"), where -bbox emits each
        // word as an element carrying its xMin coordinate.
        bbox.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                    QStringLiteral("1"), pdf, QStringLiteral("-")});
        // A run longer than 30 s or a non-zero exit gives -1, which fails the EXPECT_NEAR checks
        // of the caller.
        if (!bbox.waitForFinished(30000) || bbox.exitCode() != 0)
            return -1;
        const QString html = QString::fromUtf8(bbox.readAllStandardOutput());
        // -1 marks that no word was seen yet; a page without any word element returns it
        // unchanged.
        double left = -1;
        QRegularExpressionMatchIterator words =
            QRegularExpression(QStringLiteral("<word xMin=\"([0-9.]+)\"")).globalMatch(html);
        while (words.hasNext()) {
            const double x = words.next().captured(1).toDouble();
            // The first match replaces the sentinel, later ones keep the smaller value: xMin
            // values 120.0, 42.6, 42.5 leave 42.5.
            left = left < 0 ? x : std::min(left, x);
        }
        return left;
    }

    // The export and print commands report their target here; the tests compare the whole message,
    // native path included.
    QString statusNote() const { return window->statusBar()->currentMessage(); }

    // Collects, in list order, the first three characters of each checked row, which the tests
    // compare with zero-padded numbers such as "001"; unchecked rows are skipped.
    static QStringList checked(const HolidayDialog &dialog)
    {
        QStringList out;
        for (int i = 0; i < dialog.programList()->count(); ++i)
            if (dialog.programList()->item(i)->checkState() == Qt::Checked)
                out << dialog.programList()->item(i)->text().left(3);
        return out;
    }
};

// The captions carry access keys of their own; the words are the language's.
TEST_F(ScheduleCommandsTest, MenuItemsSitInFileAndEditAndSpeakTheLanguage)
{
    // Plain start(): only the menus are examined, so no school project is written.
    start();
    QMenu *file = window->findChild<QMenu *>(QStringLiteral("File1"));
    QMenu *edit = window->findChild<QMenu *>(QStringLiteral("Edit1"));
    ASSERT_TRUE(file && edit);
    const QList<QAction *> items = file->actions();
    // Print Schedule may sit anywhere in File, Export must follow it directly, and both must come
    // before Exit; indexOf gives -1 for an absent action, which fails the first check.
    const qsizetype print = items.indexOf(action("PrintSchedule1"));
    EXPECT_GE(print, 0);
    EXPECT_EQ(items.indexOf(action("ExportSchedulePdf1")), print + 1);
    EXPECT_LT(print, items.indexOf(action("Exit1")));
    EXPECT_TRUE(edit->actions().contains(action("HolidayPeriod1")));
    EXPECT_EQ(action("PrintSchedule1")->text().remove(QLatin1Char('&')), QStringLiteral("Print Schedule..."));

    window->optionsCommands()->chooseFrench();
    // Both signals are emitted as opening the menus would, before the captions are read in French.
    emit file->aboutToShow();
    emit edit->aboutToShow();
    EXPECT_EQ(action("PrintSchedule1")->text().remove(QLatin1Char('&')), QStringLiteral("Imprimer l'horaire..."));
    EXPECT_EQ(action("ExportSchedulePdf1")->text().remove(QLatin1Char('&')), QStringLiteral("Exporter l'horaire en PDF..."));
    EXPECT_EQ(action("HolidayPeriod1")->text().remove(QLatin1Char('&')), QString::fromUtf8("Période de vacances..."));
    EXPECT_EQ(action("HolidayCalendar1")->text().remove(QLatin1Char('&')), QString::fromUtf8("Périodes de vacances d'après un calendrier..."));
}

TEST_F(ScheduleCommandsTest, ExportPdfWritesTheChosenWeekOrReportsWhyNot)
{
    startSchool();
    const QString pdf = path("school.pdf");
    // The week dialog answer is queued before the file answer; each prompt takes the next answer
    // of its own kind as the command asks.
    prompts.dialogs.push_back(week(QDate(2026, 12, 16)));
    prompts.files.push_back(pdf);
    trigger("ExportSchedulePdf1");
    ASSERT_TRUE(QFile::exists(pdf));
    if (canReadPdfs()) {
        QProcess text;
        text.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(30000));
        const QString out = QString::fromUtf8(text.readAllStandardOutput());
        // Each text "Program 1" to "Program 8" must appear in the extracted page text; the failing
        // n is streamed into the message.
        for (int n = 1; n <= 8; ++n)
            EXPECT_TRUE(out.contains(QStringLiteral("Program %1").arg(n))) << n;
        EXPECT_TRUE(out.contains(QStringLiteral("Saturday")));
    }

    // Cancelled at the week: no file question. A folder that does not exist: the error box.
    prompts.dialogs.push_back([](QDialog *) { return int(QDialog::Rejected); });
    // The week dialog is rejected here; no file answer is queued, so a save dialog would hit the
    // empty queue in take() and fail.
    trigger("ExportSchedulePdf1");
    prompts.dialogs.push_back(week(QDate(2026, 12, 16)));
    // The folder "missing" is never created, so writing must fail and the command must report it
    // through the error prompt.
    prompts.files.push_back(path("missing/school.pdf"));
    trigger("ExportSchedulePdf1");
    ASSERT_FALSE(prompts.log.isEmpty());
    EXPECT_TRUE(prompts.log.last().startsWith(QStringLiteral("error: The file "))) << prompts.log.last().toStdString();
    EXPECT_FALSE(QFile::exists(path("missing/school.pdf")));
    // Two save dialogs over three runs, the first export and the failing one, show that the
    // cancelled run asked for no file.
    EXPECT_EQ(prompts.log.count(QStringLiteral("save")), 2);
}

TEST_F(ScheduleCommandsTest, PrintAsksTheWeekThenPrintsThroughThePrintDialog)
{
    startSchool();
    prompts.dialogs.push_back(week(QDate(2026, 12, 16)));
    // First run: the print dialog is rejected, so nothing is printed; the log must hold exactly
    // the two dialogs, the week first.
    prompts.dialogs.push_back([](QDialog *) { return int(QDialog::Rejected); });
    trigger("PrintSchedule1");
    EXPECT_EQ(prompts.log, (QStringList{QStringLiteral("dialog: PrintWeekDialog"), QStringLiteral("dialog: PrintDialog")}));

    // The printer of the dialog, sent to a file as a user may choose: the same pages.
    const QString out = path("printed.pdf");
    prompts.dialogs.push_back(week(QDate(2026, 12, 16)));
    // out is captured by reference; trigger below runs this script while out is still in scope.
    prompts.dialogs.push_back([&out](QDialog *d) {
        auto *dialog = qobject_cast<QPrintDialog *>(d);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return int(QDialog::Rejected);
        // The dialog must come up in portrait; the printer is then pointed at a PDF file so the
        // pages can be read back.
        EXPECT_EQ(dialog->printer()->pageLayout().orientation(), QPageLayout::Portrait);
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(out);
        return int(QDialog::Accepted);
    });
    trigger("PrintSchedule1");
    ASSERT_TRUE(QFile::exists(out));
    // The file check above runs everywhere; only reading the text back needs pdftotext.
    if (!canReadPdfs())
        GTEST_SKIP() << "pdftotext, which reads the printed pages back, is not on this system";
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), out, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("Program 8")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Week from")));
    // The week must come out as three pages; the whole text is printed when it does not.
    EXPECT_TRUE(printed.contains(QStringLiteral("Page 3 of 3"))) << printed.toStdString();
}

// Paper through the print dialog keeps the PDF's 15 mm (42.5 pt) margins,
// whatever margins the printer brings; each way out says where it went.
TEST_F(ScheduleCommandsTest, PrintedPagesKeepThePdfsMarginsAndBothSayWhereTheyWent)
{
    startSchool();
    const QString exported = path("exported.pdf");
    prompts.dialogs.push_back(week(QDate(2026, 12, 16)));
    prompts.files.push_back(exported);
    trigger("ExportSchedulePdf1");
    EXPECT_EQ(statusNote(), QStringLiteral("Schedule written to ") + QDir::toNativeSeparators(exported));

    const QString printed = path("printed.pdf");
    prompts.dialogs.push_back(week(QDate(2026, 12, 16)));
    prompts.dialogs.push_back([&printed](QDialog *d) {
        auto *dialog = qobject_cast<QPrintDialog *>(d);
        if (!dialog)
            return int(QDialog::Rejected);
        // As a printer whose driver reaches close to the edge would hand it back.
        dialog->printer()->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Point);
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(printed);
        return int(QDialog::Accepted);
    });
    // Cleared so the note read next can only come from the print run.
    window->statusBar()->clearMessage();
    trigger("PrintSchedule1");
    EXPECT_EQ(statusNote(), QStringLiteral("Schedule written to ") + QDir::toNativeSeparators(printed));

    if (canReadPdfs()) {
        const double pdfLeft = leftmostText(exported);
        const double paperLeft = leftmostText(printed);
        // The exported page must start within 2 pt of 42.5, and the printed one within 0.5 pt of
        // it; text starting near the printer's 10 pt margin would fail the second check.
        EXPECT_NEAR(pdfLeft, 42.5, 2.0);
        EXPECT_NEAR(paperLeft, pdfLeft, 0.5);
    }

    // The notes speak the editor's language.
    window->optionsCommands()->chooseFrench();
    // The same file name is reused; the export overwrites it and the note must now be French.
    prompts.dialogs.push_back(week(QDate(2026, 12, 16)));
    prompts.files.push_back(exported);
    trigger("ExportSchedulePdf1");
    EXPECT_EQ(statusNote(), QString::fromUtf8("Horaire écrit dans ") + QDir::toNativeSeparators(exported));
}

// The save dialog opens on the project's folder and name; once a PDF is
// written, the next export of the same project offers that file.
TEST_F(ScheduleCommandsTest, PdfSaveDialogStartsWithTheProjectsFolderAndName)
{
    startSchool();
    prompts.dialogs.push_back(week(QDate(2026, 12, 16)));
    // An empty answer cancels the save dialog; only the path it was offered is checked, school.pdf
    // beside school.prg.
    prompts.files.push_back(QString());
    trigger("ExportSchedulePdf1");
    EXPECT_EQ(prompts.fileDialogDirectory, path("school.pdf"));

    // The out folder must exist, or the second export would fail as in the missing-folder case.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("out")));
    prompts.dialogs.push_back(week(QDate(2026, 12, 16)));
    // The name holds a space; the third run's dialog must start on exactly this path.
    prompts.files.push_back(path("out/week 51.pdf"));
    trigger("ExportSchedulePdf1");
    prompts.dialogs.push_back(week(QDate(2026, 12, 16)));
    prompts.files.push_back(QString());
    trigger("ExportSchedulePdf1");
    EXPECT_EQ(prompts.fileDialogDirectory, path("out/week 51.pdf"));
}

TEST_F(ScheduleCommandsTest, HolidayDialogPrechecksWhatWouldFireAndAddsTheProgramsAsPlanned)
{
    startSchool();
    // New programs are expected at the end of the list, so the count before is the index of the
    // first one.
    const int before = doc().count();
    prompts.dialogs.push_back([this](QDialog *d) {
        auto *dialog = qobject_cast<HolidayDialog *>(d);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return int(QDialog::Rejected);
        // 20 December 2026 to 3 January 2027, a period across the turn of the year.
        dialog->firstDay()->setDate(QDate(2026, 12, 20));
        dialog->lastDay()->setDate(QDate(2027, 1, 3));
        // Active programs that ring within the period; not the inactive 6, not the dated 8.
        EXPECT_EQ(checked(*dialog), (QStringList{QStringLiteral("001"), QStringLiteral("002"), QStringLiteral("003"),
                                                 QStringLiteral("004"), QStringLiteral("005"), QStringLiteral("009")}));
        // Unchecking 001 leaves 002, 003, 004, 005 and 009, the five the summary says are
        // deactivated.
        dialog->programList()->item(0)->setCheckState(Qt::Unchecked); // 001 keeps ringing
        dialog->switchTime()->setTime(QTime(6, 30));
        // Combo index 12 is expected as PaletteColor(13) on the created program below.
        dialog->colorGroup()->setCurrentIndex(12);
        EXPECT_EQ(dialog->summary()->text(),
                  QStringLiteral("1 program on 20/12/2026 deactivates 5 programs; 1 program on 04/01/2027 activates them again."));
        EXPECT_TRUE(dialog->okButton()->isEnabled());
        return int(QDialog::Accepted);
    });
    trigger("HolidayPeriod1");

    // Two programs, one that switches the five off and one that switches them on again.
    ASSERT_EQ(doc().count(), before + 2);
    const TimerProgram &off = doc().program(before);
    const TimerProgram &on = doc().program(before + 1);
    EXPECT_EQ(off.Number, 7); // the lowest free numbers: 7, then 10
    EXPECT_EQ(on.Number, 10);
    EXPECT_EQ(off.Title, QByteArray("Holidays 20/12\x96" "03/01: off 1/1"));
    EXPECT_EQ(on.Title, QByteArray("Holidays 20/12\x96" "03/01: on 1/1"));
    // Five actions, one per checked program; the first names 002 and the last 009.
    EXPECT_EQ(off.ActionCount, 5);
    EXPECT_EQ(off.ActionParam[0], 2);
    EXPECT_EQ(off.ActionParam[4], 9);
    // One minute before the switch time: the player takes a switch from the next minute.
    EXPECT_EQ(on.GetDay(), 4);
    EXPECT_EQ(on.GetHour(), 6);
    EXPECT_EQ(on.GetMinute(), 29);
    EXPECT_EQ(off.Color, PaletteColor(13));
    // The session's current program is the off program, the first one added.
    EXPECT_EQ(window->session()->current(), before);
    EXPECT_TRUE(window->document()->isModified());
}

TEST_F(ScheduleCommandsTest, HolidayWithTooFewNumbersIsRefusedAndCreatesNothing)
{
    startSchool(244); // 252 programs: three numbers left, 84 needed to silence them all
    // A full copy, so the comparison at the end shows that no program was added or changed.
    const ProgramList before = doc().programs();
    prompts.dialogs.push_back([](QDialog *d) {
        auto *dialog = qobject_cast<HolidayDialog *>(d);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->firstDay()->setDate(QDate(2026, 12, 20));
        dialog->lastDay()->setDate(QDate(2027, 1, 3));
        // Check All checks every row, far more than the three free numbers can hold.
        dialog->findChild<QPushButton *>(QStringLiteral("HolidayCheckAll"))->click();
        EXPECT_EQ(dialog->summary()->text(),
                  QStringLiteral("84 free program numbers are needed, only 3 are left: nothing was created."));
        EXPECT_FALSE(dialog->okButton()->isEnabled());
        return int(QDialog::Accepted); // as if OK had been pressed anyway
    });
    // OK is disabled, yet the scripted accept reaches the command, which must refuse on its own
    // and warn with the dialog's text.
    trigger("HolidayPeriod1");
    EXPECT_EQ(prompts.log.last(),
              QStringLiteral("warn: 84 free program numbers are needed, only 3 are left: nothing was created."));
    EXPECT_EQ(doc().programs(), before);
}

} // namespace
} // namespace horalis

namespace horalis {

// Through the session, as the window does once it holds one: the holiday
// period is a single step of the undo stack.
TEST(HolidayCommandsSession, OneUndoStepRemovesEveryCreatedProgram)
{
    // Runs HolidayCommands on a bare ProjectSession, with no main window fixture: ten daily bells
    // numbered 1..10 at 08:00..17:00.
    ProjectSession session;
    ProgramList bells;
    for (int i = 0; i < 10; ++i) {
        TimerProgram p;
        p.Number = quint8(i + 1);
        p.TimerMode = 1;
        p.SetHour(8 + i);
        p.SetMinute(0);
        bells.append(p);
    }
    ASSERT_TRUE(session.receive(bells).ok());
    const ProgramList before = session.document()->programs();
    // Baseline taken after receive, so the holiday period must add exactly one step on top of it.
    const int steps = session.undoStack()->count();

    ScriptedPrompts prompts;
    QMainWindow window;
    QMenu edit;
    // The commands are built on a local window, session, prompts and edit menu, and their action
    // is triggered directly rather than through a menu.
    HolidayCommands commands(&window, &session, &prompts, &edit);
    prompts.dialogs.push_back([](QDialog *d) {
        auto *dialog = qobject_cast<HolidayDialog *>(d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->firstDay()->setDate(QDate(2026, 12, 20));
        dialog->lastDay()->setDate(QDate(2027, 1, 3));
        return int(QDialog::Accepted);
    });
    commands.holidayAction()->trigger();
    // The one scripted dialog must have been used and nothing else asked for.
    prompts.expectAllUsed();

    ASSERT_EQ(session.document()->count(), 14); // 10 silenced: two off, two on
    EXPECT_EQ(session.undoStack()->count(), steps + 1);
    // A single undo must bring back the exact list of ten bells, removing all four created
    // programs.
    session.undoStack()->undo();
    EXPECT_EQ(session.document()->programs(), before);
}

} // namespace horalis

namespace horalis {
namespace {

// A session holding `count` daily bells, the edit menu and its holiday
// commands, as the window builds them; the clock fixed in early autumn.
class HolidayCalendarTest : public ::testing::Test {
protected:
    // The calendars are written into dir, so each test stops here if the temporary folder could
    // not be made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Loads the programs into the session and keeps them and the undo count as the baselines the
    // tests compare with at the end.
    void startWith(const ProgramList &programs)
    {
        ASSERT_TRUE(session.receive(programs).ok());
        before = session.document()->programs();
        steps = session.undoStack()->count();
    }

    // Daily bells numbered from 1 at 08:00..17:00, repeating every ten; a count of 248 gives
    // numbers 1..248, all within quint8.
    static ProgramList bells(int count)
    {
        ProgramList list;
        for (int i = 0; i < count; ++i) {
            TimerProgram p;
            p.Number = quint8(i + 1);
            p.TimerMode = 1;
            p.SetHour(8 + i % 10);
            p.SetMinute(0);
            list.append(p);
        }
        return list;
    }

    // Writes the events between a VCALENDAR header and footer with CRLF line ends, always to the
    // same school.ics, replacing any earlier calendar of the test.
    QString writeCalendar(const QByteArray &events)
    {
        const QString path = dir.filePath(QStringLiteral("school.ics"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n" + events + "END:VCALENDAR\r\n");
        return path;
    }

    // An all-day event: DTSTART and DTEND are plain dates and, as iCalendar defines it, DTEND is
    // the first day after the event, so "20261219".."20270104" covers 19 December to 3 January.
    static QByteArray allDay(const char *uid, const char *summary, const char *start, const char *end)
    {
        return QByteArray("BEGIN:VEVENT\r\nUID:") + uid + "\r\nDTSTAMP:20260801T120000Z\r\nSUMMARY:" + summary
               + "\r\nDTSTART;VALUE=DATE:" + start + "\r\nDTEND;VALUE=DATE:" + end + "\r\nEND:VEVENT\r\n";
    }

    // Autumn, Christmas (two overlapping events) and winter.
    QString schoolYear()
    {
        // Christmas and New Year overlap; the dialog shows them as one period, 19/12/2026 to
        // 04/01/2027, the last day coming from New Year's end.
        return writeCalendar(allDay("1", "Autumn", "20261017", "20261102")
                             + allDay("2", "Christmas", "20261219", "20270104")
                             + allDay("3", "New Year", "20261231", "20270105")
                             + allDay("4", "Winter", "20270213", "20270301"));
    }

    // The clock is fixed at 1 September 2026 09:00, before every event of the calendar.
    ScopedClock clock{EncodeDate(2026, 9, 1) + EncodeTime(9, 0, 0, 0)};
    QTemporaryDir dir;
    ProjectSession session;
    ScriptedPrompts prompts;
    QMainWindow window;
    QMenu edit;
    // Declared after window, session, prompts and edit, so those members are constructed before
    // commands is built from their addresses; moving it up would hand over pointers to members not
    // yet built.
    HolidayCommands commands{&window, &session, &prompts, &edit};
    ProgramList before;
    int steps = 0;
};

TEST_F(HolidayCalendarTest, TheCheckedPeriodsAreCreatedAsOneUndoStep)
{
    startWith(bells(10));
    // The open dialog gets the calendar path first, then the calendar dialog runs; the log checked
    // below holds that order.
    prompts.files.push_back(schoolYear());
    prompts.dialogs.push_back([](QDialog *d) {
        auto *dialog = qobject_cast<HolidayCalendarDialog *>(d);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return int(QDialog::Rejected);
        QTreeWidget *periods = dialog->periodList();
        // Three periods from four events, the two overlapping ones merged into one.
        EXPECT_EQ(periods->topLevelItemCount(), 3);
        if (periods->topLevelItemCount() != 3)
            return int(QDialog::Rejected);
        const QTreeWidgetItem *christmas = periods->topLevelItem(1);
        EXPECT_EQ(christmas->text(0), QStringLiteral("19/12/2026"));
        EXPECT_EQ(christmas->text(1), QStringLiteral("04/01/2027"));
        EXPECT_EQ(christmas->text(2), QStringLiteral("Christmas / New Year"));
        EXPECT_EQ(dialog->programList()->count(), 10);
        // Every bell rings in every period: all checked, two programs a side.
        EXPECT_EQ(dialog->numbers()->text(), QStringLiteral("12 program numbers for 3 periods; 233 free numbers will be left."));
        // Unchecking Autumn leaves 2 × 4 = 8 programs and 255 − 10 − 8 = 237 free.
        periods->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        EXPECT_EQ(dialog->numbers()->text(), QStringLiteral("8 program numbers for 2 periods; 237 free numbers will be left."));
        EXPECT_TRUE(dialog->okButton()->isEnabled());
        return int(QDialog::Accepted);
    });
    commands.calendarAction()->trigger();
    prompts.expectAllUsed();
    EXPECT_EQ(prompts.log, (QStringList{QStringLiteral("open"), QStringLiteral("dialog: HolidayCalendarDialog")}));

    // 10 bells plus 8 new programs, appended in period order after index 9.
    ASSERT_EQ(session.document()->count(), 18);
    // Each off pair falls on the day before its period's first day and each on pair on the last
    // day the dialog shows: Christmas 18 December and 4 January, Winter 12 and 28 February.
    const QDate days[] = {QDate(2026, 12, 18), QDate(2026, 12, 18), QDate(2027, 1, 4), QDate(2027, 1, 4),
                          QDate(2027, 2, 12),  QDate(2027, 2, 12),  QDate(2027, 2, 28), QDate(2027, 2, 28)};
    for (int i = 0; i < 8; ++i) {
        const TimerProgram &p = session.document()->program(10 + i);
        EXPECT_EQ(QDate(p.GetYear(), p.GetMonth(), p.GetDay()), days[i]) << i;
        // Within each group of four, the two on the earlier date carry code 10 and the two on the
        // later date code 9.
        EXPECT_EQ(p.ActionCode[0], i % 4 < 2 ? 10 : 9) << i;
    }
    EXPECT_EQ(session.undoStack()->count(), steps + 1);
    // The undo caption names the command, and one undo removes all eight programs.
    EXPECT_EQ(session.undoCaption(), QStringLiteral("&Undo Holiday Periods"));
    session.undoStack()->undo();
    EXPECT_EQ(session.document()->programs(), before);
}

TEST_F(HolidayCalendarTest, TooFewNumbersOrABrokenFileCreateNothing)
{
    // 248 bells leave 7 of the numbers free, and every bell rings in all three periods.
    startWith(bells(248));
    prompts.files.push_back(schoolYear());
    prompts.dialogs.push_back([](QDialog *d) {
        auto *dialog = qobject_cast<HolidayCalendarDialog *>(d);
        if (!dialog)
            return int(QDialog::Rejected);
        // 248 bells to silence: 42 programs a side, three periods.
        EXPECT_EQ(dialog->numbers()->text(),
                  QStringLiteral("252 free program numbers are needed, only 7 are left: nothing was created."));
        EXPECT_FALSE(dialog->okButton()->isEnabled());
        return int(QDialog::Accepted); // as if OK had been pressed anyway
    });
    // The command must refuse on its own and warn with the dialog's text.
    commands.calendarAction()->trigger();
    EXPECT_EQ(prompts.log.last(),
              QStringLiteral("warn: 252 free program numbers are needed, only 7 are left: nothing was created."));

    // An event without DTSTART; the file is refused before any dialog, as no second dialog answer
    // is queued.
    const QString broken = writeCalendar("BEGIN:VEVENT\r\nUID:1\r\nSUMMARY:Nowhere\r\nEND:VEVENT\r\n");
    prompts.files.push_back(broken);
    commands.calendarAction()->trigger();
    EXPECT_EQ(prompts.log.last(), QStringLiteral("warn: '%1': the event 'Nowhere' has no valid start: nothing was "
                                                 "created.").arg(broken));
    // Both file answers and the one dialog were used; neither run changed the programs or the undo
    // stack.
    prompts.expectAllUsed();
    EXPECT_EQ(session.document()->programs(), before);
    EXPECT_EQ(session.undoStack()->count(), steps);
}

TEST_F(HolidayCalendarTest, AProgramLeftOnThatWouldSwitchASilencedOneBackIsOfferedToo)
{
    // 07:30 the caretaker switches the hourly chime on, 17:30 off.
    ProgramList school = bells(2);
    // Program 001 at 07:30 with one action, code 9 on program 3.
    school[0].SetHour(7);
    school[0].SetMinute(30);
    school[0].Title = "Caretaker in";
    school[0].ActionCount = 1;
    school[0].ActionCode[0] = 9;
    school[0].ActionParam[0] = 3;
    // Program 002 at 17:30 with one action, code 10 on program 3.
    school[1].SetHour(17);
    school[1].SetMinute(30);
    school[1].ActionCount = 1;
    school[1].ActionCode[0] = 10;
    school[1].ActionParam[0] = 3;
    // Program 3 is the chime, inactive and in mode 3; it is the only one checked in the dialog.
    TimerProgram chime;
    chime.Number = 3;
    chime.TimerMode = 3;
    chime.Active = 0;
    school.append(chime);
    startWith(school);

    // The same period is created twice on a growing document, first answering No, then Yes; first
    // is taken each round so the checks look only at that round's programs.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        prompts.dialogs.push_back([](QDialog *d) {
            auto *dialog = qobject_cast<HolidayDialog *>(d);
            if (!dialog)
                return int(QDialog::Rejected);
            dialog->firstDay()->setDate(QDate(2026, 12, 21));
            dialog->lastDay()->setDate(QDate(2027, 1, 3));
            // Only program 3 is checked, so with No only the chime is silenced.
            CheckPrograms(dialog->programList(), {3});
            return int(QDialog::Accepted);
        });
        // The answer to the question the command asks after the dialog.
        prompts.yesNo.push_back(yes);
        const int first = session.document()->count();
        commands.holidayAction()->trigger();
        EXPECT_EQ(prompts.log.last(),
                  QStringLiteral("ask: These programs stay on and would activate silenced programs again during the "
                                 "period: 001 Caretaker in.\n\nSilence them too? (No: create the period as it is.)"));
        // No: the chime alone, and only the caretaker brings it back. Yes: the
        // caretaker too, and he alone comes back (the chime is off at midnight).
        ASSERT_EQ(session.document()->count(), first + (yes ? 2 : 1));
        const TimerProgram &off = session.document()->program(first);
        EXPECT_EQ(off.ActionCount, yes ? 2 : 1);
        // With Yes the off program holds two actions, the first naming 001, and the on program
        // restores only 001.
        EXPECT_EQ(off.ActionParam[0], yes ? 1 : 3);
        if (yes) {
            const TimerProgram &on = session.document()->program(first + 1);
            EXPECT_EQ(on.ActionCount, 1);
            EXPECT_EQ(on.ActionParam[0], 1);
        }
    }
    // Both dialogs and both answers must have been consumed.
    prompts.expectAllUsed();
}

} // namespace
} // namespace horalis
