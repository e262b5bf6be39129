// Send/Receive: the player link from the window. Each transfer asks its
// question, runs in the progress dialog with every other command paused, and
// ends with a status note or a warning.

#include "document/ProjectSession.h"
#include "link/LinkTexts.h"
#include "link/SerialDriver.h"
#include "link/Transfers.h"
#include "link/Verify.h"
#include "model/ProjectDocument.h"
#include "ui/EditorTexts.h"
#include "ui/Prompts.h"
#include "text/Catalogue.h"
#include "ui/UiLanguage.h"
#include "ui/dialogs/ComPortDialog.h"
#include "ui/main/LinkCommands.h"
#include "ui/main/TForm1.h"
#include "ui/schedule/ConfirmScheduleErrors.h"

#include <QStatusBar>

namespace horalis {

bool TForm1::verifyAfterTransmit() const { return VerifyAfterTransmit1->isChecked(); }

void TForm1::Transmit1Click()
{
    if (m_transferRunning || !ConfirmDespiteScheduleErrors(*m_prompts, this, m_document->programs())
        || !m_prompts->askYesNo(this, Tr(text::Message::AskTransmit)))
        return;
    // What goes out is the project as it stands when the user said yes.
    const ProgramList programs = m_document->programs();
    const Text name = m_document->project().ProjectName;
    const bool verify = verifyAfterTransmit();
    VerifyReport report;
    statusBar()->clearMessage();
    const LinkResult result = runTransfer(TOKBottomDlg1::Transmit, [&](const TransferHooks &hooks) {
        // The bar runs a second time for the read-back: its caption says why.
        TransferHooks verifyHooks = hooks;
        verifyHooks.advance = [this](int n) { OKBottomDlg1->advanceVerify(n); };
        return TransmitAndVerify(*m_driver, programs, name, verify, report, hooks, verifyHooks);
    });
    if (result != LinkResult::Ok)
        return;
    if (!verify) {
        const int count = int(programs.size());
        showTransferNote(count == 1 ? Tr(editor_text::kOneProgramTransmitted)
                                    : Tr(editor_text::kProgramsTransmitted).arg(count));
    } else if (report.verified()) {
        showTransferNote(linktext::VerifiedStatus(report, uiLanguage()));
    } else {
        m_prompts->warn(this, linktext::MismatchWarning(report, uiLanguage()).join(QLatin1Char('\n')));
    }
}

void TForm1::Receive1Click()
{
    if (m_transferRunning || !m_prompts->askYesNo(this, Tr(text::Message::AskReceive)))
        return;
    statusBar()->clearMessage();
    // The session gathers the programs as they arrive and takes them in by
    // number at the end, as one undo step (also after a failure, with what
    // came before it); it refuses a new number that no longer fits, and the
    // receive then stops with the program limit.
    m_session->beginReceive();
    const LinkResult result = runTransfer(TOKBottomDlg1::Receive, [this](const TransferHooks &hooks) {
        return ReceivePrograms(
            *m_driver, [this](const TOrvikProg &program) { return m_session->receiveProgram(program); }, hooks);
    });
    m_session->endReceive();
    bringCurrentIntoView();
    if (result == LinkResult::Ok) {
        const int count = m_session->lastReceiveCount();
        showTransferNote(count == 1 ? Tr(editor_text::kOneProgramReceived)
                                    : Tr(editor_text::kProgramsReceived).arg(count));
    }
}

LinkResult TForm1::runTransfer(TOKBottomDlg1::Mode mode,
                               const std::function<LinkResult(const TransferHooks &)> &transfer)
{
    m_transferRunning = true;
    LinkResult result = LinkResult::Ok;
    {
        const CommandsPaused paused(this);
        runProgress(mode, [this, &transfer, &result](TOKBottomDlg1 &dialog) -> quint8 {
            const TransferHooks hooks = ProgressHooks(dialog, *m_prompts);
            result = RunOnPort(*m_driver, m_comPortName, [&transfer, &hooks] { return transfer(hooks); }, hooks);
            return quint8(result);
        });
    }
    m_transferRunning = false;
    updateCommandStates();
    releaseFocus();
    return result;
}

void TForm1::showTransferNote(const QString &note)
{
    // A passing note: the errors have their message boxes, success needs no click.
    constexpr int kNoteMs = 8000;
    statusBar()->showMessage(note, kNoteMs);
}

void TForm1::RS2321Click()
{
    if (m_transferRunning)
        return;
    if (!m_comPortDialog)
        m_comPortDialog = new ComPortDialog(this);
    const QString port = ChooseComPort(*m_prompts, *m_comPortDialog, m_comPortName, m_typedPorts);
    if (!port.isEmpty())
        m_comPortName = port;
    releaseFocus();
}

} // namespace horalis
