// Edit: the list commands and undo. Each is one session step; the session
// says which program is current afterwards, and the window scrolls to it.

#include "document/ProjectSession.h"
#include "model/Palette.h"
#include "model/ProjectDocument.h"
#include "ui/Prompts.h"
#include "text/Catalogue.h"
#include "ui/UiLanguage.h"
#include "ui/main/ProgramListView.h"
#include "ui/main/TForm1.h"

#include <QUndoStack>

namespace horalis {

void TForm1::SpeedButton1Click()
{
    const SessionResult result = m_session->newProgram();
    showProblem(result);
    if (result.ok())
        ScrollToFrame(result.select);
}

void TForm1::SpeedButton2Click()
{
    const int row = m_session->current();
    if (row < 0 || !m_prompts->askYesNo(this, Tr(text::Message::AskDeleteProgram)))
        return;
    const SessionResult result = m_session->deleteProgram(row);
    ScrollBox1->setScrollPosition(0);
    ScrollToFrame(result.select);
    releaseFocus();
}

void TForm1::Copier1Click() { m_session->copyProgram(m_session->current()); }

void TForm1::Couper1Click()
{
    const SessionResult result = m_session->cutProgram(m_session->current());
    if (!result.ok())
        return;
    ScrollBox1->setScrollPosition(0);
    ScrollToFrame(result.select);
}

void TForm1::Coller1Click()
{
    const SessionResult result = m_session->paste();
    if (result.ok())
        ScrollToFrame(result.select);
}

void TForm1::MoveProgramUp1Click()
{
    const SessionResult result = m_session->moveUp(m_session->current());
    if (result.ok())
        ScrollToFrame(result.select);
}

void TForm1::MoveProgramDown1Click()
{
    const SessionResult result = m_session->moveDown(m_session->current());
    if (result.ok())
        ScrollToFrame(result.select);
}

void TForm1::ColorGroup27Click(int group)
{
    if (group < 1 || group > kColorGroupCount || m_session->current() < 0
        || !m_prompts->askYesNo(this, Tr(text::Message::AskDeleteColorGroup)))
        return;
    runProgress(TOKBottomDlg1::DeleteColorGroup, [this, group](TOKBottomDlg1 &dialog) -> quint8 {
        dialog.startSteps(m_document->countOfColor(PaletteColor(group)));
        m_session->deleteColorGroup(group, [&dialog](int step, int total) {
            dialog.step();
            dialog.setWindowTitle(Tr(text::Message::Deleting) + QString::number(step) + Tr(text::Message::ProgressOf)
                                  + QString::number(total));
        });
        return 0;
    });
    ScrollBox1->setScrollPosition(0);
}

void TForm1::Undo1Click()
{
    m_session->undoStack()->undo();
    bringCurrentIntoView();
}

void TForm1::Redo1Click()
{
    m_session->undoStack()->redo();
    bringCurrentIntoView();
}

} // namespace horalis
