// The main window driven as a user drives it: actions found by name,
// questions and file dialogs answered by script.

#include "MainWindowFixture.h"

#include "text/Cp1252.h"
#include "ui/UiLanguage.h"
#include "ui/main/EditorPanel.h"
#include "ui/main/FrameContent.h"
#include "ui/main/ProgramListModel.h"
#include "ui/main/ProgramListView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPaintEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace horalis;

namespace {

// Window captions are this prefix followed by the project name and Qt's [*] placeholder, which Qt
// shows only while the window is marked modified.
const QString kTitlePrefix = QStringLiteral("Orvik Horalis Programmer Lite : ");

// Returns a file's lines as raw bytes, so that CRLF and LF files compare alike. For example,
// "a\r\nb\r\n" splits into {"a\r", "b\r", ""}, loses the empty tail and then the carriage returns,
// giving {"a", "b"}.
QList<QByteArray> fileLines(const QString &path)
{
    QFile f(path);
    // An unreadable or absent file gives an empty list rather than an error.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = f.readAll().split('\n');
    // Only the one empty element left by a final newline is dropped, so blank lines inside the
    // file keep their place and index k is line k+1.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &l : lines)
        l.chop(l.endsWith('\r') ? 1 : 0);
    return lines;
}

} // namespace

// Unlike the other tests, no settings file is written beforehand, so the window must create it and
// pick the language from the user's system default.
TEST_F(MainWindowTest, FirstStartWritesTheSettingsAndOpensACleanNewProject)
{
    // The false argument skips the fixture's English settings file.
    start(QSize(1100, 700), false);
    EXPECT_EQ(window->windowTitle(), kTitlePrefix + QStringLiteral("New Project[*]"));
    EXPECT_EQ(doc().count(), 0);
    // With an empty list, -1 stands for no current program.
    EXPECT_EQ(window->session()->current(), -1);
    EXPECT_FALSE(window->document()->isModified());
    const QList<QByteArray> lines = fileLines(settingsPath());
    ASSERT_EQ(lines.size(), 15); // the thirteen, then the verify pair
    // Index 2 holds the language name, the same slot that reads "German" after the language test
    // switches to Deutsch.
    EXPECT_EQ(lines[2], LanguageName(DefaultLanguage(UserDefaultLangID())).toLatin1());
    EXPECT_EQ(lines[4], "NONE");
    // Index 6 holds the last project's path, empty here because nothing was opened or saved.
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[10], "TRUE");
    EXPECT_EQ(lines[14], "TRUE");
    // Closing a clean project asks nothing.
    window->close();
}

// A three-program project is written and named in the settings, so start() must load it without
// asking anything and select its first row.
TEST_F(MainWindowTest, StartReopensTheLastProjectAndSelectsItsFirstProgram)
{
    const QString file = writeProject("last.prg", project(3));
    writeSettings(file);
    start();
    EXPECT_EQ(window->windowTitle(), kTitlePrefix + QStringLiteral("Demo[*]"));
    EXPECT_EQ(numbers(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(window->session()->current(), 0);
    EXPECT_EQ(window->editorPanel()->currentRow(), 0);
    EXPECT_TRUE(window->editorPanel()->isVisible());
    // The progress dialog keeps the caption of its last step after closing, which shows that the
    // load went through all three programs.
    EXPECT_EQ(window->progressDialog()->windowTitle(), QStringLiteral("Open : 3 to 3"));
    EXPECT_FALSE(window->document()->isModified());
    window->close();
    // An empty log proves that neither opening nor closing an unmodified project asked any
    // question.
    EXPECT_TRUE(prompts.log.isEmpty()) << prompts.log.join(QLatin1Char('|')).toStdString();
    // On close the settings file is rewritten with the project path, in local 8-bit encoding, at
    // index 6.
    EXPECT_EQ(fileLines(settingsPath())[6], file.toLocal8Bit());
}

// The settings name a file that does not exist: nothing loads, but the session still keeps that
// name as its file name.
TEST_F(MainWindowTest, MissingLastProjectLoadsNothingAndSaveAsksForAName)
{
    writeSettings(path("gone.prg"));
    start();
    EXPECT_EQ(doc().count(), 0);
    EXPECT_EQ(window->session()->fileName(), path("gone.prg"));
    const QString chosen = path("new.prg");
    // The next file dialog returns this path. Each dialog shown adds an entry to prompts.log, here
    // "save".
    prompts.files.push_back(chosen);
    trigger("Save1");
    // Even though the session has a file name, the first save asks for a name, because that file
    // was never read.
    EXPECT_EQ(prompts.log, QStringList{QStringLiteral("save")});
    EXPECT_TRUE(QFile::exists(chosen));
    // A second save goes to the same file without a dialog.
    addPrograms(1);
    trigger("Save1");
    EXPECT_EQ(prompts.log.size(), 1);
    EXPECT_FALSE(window->document()->isModified());
}

// A project that fails partway through loading must keep the programs read before the error, and
// saving it must not overwrite the original file.
TEST_F(MainWindowTest, AFileThatFailsToLoadKeepsWhatWasReadAndIsNotOverwrittenBySave)
{
    QByteArray bytes = ProjectFileBytes(project(3), DateFormat{});
    // Spoil the hour line of the third program.
    const int third = bytes.indexOf("\r\n3\r\nyes\r\n");
    ASSERT_GT(third, 0);
    // qstrlen of the longer pattern is 20 bytes (five CRLF pairs, the digit and three "yes"), so
    // the "x" lands at the start of the line after the three "yes" lines.
    const int hour = third + int(qstrlen("\r\n3\r\nyes\r\nyes\r\nyes\r\n"));
    bytes.insert(hour, "x");
    QFile f(path("broken.prg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    writeSettings(path("broken.prg"));

    start();
    ASSERT_EQ(prompts.log.size(), 1);
    EXPECT_TRUE(prompts.log[0].startsWith(QStringLiteral("error: ")));
    // The error text must carry the loader's integer-conversion wording and a line reference; the
    // stream output shows the full message if either check fails.
    EXPECT_TRUE(prompts.log[0].contains(QStringLiteral("n'est pas une valeur enti"))) << prompts.log[0].toStdString();
    EXPECT_TRUE(prompts.log[0].contains(QStringLiteral("line "))) << prompts.log[0].toStdString();
    // At least the first two programs survive, and the first one is selected.
    EXPECT_GE(doc().count(), 2);
    EXPECT_EQ(window->session()->current(), 0);
    // Save must not replace the file that could only be read in part.
    prompts.files.push_back(QString());
    trigger("Save1");
    // Save asks for a name here even though the file name is known, and the cancelled dialog
    // leaves the broken file byte for byte as written.
    EXPECT_EQ(prompts.log.last(), QStringLiteral("save"));
    QFile again(path("broken.prg"));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), bytes);
}

// The Save As target lies under directories that do not exist, so the write fails. The log then
// holds the dialog entry followed by an error, and the modified flag stays set.
TEST_F(MainWindowTest, AFailedSaveIsReportedAndTheProjectStaysModified)
{
    start();
    addPrograms(1);
    prompts.files.push_back(path("no/such/dir/p.prg"));
    trigger("SaveAs1");
    ASSERT_EQ(prompts.log.size(), 2);
    EXPECT_TRUE(prompts.log[1].startsWith(QStringLiteral("error: ")));
    EXPECT_TRUE(window->document()->isModified());
}

// Opening over a modified project first asks to save. The scripted No discards the edit, then the
// scripted file dialog picks other.prg.
TEST_F(MainWindowTest, OpenReplacesTheProjectAfterTheSavePrompt)
{
    const QString file = writeProject("other.prg", project(2));
    start();
    addPrograms(1);
    prompts.yesNo.push_back(false); // do not save the modified project
    prompts.files.push_back(file);
    trigger("Open1");
    // The save question is asked before the file dialog, because it is the first entry in the log.
    EXPECT_EQ(prompts.log.first(), QStringLiteral("ask: ") + Tr(text::Message::AskSave));
    EXPECT_EQ(numbers(), (QList<int>{1, 2}));
    EXPECT_EQ(window->session()->current(), 0);
    EXPECT_EQ(window->session()->fileName(), file);
    EXPECT_FALSE(window->document()->isModified());
    EXPECT_EQ(window->windowTitle(), kTitlePrefix + QStringLiteral("Demo[*]"));
}

// Opening a file whose actions need a repair applies the repair as an undoable step, yet the
// project still counts as unmodified.
TEST_F(MainWindowTest, OpeningAProjectThatNeedsARepairLeavesItUnmodified)
{
    // Sleep in slot 2 while the count reaches slot 3.
    const QString file = writeProject("broken.prg", project(2, [](int, TimerProgram &p) {
                                          // The action count and code list give each program an
                                          // entry that the loader rewrites on opening.
                                          p.ActionCount = 3;
                                          p.ActionCode = {3, 2, 9, 1, 1, 1};
                                      }));
    start();
    prompts.files.push_back(file);
    trigger("Open1");
    QTest::qWait(20); // a step left for later would land here
    // After the repair, index 2 of the action code list holds 1 instead of the 9 that was written.
    EXPECT_EQ(doc().program(0).ActionCode[2], 1);
    EXPECT_FALSE(window->document()->isModified());
    EXPECT_FALSE(window->isWindowModified());
    // The repair sits on the undo stack under a caption naming the program, with its number padded
    // to three digits.
    EXPECT_EQ(action("Undo1")->text(), QStringLiteral("&Undo Repair Actions of Program 001"));
}

// New Project asks about saving, then shows a confirmation dialog. Rejecting that dialog keeps
// everything, while accepting it deletes every program with progress captions.
TEST_F(MainWindowTest, NewProjectClearsAfterOkAndCancelLeavesTheProject)
{
    start();
    addPrograms(2);
    // Two No answers are queued, one for each New Project attempt, because the project is still
    // modified after the cancelled one.
    prompts.yesNo = {false, false};
    // Each queued function answers the next modal dialog shown. Returning Rejected acts like
    // Cancel.
    prompts.dialogs.push_back([](QDialog *) { return int(QDialog::Rejected); });
    trigger("New2");
    EXPECT_EQ(doc().count(), 2);

    QStringList captions;
    // The lambda records every progress caption, so the test can compare the whole sequence of
    // deletion steps at the end.
    QObject::connect(window->progressDialog(), &QWidget::windowTitleChanged, [&](const QString &t) { captions << t; });
    prompts.dialogs.push_back([](QDialog *) { return int(QDialog::Accepted); });
    trigger("New2");
    EXPECT_EQ(doc().count(), 0);
    EXPECT_FALSE(window->document()->isModified());
    EXPECT_EQ(window->windowTitle(), kTitlePrefix + QStringLiteral("New Project[*]"));
    // Two programs give two caption steps, whose counters read 1 and then 0 out of 2.
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Delete Program1 to 2"), QStringLiteral("Delete Program0 to 2")}));
    EXPECT_FALSE(window->editorPanel()->isVisible());
}

// New always uses the lowest unused number but always appends the program at the end of the list,
// never in numeric position.
TEST_F(MainWindowTest, NewTakesTheLowestFreeNumberAndAppends)
{
    start();
    addPrograms(4);
    // Numbers 1, 2, 3, 4: delete 3, then New gives 3 again, at the end.
    window->programSelection()->selectProgram(2);
    prompts.yesNo.push_back(true);
    // Row 2 holds number 3, so deleting it frees 3. The next New reuses 3 and places it at row 3.
    trigger("Delete1");
    EXPECT_EQ(numbers(), (QList<int>{1, 2, 4}));
    trigger("New1");
    EXPECT_EQ(numbers(), (QList<int>{1, 2, 4, 3}));
    EXPECT_EQ(window->session()->current(), 3);
    window->programSelection()->selectProgram(0);
    prompts.yesNo.push_back(true);
    // The tool bar buttons behave as the menu items do: deleting number 1 and adding a program
    // puts 1 at the end.
    trigger("SpeedButton2");
    trigger("SpeedButton1");
    EXPECT_EQ(numbers(), (QList<int>{2, 4, 3, 1}));
}

// Each case builds a fresh window. Deletion then selects the row that now holds the deleted
// program's place, the row above when the last row was deleted, or nothing.
TEST_F(MainWindowTest, DeleteSelectsTheProgramThatTakesItsPlace)
{
    // count programs are added, row selected is asked to be deleted, answer replies to the
    // question, and the expected numbers and current row (-1 for none) follow.
    struct Case {
        int count, selected;
        bool answer;
        QList<int> numbersAfter;
        int currentAfter;
    };
    const Case cases[] = {
        {3, 1, true, {1, 3}, 1},    // a middle one: the next moves into its place
        {3, 2, true, {1, 2}, 1},    // the last one: the one above
        {1, 0, true, {}, -1},       // the only one: none, the panel goes
        {3, 1, false, {1, 2, 3}, 1}, // No: nothing changes
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " programs, delete row " << c.selected);
        // start() replaces the previous case's window. The settings file already exists, so it is
        // not rewritten.
        start();
        addPrograms(c.count);
        window->programSelection()->selectProgram(c.selected);
        prompts.yesNo.push_back(c.answer);
        trigger("Delete1");
        EXPECT_EQ(prompts.log.last(), QStringLiteral("ask: ") + Tr(text::Message::AskDeleteProgram));
        EXPECT_EQ(numbers(), c.numbersAfter);
        EXPECT_EQ(window->session()->current(), c.currentAfter);
        EXPECT_EQ(window->editorPanel()->currentRow(), c.currentAfter);
        // The editor panel is shown exactly when a program is current.
        EXPECT_EQ(window->editorPanel()->isVisible(), c.currentAfter >= 0);
        // The log is cleared so that each case's check of the last entry sees only that case's
        // question.
        prompts.log.clear();
    }
}

// Cut removes the selected program at once. Paste appends it with the lowest free number, which is
// its old number 1 here because nothing else took it.
TEST_F(MainWindowTest, CutAndPasteMoveAProgramToTheEndWithTheLowestFreeNumber)
{
    start();
    addPrograms(3);
    doc().modifyProgram(0, [](TimerProgram &p) { p.Title = "first"; });
    window->programSelection()->selectProgram(0);
    trigger("Couper1");
    EXPECT_EQ(numbers(), (QList<int>{2, 3}));
    // Paste becomes enabled as soon as the clipboard holds a program.
    EXPECT_TRUE(action("Coller1")->isEnabled());
    trigger("Coller1");
    EXPECT_EQ(numbers(), (QList<int>{2, 3, 1}));
    EXPECT_EQ(doc().program(2).Title, "first");
    EXPECT_EQ(window->session()->current(), 2);
    // The clipboard keeps its program: a second paste adds another copy with the next free number.
    trigger("SpeedButton5");
    EXPECT_EQ(numbers(), (QList<int>{2, 3, 1, 4}));
    EXPECT_EQ(doc().program(3).Title, "first");
}

// Copy takes a snapshot of the program: later edits and replacing the whole project do not change
// what Paste brings back.
TEST_F(MainWindowTest, PasteGivesTheProgramAsItWasWhenCopiedEvenInAnotherProject)
{
    start();
    addPrograms(2);
    window->programSelection()->selectProgram(1);
    doc().modifyProgram(1, [](TimerProgram &p) {
        p.Title = "copied";
        p.ActionCount = 2;
        p.ActionCode[1] = 9;
        p.Commentary = {"a", "b"};
    });
    trigger("Copier1");
    // This edit after Copy must not reach the clipboard, as the pasted title "copied" shows.
    doc().modifyProgram(1, [](TimerProgram &p) { p.Title = "edited later"; });

    prompts.yesNo.push_back(false);
    // No declines to save, and accepting the confirmation clears the project, so the paste lands
    // in an empty list and gets number 1.
    prompts.dialogs.push_back([](QDialog *) { return int(QDialog::Accepted); });
    trigger("New2");
    trigger("Coller1");
    ASSERT_EQ(doc().count(), 1);
    const TimerProgram &pasted = doc().program(0);
    EXPECT_EQ(pasted.Number, 1);
    EXPECT_EQ(pasted.Title, "copied");
    EXPECT_EQ(pasted.ActionCode[1], 9);
    EXPECT_EQ(pasted.Commentary, (TextLines{"a", "b"}));
}

// The modified flag compares the document with its last saved state, so an edit or move that is
// undone by hand clears the flag again.
TEST_F(MainWindowTest, MovesKeepNumbersAndOnlyAnEditThatStaysCountsAsAChange)
{
    start();
    addPrograms(3);
    prompts.files.push_back(path("p.prg"));
    // Saving under p.prg gives a clean state to compare against.
    trigger("Save1");
    ASSERT_FALSE(window->document()->isModified());

    window->programSelection()->selectProgram(1);
    doc().modifyProgram(1, [](TimerProgram &p) { p.Title = "x.."; });
    EXPECT_TRUE(window->document()->isModified());
    // "..." is the title the program had when saved, so restoring it makes the project unmodified
    // again.
    doc().modifyProgram(1, [](TimerProgram &p) { p.Title = "..."; });
    EXPECT_EQ(doc().program(1).Title, "...");
    EXPECT_FALSE(window->document()->isModified());

    // Moving up swaps rows but keeps the numbers, and the selection follows the moved program to
    // row 0.
    trigger("MoveProgramUp1");
    EXPECT_EQ(numbers(), (QList<int>{2, 1, 3}));
    EXPECT_EQ(window->session()->current(), 0);
    EXPECT_TRUE(window->document()->isModified());
    // SpeedButton26 moves down, restoring the saved order and therefore the clean state.
    trigger("SpeedButton26");
    EXPECT_EQ(numbers(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(window->session()->current(), 1);
    EXPECT_FALSE(window->document()->isModified());
    // The editor panel follows the program, not the row.
    EXPECT_EQ(window->editorPanel()->currentRow(), 1);
}

// For each list size, selection and clipboard state, every edit command and tool button must be
// enabled exactly as listed, and the file commands always.
TEST_F(MainWindowTest, CommandStatesFollowTheListAndTheClipboard)
{
    // newOn covers New, deleteOn covers every command that needs a selected program, upOn and
    // downOn cover moves, and pasteOn covers Paste.
    struct Case {
        int count, selected;
        bool clipboard;
        bool newOn, deleteOn, upOn, downOn, pasteOn;
    };
    const Case cases[] = {
        {0, -1, false, true, false, false, false, false},
        {0, -1, true, true, false, false, false, true},
        {1, 0, false, true, true, false, false, false},
        {3, 0, false, true, true, false, true, false},
        {3, 1, false, true, true, true, true, false},
        {3, 2, false, true, true, true, false, false},
        {255, 254, true, false, true, true, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " programs, row " << c.selected << ", clipboard " << c.clipboard);
        start();
        if (c.clipboard) {
            // Cutting the one added program leaves the list empty with the clipboard filled, so
            // count programs are then added on top of an empty list.
            addPrograms(1);
            trigger("Couper1");
        }
        addPrograms(c.count);
        if (c.selected >= 0)
            window->programSelection()->selectProgram(c.selected);
        const std::pair<const char *, bool> expected[] = {
            {"New1", c.newOn}, {"SpeedButton1", c.newOn}, {"Delete1", c.deleteOn}, {"SpeedButton2", c.deleteOn},
            {"Couper1", c.deleteOn}, {"Copier1", c.deleteOn}, {"SpeedButton7", c.deleteOn},
            {"SpeedButton6", c.deleteOn}, {"DeleteGroupOfColor1", c.deleteOn}, {"MoveProgramUp1", c.upOn},
            {"SpeedButton25", c.upOn}, {"MoveProgramDown1", c.downOn}, {"SpeedButton26", c.downOn},
            {"Coller1", c.pasteOn}, {"SpeedButton5", c.pasteOn}, {"New2", true}, {"Open1", true},
            {"Save1", true}, {"Export1", true}, {"Import1", true}, {"SpeedButton11", true}, {"SpeedButton24", true},
        };
        for (const auto &[name, enabled] : expected)
            EXPECT_EQ(action(name)->isEnabled(), enabled) << name;
        // The editor panel is visible whenever the list has programs.
        EXPECT_EQ(window->editorPanel()->isVisible(), c.count > 0);
    }
}

// The list holds at most 255 programs. New past that warns once, while Paste past that adds
// nothing and says nothing.
TEST_F(MainWindowTest, A256thProgramIsRefusedWithTheLimitMessage)
{
    start();
    addPrograms(255);
    window->editCommands()->newProgram();
    EXPECT_EQ(doc().count(), 255);
    // The warning is the only entry in the log, so none of the first 255 additions prompted
    // anything.
    EXPECT_EQ(prompts.log, QStringList{QStringLiteral("warn: ") + Tr(text::Limit::TooManyPrograms)});
    // The selection stays on the last program added.
    EXPECT_EQ(window->session()->current(), 254);
    // Paste into a full list skips without a word.
    trigger("Copier1");
    // pastePrograms is called directly on the command object, not through the action.
    window->editCommands()->pastePrograms();
    EXPECT_EQ(doc().count(), 255);
    EXPECT_EQ(prompts.log.size(), 1);
}

// Deleting a colour group removes every program of that group, one progress step per program,
// while the list view is hidden.
TEST_F(MainWindowTest, DeleteGroupOfColorRemovesFromTheEndAndCountsItsSteps)
{
    // Programs 1, 3 and 5 share group 1, program 2 has group 2, and program 4 has group 3.
    const int groups[] = {1, 2, 1, 3, 1};
    writeSettings(writeProject("colours.prg", project(5, [&](int i, TimerProgram &p) { p.Color = PaletteColor(groups[i]); })));
    start();
    auto *menu = window->findChild<QMenu *>(QStringLiteral("DeleteGroupOfColor1"));
    ASSERT_NE(menu, nullptr);
    // The menu holds 26 group items. The first reads "001" and has an icon, and the last is named
    // ColorGroup52, so ColorGroup27 is the first item.
    ASSERT_EQ(menu->actions().size(), 26);
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("001"));
    EXPECT_EQ(menu->actions().last()->objectName(), QStringLiteral("ColorGroup52"));
    EXPECT_FALSE(menu->actions().first()->icon().isNull());

    QStringList captions;
    QList<int> countsSeen;
    // Each caption change also records the program count at that moment. This shows one removal
    // has already happened before each caption: 4, 3, 2 for five programs losing three.
    QObject::connect(window->progressDialog(), &QWidget::windowTitleChanged, [&](const QString &t) {
        captions << t;
        countsSeen << doc().count();
    });
    bool listHidden = false;
    QObject::connect(window->document(), &ProjectDocument::programRemoved,
                     [&] { listHidden = !window->programListView()->isVisible(); });
    window->programSelection()->selectProgram(3);
    prompts.yesNo.push_back(true);
    // ColorGroup27, the first item, removes programs 1, 3 and 5 after the Yes answer.
    trigger("ColorGroup27");
    EXPECT_EQ(prompts.log.last(), QStringLiteral("ask: ") + Tr(text::Message::AskDeleteColorGroup));
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Delete Program1 to 3"), QStringLiteral("Delete Program2 to 3"),
                                     QStringLiteral("Delete Program3 to 3")}));
    EXPECT_EQ(countsSeen, (QList<int>{4, 3, 2}));
    EXPECT_TRUE(listHidden);
    // After the deletion the list is visible again.
    EXPECT_TRUE(window->programListView()->isVisible());
    EXPECT_EQ(numbers(), (QList<int>{2, 4}));
    EXPECT_EQ(window->session()->current(), 0);

    // No, and a group without programs, delete nothing.
    prompts.yesNo = {false, true};
    trigger("ColorGroup28");
    trigger("ColorGroup52");
    EXPECT_EQ(numbers(), (QList<int>{2, 4}));
    EXPECT_EQ(window->session()->current(), 0);
}

// The window is built without start() so that filters can be installed on the tool buttons before
// the first show.
TEST_F(MainWindowTest, TheToolBarButtonsHaveTheirPicturesFromTheirFirstPaint)
{
    writeSettings(QString());
    window = std::make_unique<MainWindow>(&prompts, settingsPath(), dir.path());
    auto *toolBar = window->findChild<QToolBar *>(QStringLiteral("ToolBar1"));
    ASSERT_NE(toolBar, nullptr);
    // For each button, whether its action had a picture when it first painted.
    struct FirstPaints : QObject {
        QMap<QObject *, bool> pictured;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // The cast and the defaultAction() call rely on the filter being installed only on
            // tool buttons that have a default action.
            if (event->type() == QEvent::Paint && !pictured.contains(watched))
                pictured[watched] = !static_cast<QToolButton *>(watched)->defaultAction()->icon().isNull();
            // Returning false lets every paint event reach the button.
            return false;
        }
    } firstPaints;
    const QList<QToolButton *> buttons = toolBar->findChildren<QToolButton *>();
    int commandButtons = 0;
    for (QToolButton *button : buttons)
        if (button->defaultAction()) {
            button->installEventFilter(&firstPaints);
            ++commandButtons;
        }
    // The count assertion guards against a tool bar with no command buttons, where the test would
    // pass while checking nothing.
    ASSERT_GT(commandButtons, 10);

    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The wait lasts until every command button has painted once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstPaints.pictured.size() == commandButtons; }));
    // keys(false) lists the buttons that painted without an icon, and it must be empty.
    EXPECT_EQ(firstPaints.pictured.keys(false), QList<QObject *>()) << "a button painted without its picture";
}

// One Down from the first row must repaint only the old and new selected strips, not the whole
// list.
TEST_F(MainWindowTest, MovingTheSelectionRepaintsOnlyTheTwoStripsConcerned)
{
    start();
    addPrograms(12);
    window->programSelection()->selectFirst();
    ProgramListView *list = window->programListView();
    // The wait lets the paints caused by adding and selecting finish before recording starts.
    QTest::qWait(20);

    // What the list paints after one Down, collected from its paint events.
    struct Painted : QObject {
        QRegion region;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                region += static_cast<QPaintEvent *>(event)->region();
            return false;
        }
    } painted;
    list->viewport()->installEventFilter(&painted);
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::qWait(20);
    list->viewport()->removeEventFilter(&painted);

    ASSERT_EQ(window->session()->current(), 1);
    // The union of the visual rects of rows 0 and 1 gives the vertical band where any repaint is
    // allowed.
    const QRect strips = list->visualRect(list->model()->index(0, 0)).united(list->visualRect(list->model()->index(1, 0)));
    EXPECT_FALSE(painted.region.isEmpty());
    // The band spans the full viewport width, so only the vertical extent of the painted region is
    // constrained.
    EXPECT_TRUE(QRect(0, strips.top(), list->viewport()->width(), strips.height()).contains(painted.region.boundingRect()))
        << "painted " << painted.region.boundingRect().height() << " px high";
}

// Scrolling follows the selection: it stays put while the strip is visible and otherwise brings
// the selected strip to the top. One wheel notch moves the selection one row.
TEST_F(MainWindowTest, ArrowKeysAndWheelScrollAsTheListRulesSay)
{
    start(QSize(1200, 900));
    addPrograms(30);
    ProgramListView *list = window->programListView();
    // The frame width is added on both sides so the viewport itself is exactly 304 px high.
    list->setFixedHeight(304 + 2 * list->frameWidth());
    // The short wait lets the new height reach the viewport.
    QTest::qWait(1);
    ASSERT_EQ(list->viewport()->height(), 304);
    window->programSelection()->selectFirst();
    ASSERT_EQ(list->scrollPosition(), 0);

    for (int i = 0; i < 9; ++i)
        QTest::keyClick(window.get(), Qt::Key_Down);
    EXPECT_EQ(window->session()->current(), 9);
    // Row 9 is still fully visible at scroll 0 because 9 × 28 + 28 = 280 is at most 304, given the
    // 28 px step seen between positions 280 and 252.
    EXPECT_EQ(list->scrollPosition(), 0);
    QTest::keyClick(window.get(), Qt::Key_Down);
    EXPECT_EQ(window->session()->current(), 10);
    // Row 10 would end at 308, past 304, so the list scrolls to 280 and row 10 becomes the top
    // strip.
    EXPECT_EQ(list->scrollPosition(), 280);
    QTest::keyClick(window.get(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(window->session()->current(), 9);
    // Shift+Up still moves one row, and going above the view puts row 9 at the top (9 × 28 = 252).
    EXPECT_EQ(list->scrollPosition(), 252);
    QTest::keyClick(window.get(), Qt::Key_End);
    EXPECT_EQ(window->session()->current(), 29);
    // End selects the last row and scrolls as far as the scroll bar allows.
    EXPECT_EQ(list->scrollPosition(), list->verticalScrollBar()->maximum());
    QTest::keyClick(window.get(), Qt::Key_Down); // nothing below the last
    EXPECT_EQ(window->session()->current(), 29);
    QTest::keyClick(window.get(), Qt::Key_Home);
    EXPECT_EQ(window->session()->current(), 0);
    EXPECT_EQ(list->scrollPosition(), 0);
    EXPECT_EQ(window->editorPanel()->currentRow(), 0);

    // One notch down, over the tool bar as well as over the list.
    QWidget *toolBar = window->findChild<QWidget *>(QStringLiteral("ToolBar1"));
    for (QWidget *target : {static_cast<QWidget *>(list->viewport()), toolBar}) {
        // An angle delta of (0, -120) is one standard notch downward. Sending one over the list
        // and one over the tool bar moves from row 0 to row 2.
        QWheelEvent wheel(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    }
    EXPECT_EQ(window->session()->current(), 2);
}

// A click anywhere across a strip selects it without keeping keyboard focus on any widget, yet
// arrow keys sent to the window still move the selection.
TEST_F(MainWindowTest, AClickOnAStripSelectsItAndLeavesTheKeysToTheList)
{
    start();
    addPrograms(5);
    ProgramListView *list = window->programListView();
    list->setFocus();
    const QRect second = list->visualRect(window->programListModel()->index(1, 0));
    // The click point is 200 px right of the strip's centre, so the whole width of a strip is
    // clickable.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center() + QPoint(200, 0));
    EXPECT_EQ(window->session()->current(), 1);
    EXPECT_EQ(window->editorPanel()->currentRow(), 1);
    // No widget keeps focus after the click.
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    QTest::keyClick(window.get(), Qt::Key_Down);
    EXPECT_EQ(window->session()->current(), 2);
}

TEST_F(MainWindowTest, LanguageItemsRecaptionMenusHintsAndStrips)
{
    writeSettings(QString(), kEnglish);
    start();
    addPrograms(1);
    // Timer mode 1 at 09:05 gives the strip a schedule text that can be checked for translation.
    doc().modifyProgram(0, [](TimerProgram &p) { p.TimerMode = 1; p.SetHour(9); p.SetMinute(5); });
    EXPECT_TRUE(action("English1")->isChecked());
    EXPECT_EQ(action("New1")->text(), QStringLiteral("&New Program"));

    trigger("French1");
    EXPECT_EQ(uiLanguage(), kFrench);
    EXPECT_TRUE(action("French1")->isChecked());
    EXPECT_FALSE(action("English1")->isChecked());
    // Switching language recaptions actions, tool tips and menu titles in place, without
    // rebuilding the window.
    EXPECT_EQ(action("New1")->text(), QStringLiteral("&Nouveau Program"));
    EXPECT_EQ(action("SpeedButton25")->toolTip(), QStringLiteral("Déplacer le programme vers le haut"));
    EXPECT_EQ(window->findChild<QMenu *>(QStringLiteral("File1"))->title(), QStringLiteral("&Fichier"));
    // The strip's text comes from the model's FrameContentRole data, so translation must reach the
    // model as well.
    const auto content = window->programListModel()->index(0).data(ProgramListModel::FrameContentRole).value<FrameContent>();
    EXPECT_EQ(content.schedule, QStringLiteral("Tous les jours - A : 09:05"));

    trigger("Deutsch1");
    EXPECT_EQ(window->findChild<QMenu *>(QStringLiteral("Options1"))->title(), QStringLiteral("Möglichkeiten"));
    // The added program left the project modified, so closing asks to save, and No declines. The
    // language is still written to the settings.
    prompts.yesNo.push_back(false);
    window->close();
    EXPECT_EQ(fileLines(settingsPath())[2], "German");
}

// No lets the window close without saving. Yes followed by a cancelled Save As dialog must keep
// the window open and modified.
TEST_F(MainWindowTest, ClosingAModifiedProjectAsksAndNoSavesNothing)
{
    start();
    addPrograms(1);
    prompts.yesNo.push_back(false);
    window->close();
    EXPECT_EQ(prompts.log, QStringList{QStringLiteral("ask: ") + Tr(text::Message::AskSave)});
    // The settings file is still complete after closing without saving the project.
    EXPECT_EQ(fileLines(settingsPath()).size(), 15);
    // Yes with a cancelled Save as dialog saves nothing, so the window stays.
    start();
    addPrograms(1);
    prompts.yesNo.push_back(true);
    prompts.files.push_back(QString());
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->document()->isModified());
}

// The reply timer has fixed settings. When it times out, its handler clears the "tag" property
// that was set before starting.
TEST_F(MainWindowTest, ReplyTimerIsTenSecondsSingleShotAndStopped)
{
    start();
    QTimer *timer = window->sendReceiveCommands()->replyTimer();
    EXPECT_EQ(timer->objectName(), QStringLiteral("Timer1"));
    EXPECT_EQ(timer->interval(), 10000);
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_FALSE(timer->isActive());
    timer->setProperty("tag", 1);
    // A 1 ms interval lets the timeout come quickly without waiting the real 10 seconds.
    timer->setInterval(1);
    timer->start();
    // Waits for the time-out however busy the machine is, rather than a fixed 20 ms.
    QTRY_VERIFY(!timer->isActive());
    // The tag reset to 0 shows the timeout handler ran, not merely that the timer stopped.
    EXPECT_EQ(timer->property("tag").toInt(), 0);
}

// Exporting writes horal.hls into the chosen directory and remembers that directory. Importing
// brings the programs back by number while titles are not carried.
TEST_F(MainWindowTest, ExportThenImportBringsTheScheduleBack)
{
    start();
    addPrograms(3);
    // Renumbering row 1 to 9 shows the import orders programs by slot rather than by list
    // position.
    doc().modifyProgram(1, [](TimerProgram &p) { p.Number = 9; p.Title = "not in the block"; });
    prompts.directories.push_back(QString()); // cancelled: nothing happens
    trigger("Export1");
    // A cancelled directory dialog keeps the export path from the settings, with its trailing
    // slash.
    EXPECT_EQ(window->session()->exportPath(), dir.path() + QLatin1Char('/'));

    const QString cardDir = path("card");
    ASSERT_TRUE(QDir().mkpath(cardDir));
    prompts.directories.push_back(cardDir);
    // SpeedButton11 exports as Export1 does. The remembered path becomes the chosen directory,
    // without a trailing slash.
    trigger("SpeedButton11");
    EXPECT_EQ(prompts.log.last(), QStringLiteral("warn: ") + Tr(text::Message::ExportDone));
    EXPECT_EQ(window->session()->exportPath(), cardDir);
    const QString schedule = cardDir + QStringLiteral("/horal.hls");
    // The exported schedule must be at least 6120 bytes long.
    EXPECT_GE(QFileInfo(schedule).size(), 6120);

    // No declines saving the modified project before the import replaces it.
    prompts.yesNo.push_back(false);
    prompts.files.push_back(schedule);
    trigger("Import1");
    EXPECT_EQ(prompts.log.last(), QStringLiteral("warn: ") + Tr(text::Message::ImportDone));
    // Blocks come back in slot order; the title stays on the desktop.
    EXPECT_EQ(numbers(), (QList<int>{1, 3, 9}));
    EXPECT_EQ(doc().program(2).Title, "...");
    // The import selects the first row but keeps the project's name, so the caption still reads
    // New Project.
    EXPECT_EQ(window->session()->current(), 0);
    EXPECT_EQ(window->windowTitle(), kTitlePrefix + QStringLiteral("New Project[*]"));

    // A file too short to hold the schedule: an error, and what was read stays.
    QFile shortFile(path("short.hls"));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    QFile full(schedule);
    ASSERT_TRUE(full.open(QIODevice::ReadOnly));
    // Only the first 120 bytes of the exported file are copied, too few for a full schedule.
    shortFile.write(full.read(24 * 5));
    shortFile.close();
    prompts.yesNo.push_back(false);
    prompts.files.push_back(path("short.hls"));
    // SpeedButton24 imports as Import1 does. The failed import reports an error and keeps the two
    // programs read before it.
    trigger("SpeedButton24");
    EXPECT_TRUE(prompts.log.last().startsWith(QStringLiteral("error: "))) << prompts.log.last().toStdString();
    EXPECT_EQ(numbers(), (QList<int>{1, 3}));
}
