// Edit > Undo and Redo through the window: every kind of change driven as the
// operator drives it (menu commands, the panel's controls, its menus and
// dialogs), taken back and done again.

#include "MainWindowFixture.h"

#include "document/ProjectSession.h"
#include "model/DateTime.h"
#include "model/Palette.h"
#include "storage/ScheduleFile.h"
#include "text/ProgramText.h"
#include "ui/main/ActionEditor.h"
#include "ui/main/ColumnMenu.h"
#include "ui/main/EditorPanel.h"
#include "ui/main/ProgramListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QUndoStack>

namespace horalis {
namespace {

class UndoTest : public MainWindowTest {
protected:
    // New programs take the time of day: fix it.
    ScopedClock clock{EncodeDate(2026, 12, 7) + EncodeTime(9, 30, 0, 0)};

    // Five programs in two colour groups, the third current, the project saved.
    void startWithProject()
    {
        // Even indices get colour 1 and odd ones colour 2, and each program's commentary is "note"
        // followed by its index.
        const QString file = writeProject("five.prg", project(5, [](int i, TimerProgram &p) {
            p.Color = PaletteColor(i % 2 == 0 ? 1 : 2);
            p.Commentary = {"note " + QByteArray::number(i)};
        }));
        // The settings name this file, and the count check after start() confirms it was opened.
        writeSettings(file);
        start();
        ASSERT_EQ(doc().count(), 5);
        window->programSelection()->selectProgram(2);
        ASSERT_FALSE(window->document()->isModified());
    }

    QUndoStack *stack() const { return window->session()->undoStack(); }
    template <typename W>
    W *panelChild(const char *name) const
    {
        W *w = window->editorPanel()->findChild<W *>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }
    // The entry with this tag in the next popup menu the panel opens.
    void pickTag(int tag)
    {
        // This answer is queued for the next popup. It casts the menu to ColumnMenu and returns
        // the entry carrying the tag, so the popup must really be a ColumnMenu.
        prompts.menus.push_back([tag](QMenu *menu) { return static_cast<ColumnMenu *>(menu)->entryByTag(tag); });
    }

    struct State {
        ProjectProperties project;
        ProgramList programs;
        int current;
    };
    // State holds what undo must bring back: project properties, the program list and the current
    // index.
    State state() const { return {doc().project(), doc().programs(), window->session()->current()}; }
    void expectState(const State &s) const
    {
        // Project properties are compared only by name and comments.
        EXPECT_EQ(doc().project().ProjectName, s.project.ProjectName);
        EXPECT_EQ(doc().project().Comments, s.project.Comments);
        EXPECT_EQ(doc().programs(), s.programs);
        EXPECT_EQ(window->session()->current(), s.current);
    }
};

TEST_F(UndoTest, EachKindOfEditIsUndoneAndRedoneExactly)
{
    struct Case {
        const char *name;
        std::function<void()> edit;
    };
    // Each case is one kind of edit; the loop below requires each to add exactly one undo step.
    const Case cases[] = {
        {"active", [this] { click(panelChild<QCheckBox>("mxFlatCheckBox1")); }},
        {"date", [this] { panelChild<QDateEdit>("mxFlatDateTimePicker2")->setDate(QDate(2027, 2, 14)); }},
        {"minute", [this] { panelChild<QSpinBox>("mxFlatSpinEdit1")->setValue(42); }},
        {"timer mode", [this] { click(panelChild<QRadioButton>("mxFlatRadioButton3")); }},
        {"week day", [this] { panelChild<QComboBox>("mxFlatComboBox1")->setCurrentIndex(4); }},
        {"time", [this] { panelChild<QTimeEdit>("mxFlatDateTimePicker1")->setTime(QTime(7, 15)); }},
        {"title dialog",
         [this] {
             prompts.dialogs.push_back([](QDialog *d) {
                 d->findChild<QLineEdit *>(QStringLiteral("Edit2"))->setText(QStringLiteral("Lunch bell"));
                 return int(QDialog::Accepted);
             });
             click(panelChild<QLabel>("StaticText1"));
         }},
        {"commentary dialog",
         [this] {
             prompts.dialogs.push_back([](QDialog *d) {
                 d->findChild<QPlainTextEdit *>(QStringLiteral("Memo2"))->setPlainText(QStringLiteral("one\ntwo"));
                 return int(QDialog::Accepted);
             });
             click(panelChild<QPlainTextEdit>("Memo1")->viewport());
         }},
        {"number menu",
         [this] {
             pickTag(40);
             // The answer is queued before the click, so the menu opened by clicking Panel2 is
             // answered at once.
             click(panelChild<QLabel>("Panel2"));
         }},
        {"colour menu",
         [this] {
             pickTag(7);
             QTest::mousePress(panelChild<QWidget>("Shape8"), Qt::LeftButton);
         }},
        {"action choice",
         [this] {
             // "Activate Prog" 012 in the second slot.
             prompts.menus.push_back([](QMenu *menu) -> QAction * {
                 return static_cast<ColumnMenu *>(menu->actions().at(9)->menu())->entryByTag(12);
             });
             click(panelChild<QToolButton>("SpeedButton13"));
         }},
        {"new program", [this] { trigger("New1"); }},
        {"delete program",
         [this] {
             prompts.yesNo.push_back(true);
             trigger("Delete1");
         }},
        {"cut", [this] { trigger("Couper1"); }},
        {"paste",
         [this] {
             // Copy is not expected to touch the undo stack: the one-step check counts only the
             // paste.
             trigger("Copier1");
             trigger("Coller1");
         }},
        {"move up", [this] { trigger("MoveProgramUp1"); }},
        {"move down", [this] { trigger("MoveProgramDown1"); }},
        {"delete colour group",
         [this] {
             prompts.yesNo.push_back(true);
             trigger("ColorGroup28");
         }},
        {"properties",
         [this] {
             prompts.dialogs.push_back([](QDialog *d) {
                 for (QLineEdit *e : d->findChildren<QLineEdit *>())
                     e->setText(QStringLiteral("renamed"));
                 return int(QDialog::Accepted);
             });
             trigger("Property1");
         }},
    };
    startWithProject();
    // All cases share one document. Each ends back at the saved state through undo, so every case
    // starts from the same five programs.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Program 2 is selected again each time, so every edit targets the third program.
        window->programSelection()->selectProgram(2);
        const State before = state();
        const int steps = stack()->index();
        c.edit();
        const State after = state();
        ASSERT_EQ(stack()->index(), steps + 1) << "one step";
        // Every edit must change the programs or the project name; only the properties case
        // changes the name.
        EXPECT_TRUE(doc().programs() != before.programs || doc().project().ProjectName != before.project.ProjectName);

        // Undo, redo, undo: redo must reproduce the post-edit state exactly, and the final undo
        // must reach the save point, which clears the modified flags.
        trigger("Undo1");
        expectState(before);
        trigger("Redo1");
        expectState(after);
        trigger("Undo1");
        expectState(before);
        EXPECT_FALSE(window->document()->isModified()) << "back at the save point";
        EXPECT_FALSE(window->isWindowModified());
    }
}

TEST_F(UndoTest, UndoingBackToTheSavePointLeavesNothingToSaveOnClose)
{
    startWithProject();
    // Nothing is undoable right after the project opens.
    EXPECT_FALSE(action("Undo1")->isEnabled());
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("[*]")));
    window->editCommands()->newProgram();
    click(panelChild<QCheckBox>("mxFlatCheckBox1"));
    EXPECT_TRUE(window->document()->isModified());
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_TRUE(action("Undo1")->isEnabled());
    trigger("Undo1");
    // The two undos take back the checkbox change and then the new program.
    trigger("Undo1");
    EXPECT_FALSE(window->document()->isModified());
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_TRUE(action("Redo1")->isEnabled());
    prompts.log.clear();
    window->close();
    // After returning to the save point, closing asks nothing, so the log stays empty.
    EXPECT_TRUE(prompts.log.isEmpty()) << "no save question: " << prompts.log.join(QLatin1Char('|')).toStdString();
}

TEST_F(UndoTest, UndoOfAColourGroupDeleteOf200ProgramsRestoresOrderNumbersAndSelection)
{
    start();
    // 250 programs, four in five of colour group 3, numbered out of order.
    ProjectData data = project(250, [](int i, TimerProgram &p) {
        // Numbers run from 250 down to 1, the reverse of their positions.
        p.Number = quint8(250 - i);
        // i % 5 == 4 gives colour 1 to 50 programs; the other 200 get colour 3.
        p.Color = PaletteColor(i % 5 == 4 ? 1 : 3);
    });
    doc().replaceAll(data);
    window->programSelection()->selectProgram(117);
    const State before = state();
    prompts.yesNo.push_back(true);
    trigger("ColorGroup29");
    // The delete leaves only the 50 programs of colour 1.
    EXPECT_EQ(doc().count(), 50);
    EXPECT_EQ(window->session()->current(), 0);
    trigger("Undo1");
    expectState(before);
    // Undo must restore the selection in the list view too, and the panel must show program 117's
    // number, zero-padded to three digits.
    EXPECT_EQ(window->programListView()->currentIndex().row(), 117);
    EXPECT_EQ(window->editorPanel()->findChild<QLabel *>(QStringLiteral("Panel2"))->text(),
              ZeroPadded(doc().program(117).Number, 3));
}

TEST_F(UndoTest, NewOpenAndImportStartAnEmptyStack)
{
    startWithProject();
    const QString file = path("five.prg");
    // Exporting writes horal.hls into the test directory, which the import case reads.
    ASSERT_EQ(ExportSchedule(doc().programs(), dir.path(), DateFormat{}).ok, true);
    struct Case {
        const char *name;
        std::function<void()> command;
    } cases[] = {
        {"new",
         [this] {
             prompts.yesNo.push_back(false); // do not save
             prompts.dialogs.push_back([](QDialog *) { return int(QDialog::Accepted); });
             trigger("New2");
         }},
        {"open",
         [this, &file] {
             prompts.yesNo.push_back(false);
             prompts.files.push_back(file);
             trigger("Open1");
         }},
        {"import",
         [this] {
             prompts.yesNo.push_back(false);
             prompts.files.push_back(dir.filePath(QStringLiteral("horal.hls")));
             trigger("Import1");
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Two new programs give each command a non-empty stack to clear.
        window->editCommands()->newProgram();
        window->editCommands()->newProgram();
        ASSERT_TRUE(action("Undo1")->isEnabled());
        c.command();
        // A count of 0 means the stack was emptied, not just moved back to index 0.
        EXPECT_EQ(stack()->count(), 0);
        EXPECT_FALSE(action("Undo1")->isEnabled());
        EXPECT_FALSE(action("Redo1")->isEnabled());
    }
}

TEST_F(UndoTest, TypingIsOneStepPerFieldAndTheCaptionNamesIt)
{
    startWithProject();
    const TimerProgram before = doc().program(2);
    // A title of ten characters typed key by key in the title dialog.
    prompts.dialogs.push_back([](QDialog *d) {
        auto *edit = d->findChild<QLineEdit *>(QStringLiteral("Edit2"));
        edit->clear();
        // Ten keystrokes change the field ten times, but the dialog is accepted once, giving one
        // stack entry.
        QTest::keyClicks(edit, QStringLiteral("Doors open"));
        return int(QDialog::Accepted);
    });
    click(panelChild<QLabel>("StaticText1"));
    EXPECT_EQ(doc().program(2).Title, "Doors open");
    EXPECT_EQ(stack()->count(), 1);

    // The time spun minute by minute: one more step, whatever the count.
    auto *time = panelChild<QTimeEdit>("mxFlatDateTimePicker1");
    // Ten successive changes to the same time field merge into a single step.
    for (int minute = 1; minute <= 10; ++minute)
        time->setTime(QTime(8, minute));
    EXPECT_EQ(stack()->count(), 2);
    trigger("Undo1");
    trigger("Undo1");
    // Two undos bring program 2 back to exactly what it was before both edits.
    EXPECT_EQ(doc().program(2), before);

    // The caption names what Undo takes back, in the interface language.
    window->programSelection()->selectProgram(1);
    prompts.yesNo.push_back(true);
    trigger("Delete1");
    // Row 1 holds program number 2, so the caption names it padded to 002. With nothing to redo,
    // Redo shows its bare text.
    EXPECT_EQ(action("Undo1")->text(), QStringLiteral("&Undo Delete Program 002"));
    EXPECT_EQ(action("Redo1")->text(), QStringLiteral("&Redo"));
    // Switching to French relabels the entry already on the stack, not just new ones.
    window->optionsCommands()->chooseFrench();
    EXPECT_EQ(action("Undo1")->text(), QStringLiteral("&Annuler Supprimer le programme 002"));
    trigger("Undo1");
    EXPECT_EQ(action("Redo1")->text(), QStringLiteral("&Rétablir Supprimer le programme 002"));
    trigger("Copier1");
    trigger("Coller1");
    // Paste appends a program at the end, so the expected caption takes the last program's number,
    // zero-padded to three digits.
    EXPECT_EQ(action("Undo1")->text(), QStringLiteral("&Annuler Coller le programme %1").arg(doc().programs().last().Number, 3, 10, QLatin1Char('0')));
    EXPECT_EQ(action("Undo1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Redo carries two shortcuts, Ctrl+Y first and then Ctrl+Shift+Z.
    EXPECT_EQ(action("Redo1")->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
}

} // namespace
} // namespace horalis
