// Several programs at once through the window: the extended selection by
// mouse and keyboard, each bulk command from its menu with its dialog, one
// undo step each, and the CSV export and import with its preview.

#include "MainWindowFixture.h"

#include "document/BulkTexts.h"
#include "storage/ProgramTable.h"
#include "ui/main/EditCommands.h"
#include "ui/bulk/BulkEditCommands.h"
#include "ui/bulk/CopyToDaysDialog.h"
#include "ui/bulk/CsvImportDialog.h"
#include "ui/bulk/SeriesDialog.h"
#include "ui/bulk/ShiftDialog.h"
#include "ui/main/FrameContent.h"
#include "ui/main/ProgramListView.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QUndoStack>

namespace horalis {
namespace {

class BulkCommandsTest : public MainWindowTest {
protected:
    // Five daily programs 1..5 at 08:00..08:04, the first current.
    void SetUp() override
    {
        // The index i sets each program's minute, so the programs fire at 08:00 to 08:04.
        const QString file = writeProject("five.prg", project(5, [](int i, TimerProgram &p) {
                                              p.TimerMode = 1;
                                              p.Time = EncodeTime(8, i, 0, 0);
                                              p.Date = EncodeDate(2026, 3, 2);
                                          }));
        writeSettings(file);
        start();
        // Asserting in SetUp ends the test at once if the project failed to load.
        ASSERT_EQ(doc().count(), 5);
    }

    ProgramListView *list() const { return window->programListView(); }
    void click(int row, Qt::KeyboardModifiers modifiers = {})
    {
        // The y position is the middle of the given row's strip, since strips are frame::kHeight
        // tall. The x position 200 falls inside the strip.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, modifiers,
                          QPoint(200, row * frame::kHeight + frame::kHeight / 2));
    }
    QList<int> selected() const { return list()->selectedRows(); }
    // The Undo caption names the last command on the stack, which the tests use to check each
    // command's step.
    QString undoText() const { return action("Undo1")->text(); }
    // Undo and Redo through the menu: one step each way.
    void expectOneStep(const ProgramList &before)
    {
        // The command under test must be the last one done. This leaves the document as the
        // command left it, after one undo and one redo.
        const ProgramList after = doc().programs();
        trigger("Undo1");
        EXPECT_TRUE(doc().programs() == before);
        trigger("Redo1");
        EXPECT_TRUE(doc().programs() == after);
    }
};

} // namespace

TEST_F(BulkCommandsTest, SelectingWithMouseAndKeyboard)
{
    click(1);
    EXPECT_EQ(selected(), QList<int>({1}));
    click(3, Qt::ControlModifier);
    EXPECT_EQ(selected(), QList<int>({1, 3}));
    // A Ctrl-click also makes the clicked row current.
    EXPECT_EQ(window->session()->current(), 3); // the one clicked is the one in the panel
    click(1, Qt::ControlModifier);        // Ctrl on a selected strip takes it out
    EXPECT_EQ(selected(), QList<int>({3}));
    click(4, Qt::ShiftModifier);
    EXPECT_EQ(selected(), QList<int>({3, 4}));
    // The Shift range starts from row 3, where the Ctrl-click left the anchor, not from row 4. So
    // rows 0 to 3 are selected.
    click(0, Qt::ShiftModifier); // the anchor stays where Ctrl put it
    EXPECT_EQ(selected(), QList<int>({0, 1, 2, 3}));
    EXPECT_EQ(window->session()->current(), 0);

    // A plain click or arrow selects one again.
    click(2);
    EXPECT_EQ(selected(), QList<int>({2}));
    list()->setFocus();
    // Each Shift+Down extends the range from row 2 by one, and the current row follows, ending at
    // 4.
    QTest::keyClick(list(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(list(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(selected(), QList<int>({2, 3, 4}));
    EXPECT_EQ(window->session()->current(), 4);
    QTest::keyClick(list(), Qt::Key_Up);
    EXPECT_EQ(selected(), QList<int>({3}));

    trigger("SelectAllPrograms");
    EXPECT_EQ(selected(), QList<int>({0, 1, 2, 3, 4}));
    // Selecting all keeps the current row where the Up arrow left it.
    EXPECT_EQ(window->session()->current(), 3);
}

TEST_F(BulkCommandsTest, DeleteCutPasteAndMoveWorkOnTheSelection)
{
    click(1);
    // Rows 1 to 3 hold programs 2, 3 and 4. The queued yes answers the confirmation.
    click(3, Qt::ShiftModifier);
    const ProgramList before = doc().programs();
    prompts.yesNo.push_back(true);
    trigger("Delete1");
    EXPECT_EQ(prompts.log.last(), QStringLiteral("ask: Delete the 3 selected programs?"));
    EXPECT_EQ(numbers(), QList<int>({1, 5}));
    EXPECT_EQ(undoText(), QStringLiteral("&Undo Delete 3 Programs"));
    expectOneStep(before);
    // expectOneStep left the delete redone, so one more undo brings all five back before the cut.
    trigger("Undo1");

    click(0);
    click(2, Qt::ControlModifier);
    // Cutting programs 1 and 3 leaves 2, 4 and 5. Pasting appends them in their old order and
    // selects them.
    trigger("Couper1");
    EXPECT_EQ(numbers(), QList<int>({2, 4, 5}));
    trigger("Coller1");
    EXPECT_EQ(numbers(), QList<int>({2, 4, 5, 1, 3}));
    EXPECT_EQ(selected(), QList<int>({3, 4})); // the pasted programs stay selected
    EXPECT_EQ(doc().program(4).Title, "Program 3");

    const ProgramList beforeMove = doc().programs();
    // The selected block at rows 3 and 4 moves up one place, and program 5 drops below it.
    trigger("MoveProgramUp1");
    EXPECT_EQ(numbers(), QList<int>({2, 4, 1, 3, 5}));
    EXPECT_EQ(selected(), QList<int>({2, 3}));
    EXPECT_EQ(undoText(), QStringLiteral("&Undo Move 2 Programs Up"));
    expectOneStep(beforeMove);
}

TEST_F(BulkCommandsTest, SelectedProgramsMenuShiftsColoursAndDeactivates)
{
    // The window offers the commands in the Edit menu and in the list's context menu.
    BulkEditCommands *bulk = window->bulkCommands();
    EXPECT_TRUE(list()->actions().contains(bulk->selectedMenu()->menuAction()));
    EXPECT_TRUE(list()->actions().contains(action("Delete1")));

    click(3);
    click(4, Qt::ShiftModifier);
    const ProgramList before = doc().programs();
    // -485 minutes is minus 8 hours 5 minutes. Program 4 at 08:03 goes below midnight by 2 minutes
    // and wraps to 23:58. Program 3, at row 2 and not selected, keeps minute 2.
    prompts.dialogs.push_back([](QDialog *d) {
        static_cast<ShiftDialog *>(d)->minutesBox()->setValue(-485);
        return int(QDialog::Accepted);
    });
    trigger("ShiftSelected");
    EXPECT_EQ(doc().program(3).GetHour(), 23);
    EXPECT_EQ(doc().program(3).GetMinute(), 58);
    EXPECT_EQ(doc().program(2).GetMinute(), 2);
    EXPECT_EQ(undoText(), QStringLiteral("&Undo Shift 2 Programs"));
    expectOneStep(before);

    const ProgramList beforeColour = doc().programs();
    // Both selected programs get colour group 7 from the palette.
    trigger("SelectedColor7");
    EXPECT_EQ(doc().program(4).Color, PaletteColor(7));
    EXPECT_EQ(undoText(), QStringLiteral("&Undo Colour 2 Programs"));
    expectOneStep(beforeColour);

    // Only the selected rows become inactive, and the selection is kept.
    trigger("DeactivateSelected");
    EXPECT_EQ(doc().program(3).Active, 0);
    EXPECT_EQ(doc().program(0).Active, 1);
    EXPECT_EQ(selected(), QList<int>({3, 4}));
}

TEST_F(BulkCommandsTest, CopyToDaysAndSeriesThroughTheirDialogs)
{
    click(0);
    // The working-days button ticks weekdays 1 to 5. Copying program 1 to them adds five programs
    // numbered 6 to 10, and the last one gets weekday 5.
    prompts.dialogs.push_back([](QDialog *d) {
        auto *days = static_cast<CopyToDaysDialog *>(d);
        days->workingDaysButton()->click();
        EXPECT_EQ(days->weekdays(), QList<int>({1, 2, 3, 4, 5}));
        return int(QDialog::Accepted);
    });
    trigger("CopyToDays");
    EXPECT_EQ(numbers(), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(doc().program(9).WeekDay, 5);
    EXPECT_EQ(undoText(), QStringLiteral("&Undo Copy to 5 Days"));

    click(0);
    prompts.dialogs.push_back([](QDialog *d) {
        auto *series = static_cast<SeriesDialog *>(d);
        // From 08:00 up to 16:00 in 55-minute steps gives 08:00, 08:55 and so on up to 15:20,
        // which is 9 times. Numbers 1 to 10 are taken, so the second time takes 012.
        series->setSeries(8 * 60, 16 * 60, 55);
        // The preview shows each time and the number it will take.
        EXPECT_EQ(series->preview()->rowCount(), 9);
        EXPECT_EQ(series->preview()->item(1, 0)->text(), QStringLiteral("08:55"));
        EXPECT_EQ(series->preview()->item(1, 1)->text(), QStringLiteral("012"));
        EXPECT_TRUE(series->okButton()->isEnabled());
        return int(QDialog::Accepted);
    });
    trigger("Series");
    EXPECT_EQ(doc().count(), 19);
    EXPECT_EQ(undoText(), QStringLiteral("&Undo Series of 9 Programs"));
    trigger("Undo1");
    EXPECT_EQ(doc().count(), 10);

    // Too few numbers: the dialog says so and will not take OK.
    for (int i = 0; i < 240; ++i)
        window->editCommands()->newProgram();
    click(0);
    prompts.dialogs.push_back([](QDialog *d) {
        auto *series = static_cast<SeriesDialog *>(d);
        series->setSeries(8 * 60, 9 * 60, 5);
        EXPECT_FALSE(series->okButton()->isEnabled());
        EXPECT_EQ(series->summary()->text(), QStringLiteral("13 copies need as many free numbers; only 5 are left."));
        return int(QDialog::Rejected);
    });
    trigger("Series");
    // The dialog was rejected, so the count stays at 250.
    EXPECT_EQ(doc().count(), 250);
}

TEST_F(BulkCommandsTest, CsvExportAndImportWithPreview)
{
    const QString csv = path("programs.csv");
    // The queued path answers the save dialog, so the export writes to the test's folder.
    prompts.files.push_back(csv);
    trigger("ExportCsv");
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));

    // Imported in place of the project's programs: the same programs again.
    const ProgramList before = doc().programs();
    // Every program is deleted first, so the import's numbers meet no clash.
    trigger("SelectAllPrograms");
    prompts.yesNo.push_back(true);
    trigger("Delete1");
    ASSERT_EQ(doc().count(), 0);
    prompts.files.push_back(csv);
    prompts.dialogs.push_back([](QDialog *d) {
        auto *import = static_cast<CsvImportDialog *>(d);
        EXPECT_EQ(import->preview()->rowCount(), 5);
        EXPECT_TRUE(import->okButton()->isEnabled());
        return int(QDialog::Accepted);
    });
    trigger("ImportCsv");
    // The round trip through CSV must give programs equal in every field that == compares.
    EXPECT_TRUE(doc().programs() == before);
    EXPECT_EQ(undoText(), QStringLiteral("&Undo Import 5 Programs"));

    // Appended, the same numbers clash: every row says so, and nothing changes.
    QByteArray bad = bytes;
    // Minute 62 is not a valid time, so one row fails to parse.
    bad.replace("\"08:02\"", "\"08:62\"");
    const QString badCsv = path("bad.csv");
    QFile out(badCsv);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bad);
    out.close();
    prompts.files.push_back(badCsv);
    prompts.dialogs.push_back([](QDialog *d) {
        auto *import = static_cast<CsvImportDialog *>(d);
        EXPECT_FALSE(import->okButton()->isEnabled());
        EXPECT_TRUE(import->problems().contains(QStringLiteral("row 4: Column \"time\": not a time.")));
        EXPECT_TRUE(import->problems().contains(
            QStringLiteral("row 2: Column \"number\": number already held by another row or program.")));
        import->setReplace(true); // the clash goes, the bad time stays
        EXPECT_EQ(import->problems(), QStringList{QStringLiteral("row 4: Column \"time\": not a time.")});
        EXPECT_FALSE(import->okButton()->isEnabled());
        return int(QDialog::Accepted);
    });
    trigger("ImportCsv");
    // Although the dialog returns Accepted, OK stayed disabled: the programs are unchanged and the
    // Undo caption still names the earlier import.
    EXPECT_TRUE(doc().programs() == before);
    EXPECT_EQ(undoText(), QStringLiteral("&Undo Import 5 Programs"));
}

} // namespace horalis
