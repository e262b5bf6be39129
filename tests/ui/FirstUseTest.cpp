// What a new user meets in the first minutes: a click on the colour swatch,
// the minute arrows, the menu bar after Alt, the frames of the fixed dialogs,
// a project file that holds too many programs, where the file dialogs start,
// a selection that stays in sight, a window that stops shrinking in time, and
// the texts the editor adds of its own.

#include "MainWindowFixture.h"

#include "text/Catalogue.h"
#include "ui/Cp1252Fields.h"
#include "ui/EditorTexts.h"
#include "ui/QtPrompts.h"
#include "ui/dialogs/AboutBox.h"
#include "ui/dialogs/PropertiesDialog.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/dialogs/CommentaryDialog.h"
#include "ui/dialogs/TitleDialog.h"
#include "ui/main/ActionEditor.h"
#include "ui/main/ColumnMenu.h"
#include "ui/main/EditorPanel.h"
#include "ui/main/FrameContent.h"
#include "ui/main/ProgramListView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QSerialPortInfo>
#include <QSpinBox>
#include <QStyleOptionSpinBox>
#include <QTimer>
#include <QTest>
#include <QToolTip>

namespace horalis {
namespace {

QString u(const char *utf8) { return QString::fromUtf8(utf8); }

// A key as the keyboard delivers it: to the focused control, else the active window.
void key(Qt::Key k) { QTest::keyClick(static_cast<QWidget *>(nullptr), k); }

class FirstUseTest : public MainWindowTest {
protected:
    // Looks up a named child of the editor panel. A missing name records a non-fatal failure that
    // carries the name, and the caller then receives null.
    template <typename W>
    W *panelChild(const char *name) const
    {
        W *w = window->editorPanel()->findChild<W *>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // key() has no target of its own, so tests that type through it first make the main window the
    // active one. Otherwise the keys could land in another window.
    void activate()
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // True when the current program's strip lies inside the list's viewport.
    bool currentStripInSight() const
    {
        // Strips are laid out at a fixed height, so row r starts at r * frame::kHeight in content
        // coordinates. With a height of 40, current program 35 spans 1400 to 1440.
        const int top = window->session()->current() * frame::kHeight;
        const int position = window->programListView()->scrollPosition();
        // Both the strip's top and its bottom must fall inside [position, position + viewport
        // height]. A strip cut off at either edge counts as out of sight.
        return top >= position
            && top + frame::kHeight <= position + window->programListView()->viewport()->height();
    }
};

TEST_F(FirstUseTest, AClickOnTheSwatchLeavesTheMenuOpenUntilAnEntryIsPicked)
{
    start();
    addPrograms(1);
    // The test later checks that the document is unmodified while the menu is open. That check
    // measures from the state taken here.
    doc().takeSavedCopy();
    const quint32 before = doc().program(0).Color;
    auto *swatch = panelChild<QWidget>("Shape8");
    ColumnMenu *menu = window->editorPanel()->actionEditor()->colorMenu();

    // These flags are written inside the timer callback, which runs within the menu's nested exec
    // loop. They are read only after mousePress has returned.
    bool openAfterRelease = false;
    bool unchangedWhileOpen = false;
    QPoint openedAt;
    // The handler is queued before the press, because the press on the swatch is what asks the
    // prompts for a menu. The colour then comes from whichever entry exec returns.
    prompts.menus.push_back([&](QMenu *shown) -> QAction * {
        // The menu at the pointer, as the real prompts pop it up.
        QTimer::singleShot(50, [&] {
            // The 50 ms delay gives the popup time to show and become the active popup before the
            // release is simulated.
            QWidget *popup = QApplication::activePopupWidget();
            ASSERT_EQ(popup, menu);
            // The release of the click that opened it, over the first entry.
            const QList<QWidget *> grids = menu->findChildren<QWidget *>();
            QWidget *grid = nullptr;
            for (QWidget *w : grids)
                if (w->isVisible() && w->width() > 0 && !qobject_cast<QMenu *>(w))
                    grid = w;
            ASSERT_NE(grid, nullptr);
            // Cell height is the grid height divided by the number of rows in the first column,
            // which is the smaller of the entry count and rowsPerColumn. With a 160-px grid and 8
            // rows, each cell is 20 px, so y=10 hits the first entry and y=50 the third.
            const int cell = grid->height() / qMin(int(menu->entries().size()), menu->rowsPerColumn());
            // Only a release is sent here, standing for the end of the click that opened the menu.
            // The menu must stay open and pick nothing.
            QTest::mouseRelease(grid, Qt::LeftButton, {}, QPoint(6, cell / 2));
            QTest::qWait(20);
            openAfterRelease = menu->isVisible();
            unchangedWhileOpen = doc().program(0).Color == before && !window->document()->isModified();
            // Then the user picks group 03: a press and a release on it.
            QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(6, 2 * cell + cell / 2));
            // If the click failed to pick an entry, closing the menu still ends exec, so
            // mousePress returns and the expectations report the failure.
            if (menu->isVisible())
                menu->close();
        });
        openedAt = swatch->mapToGlobal(swatch->rect().center());
        return shown->exec(openedAt);
    });
    // mousePress blocks inside exec until the timer's click or close ends the menu. All the
    // expectations below run after that.
    QTest::mousePress(swatch, Qt::LeftButton, {}, swatch->rect().center());

    EXPECT_TRUE(openAfterRelease);
    EXPECT_TRUE(unchangedWhileOpen);
    EXPECT_EQ(doc().program(0).Color, PaletteColor(3));
    EXPECT_TRUE(window->document()->isModified());
}

TEST_F(FirstUseTest, AfterAClickOnTheMinuteArrowsUpAndDownStepTheMinute)
{
    // New programs take the clock's minute: leave room above it for the steps.
    ScopedClock clock(EncodeDate(2026, 12, 7) + EncodeTime(10, 20, 0, 0));
    start();
    addPrograms(3);
    window->programSelection()->selectProgram(1);
    activate();
    auto *spin = panelChild<QSpinBox>("mxFlatSpinEdit1");
    const int minute = spin->value();
    // Two more steps follow the first click. Staying below 57 keeps minute + 2 under 59, so no
    // step reaches the end of the hour.
    ASSERT_LT(minute, 57);

    // The up arrow's rectangle is asked of the style, so the click lands on the arrow whatever the
    // platform style draws.
    QStyleOptionSpinBox opt;
    opt.initFrom(spin);
    opt.rect = spin->rect();
    opt.subControls = QStyle::SC_SpinBoxUp;
    const QRect up = spin->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxUp, spin);
    // The click also gives the spin box focus, and the key clicks below rely on that focus.
    QTest::mouseClick(spin, Qt::LeftButton, {}, up.center());
    ASSERT_EQ(spin->value(), minute + 1);

    // Up, Up, Down nets one step, which with the click's step gives minute + 2. Current staying at
    // 1 shows that the arrow keys never reached the list.
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    key(Qt::Key_Down);
    EXPECT_EQ(spin->value(), minute + 2);
    EXPECT_EQ(window->session()->current(), 1);
    EXPECT_EQ(DecodeTime(doc().program(1).Time).minute, minute + 2);

    // A click on a strip gives the keys back to the list.
    window->programSelection()->selectProgram(0);
    // After selectProgram(0), Down moves the current program from 0 to 1. So current == 1 here
    // comes from the list, not from the spin box.
    key(Qt::Key_Down);
    EXPECT_EQ(window->session()->current(), 1);
}

TEST_F(FirstUseTest, AfterAltDownOpensTheFileMenuAndLeavesTheSelection)
{
    start();
    addPrograms(3);
    window->programSelection()->selectProgram(0);
    activate();
    // Under a style where Alt does not move focus to the menu bar, the key sequence cannot be
    // tested, so the test is skipped rather than failed.
    if (!window->style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, window->menuBar()))
        GTEST_SKIP() << "this style has no Alt navigation of the menu bar";

    key(Qt::Key_Alt);
    ASSERT_EQ(QApplication::focusWidget(), window->menuBar());
    // With the menu bar focused, Down opens its first menu as a popup. That menu is expected to be
    // File1.
    key(Qt::Key_Down);

    EXPECT_EQ(QApplication::activePopupWidget(), window->findChild<QMenu *>(QStringLiteral("File1")));
    EXPECT_EQ(window->session()->current(), 0);
    // Closing any popup that is still open keeps it from lingering into teardown.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

// The flags every fixed dialog needs for a frame with a close box only.
void expectFixedFrame(const QWidget *dialog, const char *name)
{
    // Adds the dialog's name to any failure reported below. A frame passes only with the close
    // hint set, CustomizeWindowHint on, and both minimize and maximize hints off.
    SCOPED_TRACE(name);
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(FirstUseTest, FixedDialogsAndMessageBoxesHaveACloseBoxOnly)
{
    // The dialogs are children of this stack widget, so they are destroyed with it. They are never
    // shown; only their flags are read.
    QWidget parent;
    expectFixedFrame(new PropertiesDialog(&parent), "properties");
    expectFixedFrame(new CommentaryDialog(&parent), "commentary");
    expectFixedFrame(new TitleDialog(&parent), "title");
    expectFixedFrame(new AboutBox(&parent), "about");
    expectFixedFrame(new ProgressDialog(&parent), "progress");

    // The real message boxes, caught while they show.
    QtPrompts real;
    int seen = 0;
    // check queues a zero-delay timer that fires once the next message box's modal loop is
    // running. It inspects the active modal widget and rejects it so the prompt call returns. It
    // must be armed before each prompt, because one timer handles one box.
    const auto check = [&seen] {
        QTimer::singleShot(0, [&seen] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            expectFixedFrame(box, "message box");
            ++seen;
            box->reject();
        });
    };
    check();
    real.warn(&parent, QStringLiteral("warning"));
    check();
    real.error(&parent, QStringLiteral("error"));
    check();
    real.askYesNo(&parent, QStringLiteral("question"));
    // A count of three shows that every timer found its box.
    EXPECT_EQ(seen, 3);
}

void clickButton(QMessageBox *box, const char *text)
{
    // Buttons are matched on their exact text, including the & mnemonic marker. click() returns
    // void, so the return ends the search at the first match.
    for (QAbstractButton *button : box->buttons())
        if (button->text() == QLatin1String(text))
            return button->click();
    ADD_FAILURE() << "no button " << text;
}

TEST_F(FirstUseTest, TheSaveQuestionCanBeCancelledAndEscapeOrTheCloseBoxCancel)
{
    // No goes on without saving: a reflexive Escape or a click on the close
    // box must not stand for it, but call the leaving off. Other questions
    // still take Escape as No.
    QWidget parent;
    // These are the real prompts, not the fixture's scripted ones. Each call blocks in a genuine
    // QMessageBox.
    QtPrompts real;
    // act drives the box; expected is the answer askSaveChanges must map that action to. Enter
    // giving Save means the yes button is the box's default.
    struct Case {
        const char *name;
        std::function<void(QMessageBox *)> act;
        SaveAnswer expected;
    } cases[] = {
        {"Escape", [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); }, SaveAnswer::Cancel},
        {"close box", [](QMessageBox *box) { box->close(); }, SaveAnswer::Cancel},
        {"Annuler", [](QMessageBox *box) { clickButton(box, "Annuler"); }, SaveAnswer::Cancel},
        {"&Non", [](QMessageBox *box) { clickButton(box, "&Non"); }, SaveAnswer::Discard},
        {"&Oui", [](QMessageBox *box) { clickButton(box, "&Oui"); }, SaveAnswer::Save},
        {"Enter", [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); }, SaveAnswer::Save},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList buttons;
        QString title;
        // A fresh timer is armed for each case before askSaveChanges blocks. The captures by
        // reference stay valid because the lambda runs inside that blocking call.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
            // The box's title and button texts are gathered before the action, because the action
            // may close and destroy the box.
            c.act(box);
            // Whatever the action, the box must not stay open.
            if (box->isVisible())
                box->done(-1);
        });
        // The title and the three button texts are checked for every case, whatever the action
        // was.
        EXPECT_EQ(real.askSaveChanges(&parent, QStringLiteral("save?")), c.expected);
        EXPECT_EQ(title, QStringLiteral("Confirmation"));
        // Sorting makes the comparison independent of the platform's button order.
        buttons.sort();
        EXPECT_EQ(buttons, (QStringList{QStringLiteral("&Non"), QStringLiteral("&Oui"), QStringLiteral("Annuler")}));
    }

    bool answeredNo = false;
    // In contrast to the save question, a yes/no box closes on Escape and answers false.
    QTimer::singleShot(0, [&answeredNo] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key_Escape);
        answeredNo = !box->isVisible();
    });
    EXPECT_FALSE(real.askYesNo(&parent, QStringLiteral("delete?")));
    EXPECT_TRUE(answeredNo);
}

TEST_F(FirstUseTest, AProjectFileOfMoreThan255ProgramsIsRefusedInTheInterfaceLanguage)
{
    // A file that announces 256 programs.
    QByteArray bytes = ProjectFileBytes(project(255), DateFormat{});
    // The program count sits on a line of its own between CRLFs. Replacing that 7-byte run with
    // one of equal length changes the count without shifting any other byte of the file.
    const int count = bytes.indexOf("\r\n255\r\n");
    ASSERT_GT(count, 0);
    bytes.replace(count, 7, "\r\n256\r\n");
    QFile f(path("huge.prg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    // The file is named in the settings, so start() opens it at once. The refusal must be logged
    // exactly once, as an error in the chosen language.
    for (Language language : {kGerman, kSpanish}) {
        SCOPED_TRACE(int(language));
        prompts.log.clear();
        writeSettings(path("huge.prg"), language);
        start();
        ASSERT_EQ(prompts.log.size(), 1);
        EXPECT_EQ(prompts.log[0], QStringLiteral("error: ") + T(text::Limit::TooManyPrograms, language));
        EXPECT_EQ(doc().count(), 255);
        // Dropping the window lets the next start() build a fresh one from the rewritten settings.
        window.reset();
    }
    // Opening it by hand says the same.
    start();
    prompts.log.clear();
    // The queued file answers the open dialog, and the false answers a yes/no question the open
    // may raise.
    prompts.files.push_back(path("huge.prg"));
    prompts.yesNo.push_back(false);
    // The switch to French comes first, so the refusal must follow the language switched to at run
    // time.
    trigger("French1");
    trigger("Open1");
    EXPECT_EQ(prompts.log.last(), QStringLiteral("error: ") + T(text::Limit::TooManyPrograms, kFrench));
}

TEST_F(FirstUseTest, FileDialogsStartInTheProjectFolderElseTheExportFolderElseHome)
{
    // No project yet: the export folder of the settings.
    start();
    // An empty answer cancels the dialog; only the starting folder it was shown matters. Comparing
    // QDir values ignores differences in trailing separators.
    prompts.files.push_back(QString());
    trigger("Open1");
    EXPECT_EQ(QDir(prompts.fileDialogDirectory), QDir(dir.path()));

    // A project in a folder of its own.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("projects")));
    const QString file = dir.filePath(QStringLiteral("projects/hall.prg"));
    ASSERT_TRUE(WriteProjectFile(file, project(2), DateFormat{}).ok);
    prompts.files.push_back(file);
    // Opening a file from projects makes that folder the start of every later file dialog.
    trigger("Open1");
    for (const char *command : {"Open1", "SaveAs1", "Import1"}) {
        SCOPED_TRACE(command);
        // Clearing the recorded folder each round keeps a value from an earlier command from
        // passing the check.
        prompts.fileDialogDirectory.clear();
        prompts.files.push_back(QString());
        trigger(command);
        EXPECT_EQ(QDir(prompts.fileDialogDirectory), QDir(dir.filePath(QStringLiteral("projects"))));
    }
    window.reset();

    // Neither a project nor an export folder that exists: home.
    Settings s;
    s.language = kEnglish;
    // The export path names a folder that is never created, so the fallback has to go past it to
    // the home folder.
    s.ExportPath = dir.filePath(QStringLiteral("gone/"));
    ASSERT_TRUE(WriteSettings(settingsPath(), s).ok);
    start(QSize(1100, 700), false);
    prompts.files.push_back(QString());
    trigger("Import1");
    EXPECT_EQ(prompts.fileDialogDirectory, QDir::homePath());
}

TEST_F(FirstUseTest, AfterOpenTheSelectedProgramIsInSight)
{
    const QString file = writeProject("thirty.prg", project(30));
    start(QSize(1100, 600));
    // Forty programs scrolled to row 35 leave the list far down. Opening a 30-program file then
    // leaves that old scroll position pointing past the new content.
    addPrograms(40);
    window->programSelection()->selectProgram(35);
    window->programSelection()->scrollTo(35);
    // The false answers a yes/no question the open may ask before it replaces the current project.
    prompts.yesNo.push_back(false);
    prompts.files.push_back(file);
    trigger("Open1");

    ASSERT_EQ(doc().count(), 30);
    // The editor panel must show the same row as the session's current program.
    EXPECT_EQ(window->editorPanel()->currentRow(), window->session()->current());
    EXPECT_TRUE(currentStripInSight()) << "current " << window->session()->current() << " at scroll "
                                       << window->programListView()->scrollPosition();
}

TEST_F(FirstUseTest, TheWindowStopsShrinkingBeforeThePanelBoxesOverlap)
{
    start();
    addPrograms(1);
    // 300 by 200 is narrower than the panel can lay out. The window must stop at the panel's
    // minimum size hint.
    window->resize(300, 200);
    QTest::qWait(20);
    EXPECT_GE(window->width(), window->editorPanel()->minimumSizeHint().width());

    auto *program = panelChild<QWidget>("ProgramBox");
    auto *timer = panelChild<QWidget>("TimerBox");
    // The program box's right edge must not pass the timer box's left edge. The streamed widths
    // are printed only on failure, to show which minimum did not hold.
    EXPECT_LE(program->geometry().right(), timer->geometry().left())
        << window->width() << " " << window->minimumWidth() << " " << window->editorPanel()->minimumSizeHint().width()
        << " " << window->editorPanel()->width() << " body " << program->parentWidget()->width() << " "
        << program->parentWidget()->minimumSizeHint().width() << " tb " << timer->minimumSizeHint().width() << " "
        << timer->minimumWidth() << " " << timer->sizeHint().width() << " pb " << program->width();
    // The swatch stays inside its own box, clear of "Clock :".
    auto *swatch = panelChild<QWidget>("Shape8");
    // The swatch's geometry is in the program box's coordinates, so it is compared against that
    // box's own rect.
    EXPECT_TRUE(program->rect().contains(swatch->geometry()));

    // Larger captions widen the boxes instead of running over them.
    QFont big = window->font();
    // Doubling the font lengthens every caption. After a second shrink attempt, both layout checks
    // must still hold.
    big.setPointSizeF(big.pointSizeF() * 2);
    window->setFont(big);
    QTest::qWait(20);
    window->resize(300, 200);
    QTest::qWait(20);
    EXPECT_LE(program->geometry().right(), timer->geometry().left());
    EXPECT_TRUE(program->rect().contains(swatch->geometry()));
}

TEST_F(FirstUseTest, TheEditorPanelArrowsSayWhatTheyDoInTheInterfaceLanguage)
{
    start();
    addPrograms(1);
    // Switching to German and then to English must re-caption the tooltips each time, not only
    // when the panel is built.
    trigger("Deutsch1");
    EXPECT_EQ(panelChild<QLabel>("Image16")->toolTip(), u("Bearbeitungsbereich einklappen"));
    EXPECT_EQ(panelChild<QLabel>("Image19")->toolTip(), u("Bearbeitungsbereich ausklappen"));
    trigger("English1");
    EXPECT_EQ(panelChild<QLabel>("Image16")->toolTip(), u("Collapse the editor panel"));
}

TEST(EditorTexts, EveryEntryIsInTheFourLanguages) { EXPECT_TRUE(IsComplete(editor_text::kAll)); }

TEST(Cp1252Fields, ACharacterThatCannotBeStoredIsRefusedWithATooltip)
{
    // The interface language is global, so it is set to French here and reset to English at the
    // end for the tests that follow.
    setUiLanguage(kFrench);
    Cp1252Edit edit;
    Cp1252Memo memo;
    edit.show();
    memo.show();
    for (QWidget *field : {static_cast<QWidget *>(&edit), static_cast<QWidget *>(&memo)}) {
        SCOPED_TRACE(field == &edit ? "line" : "memo");
        QToolTip::hideText();
        field->setFocus();
        for (const QString &typed : {u("é"), u("€"), u("Ω")}) {
            // A key event carrying text but no key code stands for a typed character. é and € can
            // be stored and stay; Ω is refused, which leaves é€ and a tooltip.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, typed);
            QApplication::sendEvent(field, &press);
        }
        const QString text = field == &edit ? edit.text() : memo.toPlainText();
        // The same three characters are typed into both kinds of field, and each must keep only é€
        // and show the French refusal tooltip.
        EXPECT_EQ(text, u("é€"));
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), u("Ce caractère ne peut pas être enregistré dans le fichier."));
    }
    // A paste holding such a character says so too.
    QToolTip::hideText();
    // The pasted text holds a character that cannot be stored. The field keeps é€, so the a and b
    // around that character are not inserted either.
    QGuiApplication::clipboard()->setText(u("a→b"));
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), u("é€"));
    EXPECT_TRUE(QToolTip::isVisible());
    // Resetting the language keeps French from leaking into later tests.
    setUiLanguage(kEnglish);
}

} // namespace
} // namespace horalis

namespace horalis {
namespace {

TEST_F(FirstUseTest, ThePortDialogListsTheSystemPortsAndThePathsTypedInThisRunWithTheCurrentSelected)
{
    start();
    const QString typed = dir.filePath(QStringLiteral("ttyPLAYER"));
    // The first dialog types a path that is no system port into PortEdit and accepts it, which
    // sets the port name.
    prompts.dialogs.push_back([&typed](QDialog *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("PortEdit"));
        EXPECT_NE(edit, nullptr);
        if (!edit)
            return int(QDialog::Rejected);
        edit->setText(typed);
        return int(QDialog::Accepted);
    });
    trigger("RS2321");
    ASSERT_EQ(window->optionsCommands()->portName(), typed);

    QStringList listed;
    QString selected;
    // The second dialog only reads the list and its selection, then rejects. Rejecting must leave
    // the port set by the first dialog unchanged.
    prompts.dialogs.push_back([&](QDialog *dialog) {
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("PortList"));
        EXPECT_NE(list, nullptr);
        if (!list)
            return int(QDialog::Rejected);
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
        if (!list->selectedItems().isEmpty())
            selected = list->selectedItems().first()->text();
        return int(QDialog::Rejected);
    });
    trigger("RS2321");

    QStringList system;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        system << info.systemLocation();
    // Every port the system reports must be listed, along with the typed path. The typed path must
    // also be the selected entry.
    for (const QString &port : std::as_const(system))
        EXPECT_TRUE(listed.contains(port)) << port.toStdString();
    EXPECT_TRUE(listed.contains(typed));
    EXPECT_EQ(selected, typed);
    EXPECT_EQ(window->optionsCommands()->portName(), typed); // cancelled: the port stays
}

} // namespace
} // namespace horalis

namespace horalis {
namespace {

TEST_F(FirstUseTest, OneClickIntoTheDateLetsTheUserTypeOverTheSectionUnderThePointer)
{
    start();
    addPrograms(1);
    window->programSelection()->selectProgram(0);
    activate();
    auto *date = panelChild<QDateEdit>("mxFlatDateTimePicker2");
    {
        // Blocking the date edit's signals keeps setting the start date from reaching the
        // document.
        const QSignalBlocker quiet(date);
        date->setDate(QDate(2026, 12, 12));
    }
    // The dd/MM/yyyy format puts the day section first, at the left edge of the line edit.
    date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    auto *line = date->findChild<QLineEdit *>();
    ASSERT_NE(line, nullptr);
    // Inside the day, between its two digits.
    const int x = 3 + line->fontMetrics().horizontalAdvance(QStringLiteral("1"));
    // The x offset is a small margin plus one digit's width, and the extra 2 px lands between the
    // two day digits. Typing 05 there replaces the whole day section, which gives 5 December.
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(x + 2, line->height() / 2));
    QTest::qWait(10);
    QTest::keyClicks(line, QStringLiteral("05"));
    EXPECT_EQ(date->date(), QDate(2026, 12, 5));
}

} // namespace
} // namespace horalis
