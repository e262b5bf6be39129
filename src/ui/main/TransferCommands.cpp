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
#include "ui/TextTables.h"
#include "ui/UiLanguage.h"
#include "ui/dialogs/ComPortDialog.h"
#include "ui/main/LinkCommands.h"
#include "ui/main/TForm1.h"
#include "ui/schedule/ConfirmScheduleErrors.h"

#include <QSet>
#include <QStatusBar>

namespace horalis {

bool TForm1::verifyAfterTransmit() const { return VerifyAfterTransmit1->isChecked(); }

void TForm1::Transmit1Click()
{
    if (m_transferRunning || !ConfirmDespiteScheduleErrors(*m_prompts, this, m_document->programs())
        || !m_prompts->askYesNo(this, Tr(kMessageTable, kAskTransmit)))
        return;
    // What goes out is the project as it stands when the user said yes.
    const ProgramList programs = m_document->programs();
    const Text name = m_document->project().ProjectName;
    const bool verify = verifyAfterTransmit();
    VerifyReport report;
    statusBar()->clearMessage();
    const LinkResult result = runTransfer(TOKBottomDlg1::Transmit, [&](const TransferHooks &hooks) {
        return TransmitAndVerify(*m_driver, programs, name, verify, report, hooks, hooks);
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
    if (m_transferRunning || !m_prompts->askYesNo(this, Tr(kMessageTable, kAskReceive)))
        return;
    statusBar()->clearMessage();
    // Into a scratch list first: the project takes the programs as one step
    // once the player has sent them all (or as many as came before a failure).
    // A program takes the place of the one of its number; one of a number the
    // project lacks needs a free place, and without one the receive stops
    // with the program limit as before.
    ProgramList received;
    QSet<int> numbers;
    for (const TOrvikProg &p : m_document->programs())
        numbers.insert(p.Number);
    int total = m_document->count();
    const auto take = [&received, &numbers, &total](const TOrvikProg &program) {
        if (!numbers.contains(program.Number)) {
            if (total >= kMaxPrograms)
                return false;
            numbers.insert(program.Number);
            ++total;
        }
        received.append(program);
        return true;
    };
    const LinkResult result = runTransfer(TOKBottomDlg1::Receive, [this, &take](const TransferHooks &hooks) {
        return ReceivePrograms(*m_driver, take, hooks);
    });
    if (!received.isEmpty()) {
        const SessionResult taken = m_session->receive(received);
        showProblem(taken);
    }
    bringCurrentIntoView();
    if (result == LinkResult::Ok) {
        const int count = int(received.size());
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
