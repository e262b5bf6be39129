// The schedule checks in the editor: the findings window follows the document
// and leads to a program; the strips mark programs with an error; Transmit and
// Export ask before a schedule with errors leaves the editor.

#include "MainWindowFixture.h"

#include "link/PlayerSimulator.h"
#include "model/DateTime.h"
#include "schedule/CheckTexts.h"
#include "storage/ScheduleFile.h"
#include "ui/main/ColumnMenu.h"
#include "ui/main/EditorPanel.h"
#include "ui/main/FrameContent.h"
#include "ui/main/ProgramListModel.h"
#include "ui/schedule/FindingsWindow.h"
#include "ui/schedule/ScheduleFindings.h"

#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>
#include <QTreeWidget>

namespace horalis {

namespace {

// Reads each finding as its number column, a space and its message, the form the expected texts
// below take.
QStringList rowsOf(const QTreeWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << list->topLevelItem(i)->text(0) + QLatin1Char(' ') + list->topLevelItem(i)->text(1);
    return rows;
}

// The error that both strips numbered 001 share when two programs carry that number.
const QString kDuplicate1 =
    QStringLiteral("001 2 programs carry number 001: only the last one in the list reaches the player.");

} // namespace

// Adds to the main-window fixture a clock fixed for the whole test, plus helpers that build
// programs without findings, open the findings window and read a strip's error mark.
class ScheduleChecksWindowTest : public MainWindowTest {
protected:
    // New programs are dated "now": fix it, so no date has passed.
    ScopedClock clock{EncodeDate(2026, 12, 7) + EncodeTime(9, 30, 0, 0)};

    // Every day, each at its own minute, so that the checks find nothing.
    void addQuietPrograms(int count)
    {
        // The loop runs over every program in the document, not just the new ones. It sets each to
        // fire every day at a minute equal to its row (0, 1, 2...), so no two fire together.
        addPrograms(count);
        for (int row = 0; row < doc().count(); ++row)
            doc().modifyProgram(row, [row](TimerProgram &p) {
                p.TimerMode = 1;
                p.SetMinute(row);
            });
    }

    FindingsWindow &openFindings()
    {
        // The window is looked up after the trigger, and it must already be open.
        action("CheckSchedule1")->trigger();
        FindingsWindow *w = window->editCommands()->findingsWindow();
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(w && w->isVisible());
        return *w;
    }

    bool marked(int row) const
    {
        const QModelIndex index = window->programListModel()->index(row);
        // The mark is the scheduleError flag of the strip's FrameContent, read through the model
        // as the list reads it.
        return index.data(ProgramListModel::FrameContentRole).value<FrameContent>().scheduleError;
    }

    // What the screen shows of `w` (its backing store) is what it draws now.
    static bool screenIsUpToDate(QWidget &w)
    {
        // The wait lets pending paints reach the screen. Both images are turned into RGB32 so that
        // only pixels, not formats, are compared.
        QTest::qWait(50);
        const QImage onScreen = QGuiApplication::primaryScreen()->grabWindow(w.winId()).toImage();
        return onScreen.convertToFormat(QImage::Format_RGB32) == w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(ScheduleChecksWindowTest, FindingsWindowAndStripMarksFollowTheDocument)
{
    start();
    addQuietPrograms(3);
    EXPECT_EQ(action("CheckSchedule1")->shortcut(), QKeySequence(Qt::Key_F7));
    EXPECT_EQ(action("CheckSchedule1")->text(), QStringLiteral("Check &Schedule"));
    FindingsWindow &findings = openFindings();
    EXPECT_EQ(findings.list()->topLevelItemCount(), 0);
    EXPECT_EQ(findings.summary()->text(), QStringLiteral("No problem found"));

    // Program 2 takes number 1: both strips are marked, the third is not.
    doc().modifyProgram(1, [](TimerProgram &p) { p.Number = 1; });
    // QTRY_COMPARE retries until the window catches up, since the findings may update after the
    // edit returns.
    QTRY_COMPARE(rowsOf(findings.list()), QStringList{kDuplicate1});
    EXPECT_EQ(findings.summary()->text(), QStringLiteral("Errors: 1, warnings: 0"));
    // Both programs numbered 001 are marked, because the error names each of them.
    EXPECT_TRUE(marked(0));
    EXPECT_TRUE(marked(1));
    EXPECT_FALSE(marked(2));

    // A warning joins, ordered by number; it marks no strip.
    doc().modifyProgram(2, [](TimerProgram &p) { p.ActionCount = 0; });
    // ActionCount 0 on program 003 gives a warning, listed by number after the 001 error.
    QTRY_COMPARE(findings.list()->topLevelItemCount(), 2);
    EXPECT_EQ(rowsOf(findings.list()).last(), QStringLiteral("003 No action: the program fires and does nothing."));
    EXPECT_FALSE(marked(2));

    // Deleting the second program 1 clears the error and the marks.
    window->programSelection()->selectProgram(1);
    // The queued yes answers the delete confirmation.
    prompts.yesNo.push_back(true);
    trigger("Delete1");
    // With only one 001 left, the 003 warning alone remains.
    QTRY_COMPARE(findings.list()->topLevelItemCount(), 1);
    EXPECT_FALSE(marked(0));
    EXPECT_EQ(findings.summary()->text(), QStringLiteral("Errors: 0, warnings: 1"));

    // The window speaks the interface language.
    trigger("French1");
    // The title, the findings and the action text all follow the switch without the window being
    // reopened.
    EXPECT_EQ(findings.windowTitle(), QStringLiteral("Vérification du planning"));
    EXPECT_EQ(rowsOf(findings.list()),
              QStringList{QStringLiteral("003 Aucune action : le programme se déclenche et ne fait rien.")});
    EXPECT_EQ(action("CheckSchedule1")->text(), QStringLiteral("&Vérifier le planning"));
}

TEST_F(ScheduleChecksWindowTest, TheWindowShowsTheFindingsOfEachEditUndoAndRedo)
{
    start();
    addQuietPrograms(4);
    // 001 twice, the second without actions; 003 and 004 go to each other.
    doc().modifyProgram(1, [](TimerProgram &p) { p.Number = 1; p.ActionCount = 0; });
    // Code 8 is Go To, with the target's number as its parameter: 003 goes to 004 and 004 goes to
    // 003.
    doc().modifyProgram(2, [](TimerProgram &p) { p.ActionCode[0] = 8; p.ActionParam[0] = 4; });
    doc().modifyProgram(3, [](TimerProgram &p) { p.ActionCode[0] = 8; p.ActionParam[0] = 3; });
    const QString noAction = QStringLiteral("001 No action: the program fires and does nothing.");
    const QString loop = QStringLiteral("003 The Go To actions of programs 003, 004 lead round in a loop that never ends.");
    FindingsWindow &findings = openFindings();
    QTreeWidget *list = findings.list();
    QTRY_COMPARE(rowsOf(list), (QStringList{kDuplicate1, noAction, loop}));
    // The finding chosen, with the focus in the list, is the one that goes.
    const auto chooseTheDuplicate = [&] {
        findings.activateWindow();
        // The click makes the duplicate the current item, so the edit that removes it must also
        // drop the row that holds the focus.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
        ASSERT_EQ(list->currentItem(), list->topLevelItem(0));
        // As a user's next step comes, after the click has been drawn.
        QTest::qWait(50);
    };
    chooseTheDuplicate();

    window->programSelection()->selectProgram(0);
    // The queued handler picks the entry tagged 9 in the column menu that the click on Panel2
    // opens. This renumbers the program at row 0 to 9 and ends the duplicate.
    prompts.menus.push_back([](QMenu *menu) { return static_cast<ColumnMenu *>(menu)->entryByTag(9); });
    QTest::mouseClick(window->findChild<QLabel *>(QStringLiteral("Panel2")), Qt::LeftButton);
    ASSERT_EQ(doc().program(0).Number, 9);
    QTRY_COMPARE(rowsOf(list), (QStringList{noAction, loop}));
    EXPECT_EQ(findings.summary()->text(), QStringLiteral("Errors: 1, warnings: 1"));
    // The grab compares the screen with a fresh render, so a stale row of the removed finding
    // would show up as a mismatch.
    EXPECT_TRUE(screenIsUpToDate(findings)) << "no finding of before is left on screen";

    // Undo brings back the two programs numbered 001 and their error; redo takes them away again,
    // each time with the focus first put on the duplicate.
    trigger("Undo1");
    QTRY_COMPARE(rowsOf(list), (QStringList{kDuplicate1, noAction, loop}));
    EXPECT_TRUE(screenIsUpToDate(findings));
    chooseTheDuplicate();
    trigger("Redo1");
    QTRY_COMPARE(rowsOf(list), (QStringList{noAction, loop}));
    EXPECT_EQ(findings.summary()->text(), QStringLiteral("Errors: 1, warnings: 1"));
    EXPECT_TRUE(screenIsUpToDate(findings));

    // The strips and the window read one run of the checks.
    EXPECT_EQ(doc().findChildren<ScheduleFindings *>().size(), 1);
    EXPECT_TRUE(findings.findChildren<ScheduleFindings *>().isEmpty());
    EXPECT_TRUE(window->programListModel()->findChildren<ScheduleFindings *>().isEmpty());
}

TEST_F(ScheduleChecksWindowTest, EveryProgramOfAGoToLoopIsMarked)
{
    start();
    addQuietPrograms(5);
    // 002 -> 003 -> 005 -> 002, entered from 001; 004 stays out.
    for (const auto &[row, target] : {std::pair{0, 2}, {1, 3}, {2, 5}, {4, 2}})
        doc().modifyProgram(row, [target](TimerProgram &p) {
            p.ActionCode[0] = 8;
            p.ActionParam[0] = quint8(target);
        });
    FindingsWindow &findings = openFindings();
    QTRY_COMPARE(findings.list()->topLevelItemCount(), 1);
    // The loop is reported once, under its lowest number 002, and lists its members in order.
    EXPECT_EQ(rowsOf(findings.list()).first(),
              QStringLiteral("002 The Go To actions of programs 002, 003, 005 lead round in a loop that never ends."));
    // Only the loop's members are marked: 001 leads into the loop but is not part of it.
    EXPECT_EQ((QList<bool>{marked(0), marked(1), marked(2), marked(3), marked(4)}),
              (QList<bool>{false, true, true, false, true}));

    // Broken at 003, the loop takes every mark with it.
    doc().modifyProgram(2, [](TimerProgram &p) { p.ActionCode[0] = 3; });
    QTRY_COMPARE(findings.list()->topLevelItemCount(), 0);
    for (int row = 0; row < 5; ++row)
        EXPECT_FALSE(marked(row)) << row;
}

TEST_F(ScheduleChecksWindowTest, AnUnknownTransportCommandReadsAlikeInListAndPanelAndIsWarnedAbout)
{
    start();
    addQuietPrograms(1);
    // The second action is code 3 with parameter 254, a value no menu offers.
    doc().modifyProgram(0, [](TimerProgram &p) {
        p.ActionCount = 2;
        p.ActionCode[1] = 3;
        p.ActionParam[1] = 254;
    });
    window->programSelection()->selectProgram(0);
    const FrameContent strip =
        window->programListModel()->index(0).data(ProgramListModel::FrameContentRole).value<FrameContent>();
    EXPECT_EQ(strip.actions[1], QStringLiteral("---"));
    // The button of the second action row in the panel keeps the raw parameter in brackets after
    // "---".
    auto *row2 = window->findChild<QToolButton *>(QStringLiteral("SpeedButton13"));
    ASSERT_NE(row2, nullptr);
    EXPECT_EQ(row2->text(), QStringLiteral("Command : --- (254)"));

    FindingsWindow &findings = openFindings();
    QTRY_COMPARE(rowsOf(findings.list()),
                 QStringList{QStringLiteral("001 Action 2 has parameter 254, which no menu offers: what the player "
                                            "does with it is unknown.")});
    EXPECT_FALSE(marked(0)) << "a warning marks no strip";

    trigger("Deutsch1");
    EXPECT_EQ(row2->text(), QStringLiteral("Befehl : --- (254)"));
    // The strip text read before the switch equals one read after it, so the strip's "---" does
    // not change with the language.
    EXPECT_EQ(strip.actions[1], window->programListModel()->index(0).data(ProgramListModel::FrameContentRole)
                                    .value<FrameContent>().actions[1]);
}

TEST_F(ScheduleChecksWindowTest, LongFindingsCarryTheirWholeTextAsATooltip)
{
    start();
    addQuietPrograms(1);
    // Year 2100 gives a finding whose message is longer than the column; the tooltip repeats the
    // whole text.
    doc().modifyProgram(0, [](TimerProgram &p) { p.SetYear(2100); });
    trigger("Deutsch1");
    FindingsWindow &findings = openFindings();
    QTRY_COMPARE(findings.list()->topLevelItemCount(), 1);
    const QTreeWidgetItem *item = findings.list()->topLevelItem(0);
    EXPECT_EQ(item->toolTip(1), item->text(1));
    EXPECT_TRUE(item->text(1).startsWith(QStringLiteral("Das Jahr 2100")));

    // At the smallest size the message wraps onto more lines rather than lose its end.
    findings.resize(findings.minimumSize());
    QTest::qWait(50);
    // The language change Qt's translator posts may have filled the list again meanwhile.
    ASSERT_EQ(findings.list()->topLevelItemCount(), 1);
    item = findings.list()->topLevelItem(0);
    const QFontMetrics metrics(findings.list()->font());
    const int width = findings.list()->header()->sectionSize(1);
    ASSERT_GT(metrics.horizontalAdvance(item->text(1)), width);
    const QRect rect = findings.list()->visualItemRect(item);
    // A height of 1<<20 measures the wrapped text with no height limit, at the column width less 8
    // pixels.
    EXPECT_GE(rect.height(),
              metrics.boundingRect(QRect(0, 0, width - 8, 1 << 20), Qt::TextWordWrap, item->text(1)).height());
}

TEST_F(ScheduleChecksWindowTest, DoubleClickOrEnterSelectsTheProgram)
{
    start();
    addQuietPrograms(4);
    // 003 switched off and 004 without actions give two findings, listed 003 and then 004.
    doc().modifyProgram(2, [](TimerProgram &p) { p.OnOff = 0; });
    doc().modifyProgram(3, [](TimerProgram &p) { p.ActionCount = 0; });
    window->programSelection()->selectProgram(0);
    FindingsWindow &findings = openFindings();
    QTreeWidget *list = findings.list();
    QTRY_COMPARE(list->topLevelItemCount(), 2);

    const QRect second = list->visualItemRect(list->topLevelItem(1));
    ASSERT_TRUE(second.isValid());
    // A double-click comes after the press of its first click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(window->session()->current(), 0) << "one click only chooses the finding";
    // The double-click on the second finding selects program 004, at row 3, in both the session
    // and the editor panel.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(window->session()->current(), 3);
    EXPECT_EQ(window->editorPanel()->currentRow(), 3);

    list->setCurrentItem(list->topLevelItem(0));
    // Enter on the first finding selects program 003, at row 2.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(window->session()->current(), 2);
}

TEST_F(ScheduleChecksWindowTest, TransmitWithAnErrorAsksAndNoSendsNothing)
{
    PlayerSimulator player;
    QString error;
    ASSERT_TRUE(player.start(&error)) << error.toStdString();
    start();
    addQuietPrograms(2);
    doc().modifyProgram(0, [](TimerProgram &p) {
        // The Go To names program 040, which is absent from this two-program project, so it is an
        // error.
        p.ActionCode[0] = 8;
        p.ActionParam[0] = 40;
    });
    // The queued handler points the RS232 options dialog at the simulator's port; a dialog without
    // PortEdit is rejected.
    prompts.dialogs.push_back([&player](QDialog *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("PortEdit"));
        if (!edit)
            return int(QDialog::Rejected);
        edit->setText(player.portPath());
        return int(QDialog::Accepted);
    });
    trigger("RS2321");
    ASSERT_EQ(window->optionsCommands()->portName(), player.portPath());
    // Clearing the log drops the entries of the options dialog, so only the commands below are
    // compared.
    prompts.log.clear();

    const QString question =
        QStringLiteral("ask, default no: The schedule has errors (1):\n\n"
                       "001 : Action 1 names program 040, which is not in the project.\n\nGo on anyway?");
    prompts.yesNo.push_back(false);
    // No to the error question ends Transmit before its own question, so nothing reaches the
    // player.
    trigger("Transmit1");
    EXPECT_EQ(prompts.log, QStringList{question}) << "No ends it: no transmit question, no transfer";
    EXPECT_TRUE(player.received().isEmpty());

    // Export: No writes nothing and does not even ask for the directory.
    prompts.log.clear();
    prompts.yesNo.push_back(false);
    trigger("Export1");
    EXPECT_EQ(prompts.log, QStringList{question});
    EXPECT_FALSE(QFile::exists(ScheduleFilePath(dir.path())));

    // Yes goes on to the usual transmit question.
    prompts.log.clear();
    // Two answers are queued: yes to the error question, then no to the usual transmit question.
    prompts.yesNo.push_back(true);
    prompts.yesNo.push_back(false);
    trigger("Transmit1");
    EXPECT_EQ(prompts.log, (QStringList{question, QStringLiteral("ask: ") + Tr(text::Message::AskTransmit)}));
    EXPECT_TRUE(player.received().isEmpty());

    // Without errors, nothing changes: only the usual question.
    doc().modifyProgram(0, [](TimerProgram &p) { p.ActionCode[0] = 3; });
    prompts.log.clear();
    prompts.yesNo.push_back(false);
    trigger("Transmit1");
    EXPECT_EQ(prompts.log, QStringList{QStringLiteral("ask: ") + Tr(text::Message::AskTransmit)});
}

TEST_F(ScheduleChecksWindowTest, ValuesTheBlockCannotCarryAreRefusedWithoutAQuestion)
{
    start();
    addQuietPrograms(3);
    // A weekday of 17 and a year of 2100 are values the block cannot carry. Both commands
    // therefore refuse with one error that lists them and ask nothing, even though 002 also has a
    // mode-9 error.
    doc().modifyProgram(0, [](TimerProgram &p) { p.WeekDay = 17; });
    doc().modifyProgram(2, [](TimerProgram &p) { p.SetYear(2100); });
    // An ordinary error as well: it is not asked about, the refusal comes first.
    doc().modifyProgram(1, [](TimerProgram &p) { p.TimerMode = 9; });
    const QString refusal = QStringLiteral(
        "error: The player cannot take these programs as they are; nothing was sent or written:\n\n"
        "001 : The day of the week is 17: the player holds only 0 to 15 and would run something other than this "
        "program.\n"
        "003 : The year 2100 is not between 2000 and 2099: the player keeps only two digits and would read another "
        "date.\n");
    for (const char *command : {"Transmit1", "Export1"}) {
        SCOPED_TRACE(command);
        prompts.log.clear();
        trigger(command);
        EXPECT_EQ(prompts.log, QStringList{refusal}) << "no question, no directory, no port";
    }
    // Export has not written a schedule file either.
    EXPECT_FALSE(QFile::exists(ScheduleFilePath(dir.path())));
}

TEST_F(ScheduleChecksWindowTest, TheQuestionListsTheFirstFiveErrors)
{
    start();
    addQuietPrograms(7);
    // Each of the seven programs gets the unknown timer mode 9, so each gives an error.
    for (int row = 0; row < 7; ++row)
        doc().modifyProgram(row, [](TimerProgram &p) { p.TimerMode = 9; });
    prompts.yesNo.push_back(false);
    trigger("Export1");
    ASSERT_EQ(prompts.log.size(), 1);
    const QString asked = prompts.log.first();
    EXPECT_TRUE(asked.startsWith(QLatin1String("ask, default no: The schedule has errors (7):"))) << asked.toStdString();
    // The question lists the errors 001 to 005 and counts the remaining two as "… and 2 more".
    EXPECT_TRUE(asked.contains(QLatin1String("005 : Timer mode 9 is unknown")));
    EXPECT_FALSE(asked.contains(QLatin1String("006 :")));
    EXPECT_TRUE(asked.contains(QStringLiteral("… and 2 more")));
}

} // namespace horalis
