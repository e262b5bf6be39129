// Edit: the list commands and undo. Each is one session step; the session
// says which program is current afterwards, and the window scrolls to it.

#include "document/ProjectSession.h"
#include "model/Palette.h"
#include "model/ProjectDocument.h"
#include "ui/Prompts.h"
#include "text/Catalogue.h"
#include "ui/UiLanguage.h"
#include "ui/bulk/BulkEditCommands.h"
#include "ui/main/ProgramListView.h"
#include "ui/main/MainWindow.h"

#include <QUndoStack>

namespace horalis {

void MainWindow::newProgram()
{
    const SessionResult result = m_session->newProgram();
    showProblem(result);
    if (result.ok())
        ScrollToFrame(result.select);
}

void MainWindow::deleteProgram()
{
    // The bulk commands go first; when they handle a multi-selection they return true and the
    // single-program path below is skipped.
    if (m_bulkCommands->deleteSelected())
        return;
    const int row = m_session->current();
    // Nothing happens with no current program (-1) or when the user declines.
    if (row < 0 || !m_prompts->askYesNo(this, Tr(text::Message::AskDeleteProgram)))
        return;
    const SessionResult result = m_session->deleteProgram(row);
    // The list goes back to the top before scrolling to the program the session selects
    // afterwards.
    m_programList->setScrollPosition(0);
    ScrollToFrame(result.select);
    releaseFocus();
}

void MainWindow::copyPrograms()
{
    // Without a selection the bulk commands handle, the current program alone is copied.
    if (!m_bulkCommands->copySelected())
        m_session->copyProgram(m_session->current());
}

void MainWindow::cutPrograms()
{
    if (m_bulkCommands->cutSelected())
        return;
    const SessionResult result = m_session->cutProgram(m_session->current());
    // A failed cut leaves the scroll position as it was.
    if (!result.ok())
        return;
    m_programList->setScrollPosition(0);
    ScrollToFrame(result.select);
}

void MainWindow::pastePrograms()
{
    if (m_bulkCommands->pasteSeveral())
        return;
    const SessionResult result = m_session->paste();
    if (result.ok())
        ScrollToFrame(result.select);
}

void MainWindow::moveProgramUp()
{
    if (m_bulkCommands->moveSelected(-1))
        return;
    const SessionResult result = m_session->moveUp(m_session->current());
    if (result.ok())
        ScrollToFrame(result.select);
}

void MainWindow::moveProgramDown()
{
    if (m_bulkCommands->moveSelected(1))
        return;
    const SessionResult result = m_session->moveDown(m_session->current());
    if (result.ok())
        ScrollToFrame(result.select);
}

void MainWindow::deleteColorGroup(int group)
{
    // Groups run from 1 to kColorGroupCount; a group outside that range, or no current program,
    // ends the command before any question is asked.
    if (group < 1 || group > kColorGroupCount || m_session->current() < 0
        || !m_prompts->askYesNo(this, Tr(text::Message::AskDeleteColorGroup)))
        return;
    runProgress(ProgressDialog::DeleteColorGroup, [this, group](ProgressDialog &dialog) -> quint8 {
        // The step count is taken before deleting, from the programs of that colour; each deletion
        // advances the bar and titles the dialog as step of total, e.g. 3 of 7.
        dialog.startSteps(m_document->countOfColor(PaletteColor(group)));
        m_session->deleteColorGroup(group, [&dialog](int step, int total) {
            dialog.step();
            dialog.setWindowTitle(Tr(text::Message::Deleting) + QString::number(step) + Tr(text::Message::ProgressOf)
                                  + QString::number(total));
        });
        return 0;
    });
    m_programList->setScrollPosition(0);
}

void MainWindow::undo()
{
    m_session->undoStack()->undo();
    // An undo can change the current program, so the list scrolls to wherever the session's
    // current program now is.
    bringCurrentIntoView();
}

void MainWindow::redo()
{
    m_session->undoStack()->redo();
    bringCurrentIntoView();
}

} // namespace horalis
