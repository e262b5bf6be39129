/*
 * Builds the Edit menu and its tool bar buttons, sends each action to a handler that runs one
 * session operation, and keeps the actions enabled to match the session. The constructor makes
 * every action, connects them all through one table and fills the menu. It then wires the undo
 * stack, the session and the document to updateStates and updateUndoCaptions, and ends with one
 * updateStates so the first state is right before any signal arrives. Cut, copy, paste, delete and
 * move first offer themselves to the bulk commands, if set, and otherwise work on the session's
 * current program; a successful step scrolls the list to the row its result selects. While the
 * context pauses commands, updateStates does nothing, and commandsResumed runs it again.
 */
#include "ui/main/EditCommands.h"

#include "document/ProjectSession.h"
#include "model/Palette.h"
#include "model/ProjectDocument.h"
#include "schedule/CheckTexts.h"
#include "text/Catalogue.h"
#include "text/ProgramText.h"
#include "ui/Prompts.h"
#include "ui/UiLanguage.h"
#include "ui/bulk/BulkEditCommands.h"
#include "ui/main/CommandContext.h"
#include "ui/main/MainIcons.h"
#include "ui/main/ProgramListView.h"
#include "ui/main/ProgramSelection.h"
#include "ui/schedule/FindingsWindow.h"
#include "ui/schedule/HolidayCommands.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

namespace horalis {

// The menu is only parented to the menu bar; nothing here adds it to the bar, so the caller places
// it through menu().
EditCommands::EditCommands(CommandContext *context, QMenuBar *menuBar)
    : QObject(context)
    , m_context(context)
    , m_menu(new QMenu(menuBar))
{
    m_undo = NewCommandAction(this, "Undo1", nullptr, QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Redo is made without a shortcut because it gets two on the next line, Ctrl+Y and
    // Ctrl+Shift+Z.
    m_redo = NewCommandAction(this, "Redo1");
    m_redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    m_newProgram = NewCommandAction(this, "New1", "new-program", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N));
    m_deleteProgram = NewCommandAction(this, "Delete1", "delete", QKeySequence(Qt::Key_Delete));
    m_cut = NewCommandAction(this, "Couper1", "cut", QKeySequence(Qt::CTRL | Qt::Key_X));
    m_copy = NewCommandAction(this, "Copier1", "copy", QKeySequence(Qt::CTRL | Qt::Key_C));
    m_paste = NewCommandAction(this, "Coller1", "paste", QKeySequence(Qt::CTRL | Qt::Key_V));
    m_moveUp = NewCommandAction(this, "MoveProgramUp1", "move-up", QKeySequence(Qt::CTRL | Qt::Key_U));
    m_moveDown = NewCommandAction(this, "MoveProgramDown1", "move-down", QKeySequence(Qt::CTRL | Qt::Key_D));
    // Check Schedule has neither a picture nor a tool bar button.
    m_checkSchedule = NewCommandAction(this, "CheckSchedule1", nullptr, QKeySequence(Qt::Key_F7));
    // Tool bar buttons: their own actions, without shortcuts (the menu items carry them).
    m_newProgramButton = NewCommandAction(this, "SpeedButton1", "new-program");
    m_deleteProgramButton = NewCommandAction(this, "SpeedButton2", "delete");
    m_cutButton = NewCommandAction(this, "SpeedButton7", "cut");
    m_copyButton = NewCommandAction(this, "SpeedButton6", "copy");
    m_pasteButton = NewCommandAction(this, "SpeedButton5", "paste");
    m_moveUpButton = NewCommandAction(this, "SpeedButton25", "move-up");
    m_moveDownButton = NewCommandAction(this, "SpeedButton26", "move-down");

    // Each menu item and its tool bar button share one handler, so both paths run the same code;
    // all seventeen pairs go through the single connect loop below.
    const std::pair<QAction *, void (EditCommands::*)()> handlers[] = {
        {m_undo, &EditCommands::undo},
        {m_redo, &EditCommands::redo},
        {m_newProgram, &EditCommands::newProgram},
        {m_newProgramButton, &EditCommands::newProgram},
        {m_deleteProgram, &EditCommands::deleteProgram},
        {m_deleteProgramButton, &EditCommands::deleteProgram},
        {m_cut, &EditCommands::cutPrograms},
        {m_cutButton, &EditCommands::cutPrograms},
        {m_copy, &EditCommands::copyPrograms},
        {m_copyButton, &EditCommands::copyPrograms},
        {m_paste, &EditCommands::pastePrograms},
        {m_pasteButton, &EditCommands::pastePrograms},
        {m_moveUp, &EditCommands::moveProgramUp},
        {m_moveUpButton, &EditCommands::moveProgramUp},
        {m_moveDown, &EditCommands::moveProgramDown},
        {m_moveDownButton, &EditCommands::moveProgramDown},
        {m_checkSchedule, &EditCommands::checkSchedule}};
    // With `this` as the context object, Qt drops each connection when this object is destroyed.
    for (const auto &[action, handler] : handlers)
        connect(action, &QAction::triggered, this, handler);

    // The menu and its menu action carry the same object name, so either can be found by that
    // name.
    m_menu->setObjectName(QStringLiteral("Edit1"));
    m_menu->menuAction()->setObjectName(QStringLiteral("Edit1"));
    m_menu->addActions({m_undo, m_redo});
    m_menu->addSeparator();
    m_menu->addActions({m_newProgram, m_deleteProgram});
    m_menu->addSeparator();
    m_menu->addActions({m_cut, m_copy, m_paste});
    m_menu->addSeparator();
    m_deleteColorGroupMenu = new QMenu(m_menu);
    m_deleteColorGroupMenu->setObjectName(QStringLiteral("DeleteGroupOfColor1"));
    m_deleteColorGroupMenu->menuAction()->setObjectName(QStringLiteral("DeleteGroupOfColor1"));
    // One entry per colour group, numbered from 1. Each shows its palette swatch and its
    // zero-padded number, and is named from 26 + group, so group 5 becomes "ColorGroup31". Its
    // data holds the group, and the lambda captures the group by value, so each entry deletes its
    // own group.
    for (int group = 1; group <= kColorGroupCount; ++group) {
        QAction *entry = m_deleteColorGroupMenu->addAction(ColorSwatchIcon(PaletteColor(group)), ZeroPadded(group, 3));
        entry->setObjectName(QStringLiteral("ColorGroup") + QString::number(26 + group));
        entry->setData(group);
        connect(entry, &QAction::triggered, this, [this, group] { deleteColorGroup(group); });
    }
    m_menu->addMenu(m_deleteColorGroupMenu);
    m_menu->addSeparator();
    m_menu->addActions({m_moveUp, m_moveDown});
    m_menu->addSeparator();
    m_menu->addAction(m_checkSchedule);

    ProjectSession *session = m_context->session();
    // The holiday's programs arrive through the session as one undo step;
    // the first of them is shown.
    m_holidays = new HolidayCommands(m_context->window(), session, m_context->prompts(), m_menu);
    connect(m_holidays, &HolidayCommands::programsAdded, m_context->selection(), &ProgramSelection::showProgram);

    // Undo and Redo follow the stack directly: the can-change signals enable them, and every index
    // or clean change re-captions both from the session.
    QUndoStack *stack = session->undoStack();
    connect(stack, &QUndoStack::canUndoChanged, m_undo, &QAction::setEnabled);
    connect(stack, &QUndoStack::canRedoChanged, m_redo, &QAction::setEnabled);
    connect(stack, &QUndoStack::indexChanged, this, &EditCommands::updateUndoCaptions);
    connect(stack, &QUndoStack::cleanChanged, this, &EditCommands::updateUndoCaptions);
    // The change signals fire only on later changes, and the stack may already hold steps, so the
    // starting states are read here.
    m_undo->setEnabled(stack->canUndo());
    m_redo->setEnabled(stack->canRedo());

    // Every signal that can move the row count, the current row or the clipboard recomputes the
    // states, because those three values are all updateStates reads.
    connect(session, &ProjectSession::currentChanged, this, &EditCommands::updateStates);
    connect(session, &ProjectSession::clipboardChanged, this, &EditCommands::updateStates);
    ProjectDocument *document = session->document();
    for (auto signal : {&ProjectDocument::programInserted, &ProjectDocument::programRemoved,
                        &ProjectDocument::programsSwapped})
        connect(document, signal, this, &EditCommands::updateStates);
    connect(document, &ProjectDocument::resetDone, this, &EditCommands::updateStates);
    // States skipped while commands were paused are recomputed once they resume.
    connect(m_context, &CommandContext::commandsResumed, this, &EditCommands::updateStates);
    // No signal has fired yet, so the first states are set by hand.
    updateStates();
}

// Captions menus, items and buttons from the catalogue. Undo and Redo take the session's wording,
// Check Schedule takes its own text in the interface language, and the holiday commands caption
// themselves.
void EditCommands::retranslate()
{
    using text::EditMenu;
    const std::pair<QAction *, EditMenu> captions[] = {
        {m_menu->menuAction(), EditMenu::Menu},
        {m_newProgram, EditMenu::NewProgram},
        {m_deleteProgram, EditMenu::DeleteProgram},
        {m_cut, EditMenu::Cut},
        {m_copy, EditMenu::Copy},
        {m_paste, EditMenu::Paste},
        {m_deleteColorGroupMenu->menuAction(), EditMenu::DeleteColorGroup},
        {m_moveUp, EditMenu::MoveProgramUp},
        {m_moveDown, EditMenu::MoveProgramDown}};
    // Only the text changes; the shortcuts stay as the constructor set them.
    for (const auto &[action, row] : captions)
        action->setText(Tr(row));
    updateUndoCaptions();
    m_checkSchedule->setText(Tr(check_text::kMenuItem, uiLanguage()));
    using text::Hint;
    // The tool bar has no button for the first two hints (Transmit, Receive).
    const std::pair<QAction *, Hint> hints[] = {
        {m_newProgramButton, Hint::NewProgram}, {m_deleteProgramButton, Hint::DeleteProgram},
        {m_cutButton, Hint::Cut},               {m_copyButton, Hint::Copy},
        {m_pasteButton, Hint::Paste},           {m_moveUpButton, Hint::MoveProgramUp},
        {m_moveDownButton, Hint::MoveProgramDown}};
    // Each tool bar button takes the hint as both its tooltip and its text, so a button shown with
    // text reads the same as its tooltip.
    for (const auto &[action, row] : hints) {
        action->setToolTip(Tr(row));
        action->setText(Tr(row));
    }
    m_holidays->retranslate();
}

// The captions come from the session rather than from the stack's own texts, so they follow the
// session's wording.
void EditCommands::updateUndoCaptions()
{
    m_undo->setText(m_context->session()->undoCaption());
    m_redo->setText(m_context->session()->redoCaption());
}

// Example: with 5 programs and current row 4, New is on if 5 < kMaxPrograms, Delete, Cut and Copy
// are on, Move Up is on (4 > 0) and Move Down is off (4 is not < 4). With no programs only New
// and, if the clipboard holds something, Paste stay on. Undo, Redo and Check Schedule are not
// touched here.
void EditCommands::updateStates()
{
    // A transfer holds every command paused until it is over.
    if (m_context->commandsPaused())
        return;
    const ProjectSession *session = m_context->session();
    const int count = session->document()->count();
    const int current = session->current();
    const bool empty = count == 0;
    // New goes off once the document holds kMaxPrograms programs.
    const bool canAdd = count < kMaxPrograms;
    for (QAction *a : {m_newProgram, m_newProgramButton})
        a->setEnabled(canAdd);
    for (QAction *a : {m_deleteProgram, m_deleteColorGroupMenu->menuAction(), m_deleteProgramButton, m_cut, m_copy,
                       m_cutButton, m_copyButton})
        a->setEnabled(!empty);
    // A current row out of range, such as -1 with nothing current, turns off both move items.
    const bool hasCurrent = !empty && current >= 0 && current < count;
    for (QAction *a : {m_moveUp, m_moveUpButton})
        a->setEnabled(hasCurrent && current > 0);
    for (QAction *a : {m_moveDown, m_moveDownButton})
        a->setEnabled(hasCurrent && current < count - 1);
    // Paste depends only on the clipboard, so it can be on in an empty project.
    for (QAction *a : {m_paste, m_pasteButton})
        a->setEnabled(!session->clipboard().isEmpty());
}

// showProblem receives every result and shows something only when the result carries a problem;
// the list scrolls only on success.
void EditCommands::newProgram()
{
    const SessionResult result = m_context->session()->newProgram();
    m_context->showProblem(result);
    if (result.ok())
        m_context->selection()->scrollTo(result.select);
}

// When the bulk commands take the delete, the single-program path is skipped. Otherwise no current
// row (-1) or a declined question leaves everything as it was.
void EditCommands::deleteProgram()
{
    if (m_bulk && m_bulk->deleteSelected())
        return;
    ProjectSession *session = m_context->session();
    const int row = session->current();
    if (row < 0 || !m_context->prompts()->askYesNo(m_context->window(), Tr(text::Message::AskDeleteProgram)))
        return;
    const SessionResult result = session->deleteProgram(row);
    // The list is first put back at the top and then scrolled to the row the session selects; the
    // focus is released afterwards so the list keys reach the window.
    m_context->selection()->listView()->setScrollPosition(0);
    m_context->selection()->scrollTo(result.select);
    m_context->releaseFocus();
}

// Copy returns no result here, so nothing is shown or scrolled.
void EditCommands::copyPrograms()
{
    if (!m_bulk || !m_bulk->copySelected())
        m_context->session()->copyProgram(m_context->session()->current());
}

// A failed cut leaves the scroll alone. A successful one resets the scroll to the top and then
// brings the selected row into view, as delete does.
void EditCommands::cutPrograms()
{
    if (m_bulk && m_bulk->cutSelected())
        return;
    const SessionResult result = m_context->session()->cutProgram(m_context->session()->current());
    if (!result.ok())
        return;
    m_context->selection()->listView()->setScrollPosition(0);
    m_context->selection()->scrollTo(result.select);
}

// The session pastes only when pasteSeveral declines; errors are not shown here, and only a
// success scrolls.
void EditCommands::pastePrograms()
{
    if (m_bulk && m_bulk->pasteSeveral())
        return;
    const SessionResult result = m_context->session()->paste();
    if (result.ok())
        m_context->selection()->scrollTo(result.select);
}

// The bulk commands get -1 for up and +1 for down. The single path moves the current row, and a
// result that is not ok scrolls nowhere.
void EditCommands::moveProgramUp()
{
    if (m_bulk && m_bulk->moveSelected(-1))
        return;
    const SessionResult result = m_context->session()->moveUp(m_context->session()->current());
    if (result.ok())
        m_context->selection()->scrollTo(result.select);
}

void EditCommands::moveProgramDown()
{
    if (m_bulk && m_bulk->moveSelected(1))
        return;
    const SessionResult result = m_context->session()->moveDown(m_context->session()->current());
    if (result.ok())
        m_context->selection()->scrollTo(result.select);
}

// A group outside 1..kColorGroupCount, or no current row, is rejected before the question. The
// delete then runs under the modal progress dialog. The dialog's step count is the number of
// programs of that colour, and each callback from the session advances the bar and retitles it.
// For example, step 3 of 12 gives the Deleting text, "3", the ProgressOf text and "12".
void EditCommands::deleteColorGroup(int group)
{
    ProjectSession *session = m_context->session();
    if (group < 1 || group > kColorGroupCount || session->current() < 0
        || !m_context->prompts()->askYesNo(m_context->window(), Tr(text::Message::AskDeleteColorGroup)))
        return;
    m_context->runProgress(ProgressDialog::DeleteColorGroup, [session, group](ProgressDialog &dialog) -> quint8 {
        dialog.startSteps(session->document()->countOfColor(PaletteColor(group)));
        session->deleteColorGroup(group, [&dialog](int step, int total) {
            dialog.step();
            dialog.setWindowTitle(Tr(text::Message::Deleting) + QString::number(step) + Tr(text::Message::ProgressOf)
                                  + QString::number(total));
        });
        return 0;
    });
    // runProgress shows its dialog modally while the operation runs, so this reset of the list to
    // the top happens after the delete is done.
    m_context->selection()->listView()->setScrollPosition(0);
}

// Undo and Redo go straight to the stack, with no bulk path or result handling; the list then
// brings whatever row is now current into view.
void EditCommands::undo()
{
    m_context->session()->undoStack()->undo();
    m_context->selection()->bringCurrentIntoView();
}

void EditCommands::redo()
{
    m_context->session()->undoStack()->redo();
    m_context->selection()->bringCurrentIntoView();
}

// The findings window is made on first use over the document and kept. Later calls only show,
// raise and activate it to bring it to the front. Activating a program in it shows that program in
// the list.
void EditCommands::checkSchedule()
{
    if (!m_findingsWindow) {
        m_findingsWindow = new FindingsWindow(m_context->session()->document(), m_context->window());
        connect(m_findingsWindow, &FindingsWindow::programActivated, m_context->selection(),
                &ProgramSelection::showProgram);
    }
    m_findingsWindow->show();
    m_findingsWindow->raise();
    m_findingsWindow->activateWindow();
}

} // namespace horalis
