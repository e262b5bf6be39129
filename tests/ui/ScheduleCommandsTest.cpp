// File > Print Schedule / Export Schedule as PDF and Edit > Holiday Period,
// driven as a user drives them.

#include "MainWindowFixture.h"

#include "document/ProjectSession.h"
#include "ui/print/WeekDialog.h"
#include "ui/schedule/HolidayCommands.h"
#include "ui/schedule/HolidayDialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTimeEdit>
#include <QUndoStack>

namespace horalis {
namespace {

class ScheduleCommandsTest : public MainWindowTest {
protected:
    // Daily bells 1..5 at 08:00..12:00, an inactive daily 6, a weekly 9
    // (Saturdays), a dated 8 long after the holidays; 7 is free.
    void startSchool(int extra = 0)
    {
        ProjectData data = project(8, [](int i, TOrvikProg &p) {
            p.TimerMode = 1;
            p.SetHour(8 + i % 5);
            p.SetMinute(0);
            p.Active = i == 5 ? 0 : 1;
            if (i == 6) {
                p.Number = 9;
                p.TimerMode = 2;
                p.WeekDay = 6;
            }
            if (i == 7) {
                p.TimerMode = 0;
                p.SetDate(EncodeDate(2027, 6, 1));
            }
        });
        for (int i = 0; i < extra; ++i) {
            TOrvikProg p;
            p.Number = quint8(10 + i);
            p.TimerMode = 1;
            data.Programs.append(p);
        }
        writeSettings(writeProject("school.prg", data));
        start();
    }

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

    static QStringList checked(const HolidayDialog &dialog)
    {
        QStringList out;
        for (int i = 0; i < dialog.programList()->count(); ++i)
            if (dialog.programList()->item(i)->checkState() == Qt::Checked)
                out << dialog.programList()->item(i)->text().left(3);
        return out;
    }
};

TEST_F(ScheduleCommandsTest, MenuItemsSitInFileAndEditAndSpeakTheLanguage)
{
    start();
    QMenu *file = window->findChild<QMenu *>(QStringLiteral("File1"));
    QMenu *edit = window->findChild<QMenu *>(QStringLiteral("Edit1"));
    ASSERT_TRUE(file && edit);
    const QList<QAction *> items = file->actions();
    const qsizetype print = items.indexOf(action("PrintSchedule1"));
    EXPECT_GE(print, 0);
    EXPECT_EQ(items.indexOf(action("ExportSchedulePdf1")), print + 1);
    EXPECT_LT(print, items.indexOf(action("Exit1")));
    EXPECT_TRUE(edit->actions().contains(action("HolidayPeriod1")));
    EXPECT_EQ(action("PrintSchedule1")->text(), QStringLiteral("Print Schedule..."));

    window->French1Click();
    emit file->aboutToShow();
    emit edit->aboutToShow();
    EXPECT_EQ(action("PrintSchedule1")->text(), QStringLiteral("Imprimer l'horaire..."));
    EXPECT_EQ(action("ExportSchedulePdf1")->text(), QStringLiteral("Exporter l'horaire en PDF..."));
    EXPECT_EQ(action("HolidayPeriod1")->text(), QString::fromUtf8("Période de vacances..."));
}

TEST_F(ScheduleCommandsTest, ExportPdfWritesTheChosenWeekOrReportsWhyNot)
{
    startSchool();
    const QString pdf = path("school.pdf");
    prompts.dialogs.push_back(week(QDate(2026, 12, 16)));
    prompts.files.push_back(pdf);
    trigger("ExportSchedulePdf1");
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    for (int n = 1; n <= 8; ++n)
        EXPECT_TRUE(out.contains(QStringLiteral("Program %1").arg(n))) << n;
    EXPECT_TRUE(out.contains(QStringLiteral("Saturday")));

    // Cancelled at the week: no file question. A folder that does not exist: the error box.
    prompts.dialogs.push_back([](QDialog *) { return int(QDialog::Rejected); });
    trigger("ExportSchedulePdf1");
    prompts.dialogs.push_back(week(QDate(2026, 12, 16)));
    prompts.files.push_back(path("missing/school.pdf"));
    trigger("ExportSchedulePdf1");
    ASSERT_FALSE(prompts.log.isEmpty());
    EXPECT_TRUE(prompts.log.last().startsWith(QStringLiteral("error: The file "))) << prompts.log.last().toStdString();
    EXPECT_FALSE(QFile::exists(path("missing/school.pdf")));
    EXPECT_EQ(prompts.log.count(QStringLiteral("save")), 2);
}

TEST_F(ScheduleCommandsTest, PrintAsksTheWeekThenPrintsThroughThePrintDialog)
{
    startSchool();
    prompts.dialogs.push_back(week(QDate(2026, 12, 16)));
    prompts.dialogs.push_back([](QDialog *) { return int(QDialog::Rejected); });
    trigger("PrintSchedule1");
    EXPECT_EQ(prompts.log, (QStringList{QStringLiteral("dialog: PrintWeekDialog"), QStringLiteral("dialog: PrintDialog")}));

    // The printer of the dialog, sent to a file as a user may choose: the same pages.
    const QString out = path("printed.pdf");
    prompts.dialogs.push_back(week(QDate(2026, 12, 16)));
    prompts.dialogs.push_back([&out](QDialog *d) {
        auto *dialog = qobject_cast<QPrintDialog *>(d);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return int(QDialog::Rejected);
        EXPECT_EQ(dialog->printer()->pageLayout().orientation(), QPageLayout::Portrait);
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(out);
        return int(QDialog::Accepted);
    });
    trigger("PrintSchedule1");
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), out, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("Program 8")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Week from")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Page 3 of 3"))) << printed.toStdString();
}

TEST_F(ScheduleCommandsTest, HolidayDialogPrechecksWhatWouldFireAndAddsTheProgramsAsPlanned)
{
    startSchool();
    const int before = doc().count();
    prompts.dialogs.push_back([this](QDialog *d) {
        auto *dialog = qobject_cast<HolidayDialog *>(d);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->firstDay()->setDate(QDate(2026, 12, 20));
        dialog->lastDay()->setDate(QDate(2027, 1, 3));
        // Active programs that ring within the period; not the inactive 6, not the dated 8.
        EXPECT_EQ(checked(*dialog), (QStringList{QStringLiteral("001"), QStringLiteral("002"), QStringLiteral("003"),
                                                 QStringLiteral("004"), QStringLiteral("005"), QStringLiteral("009")}));
        dialog->programList()->item(0)->setCheckState(Qt::Unchecked); // 001 keeps ringing
        dialog->switchTime()->setTime(QTime(6, 30));
        dialog->colorGroup()->setCurrentIndex(12);
        EXPECT_EQ(dialog->summary()->text(),
                  QStringLiteral("1 program on 20/12/2026 deactivates 5 programs; 1 program on 04/01/2027 activates them again."));
        EXPECT_TRUE(dialog->okButton()->isEnabled());
        return int(QDialog::Accepted);
    });
    trigger("HolidayPeriod1");

    ASSERT_EQ(doc().count(), before + 2);
    const TOrvikProg &off = doc().program(before);
    const TOrvikProg &on = doc().program(before + 1);
    EXPECT_EQ(off.Number, 7); // the lowest free numbers: 7, then 10
    EXPECT_EQ(on.Number, 10);
    EXPECT_EQ(off.Title, QByteArray("Holidays 20/12\x96" "03/01: off 1/1"));
    EXPECT_EQ(on.Title, QByteArray("Holidays 20/12\x96" "03/01: on 1/1"));
    EXPECT_EQ(off.ActionCount, 5);
    EXPECT_EQ(off.ActionParam[0], 2);
    EXPECT_EQ(off.ActionParam[4], 9);
    EXPECT_EQ(on.GetDay(), 4);
    EXPECT_EQ(on.GetHour(), 6);
    EXPECT_EQ(on.GetMinute(), 30);
    EXPECT_EQ(off.Color, PaletteColor(13));
    EXPECT_EQ(window->CurrentFrame(), before);
    EXPECT_TRUE(window->IsModified());
}

TEST_F(ScheduleCommandsTest, HolidayWithTooFewNumbersIsRefusedAndCreatesNothing)
{
    startSchool(244); // 252 programs: three numbers left, 84 needed to silence them all
    const ProgramList before = doc().programs();
    prompts.dialogs.push_back([](QDialog *d) {
        auto *dialog = qobject_cast<HolidayDialog *>(d);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->firstDay()->setDate(QDate(2026, 12, 20));
        dialog->lastDay()->setDate(QDate(2027, 1, 3));
        dialog->findChild<QPushButton *>(QStringLiteral("HolidayCheckAll"))->click();
        EXPECT_EQ(dialog->summary()->text(),
                  QStringLiteral("84 free program numbers are needed, only 3 are left: nothing was created."));
        EXPECT_FALSE(dialog->okButton()->isEnabled());
        return int(QDialog::Accepted); // as if OK had been pressed anyway
    });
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
    ProjectSession session;
    ProgramList bells;
    for (int i = 0; i < 10; ++i) {
        TOrvikProg p;
        p.Number = quint8(i + 1);
        p.TimerMode = 1;
        p.SetHour(8 + i);
        p.SetMinute(0);
        bells.append(p);
    }
    ASSERT_TRUE(session.receive(bells).ok());
    const ProgramList before = session.document()->programs();
    const int steps = session.undoStack()->count();

    ScriptedPrompts prompts;
    QMainWindow window;
    QMenu edit;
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
    prompts.expectAllUsed();

    ASSERT_EQ(session.document()->count(), 14); // 10 silenced: two off, two on
    EXPECT_EQ(session.undoStack()->count(), steps + 1);
    session.undoStack()->undo();
    EXPECT_EQ(session.document()->programs(), before);
}

} // namespace horalis
