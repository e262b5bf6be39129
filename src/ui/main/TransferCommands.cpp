// Send/Receive: the player link from the window. Each transfer asks its
// question and starts; the player link runs it on its own thread while the
// progress dialog shows it and every other command is paused, and the window
// goes on repainting and answering. Once it is over it ends with a status
// note or a warning; a cancelled one ends with nothing.

#include "document/ProjectSession.h"
#include "link/LinkTexts.h"
#include "link/PlayerLink.h"
#include "link/Transfers.h"
#include "link/Verify.h"
#include "model/ProjectDocument.h"
#include "ui/EditorTexts.h"
#include "ui/Prompts.h"
#include "text/Catalogue.h"
#include "ui/UiLanguage.h"
#include "ui/dialogs/ComPortDialog.h"
#include "ui/main/LinkCommands.h"
#include "ui/main/MainWindow.h"
#include "ui/schedule/ConfirmScheduleErrors.h"

#include <QSet>
#include <QStatusBar>
#include <QTimer>

#include <memory>

namespace horalis {

bool MainWindow::verifyAfterTransmit() const { return m_verifyAfterTransmitAction->isChecked(); }

void MainWindow::transmitSchedule()
{
    if (m_link->isRunning() || !ConfirmDespiteScheduleErrors(*m_prompts, this, m_document->programs())
        || !m_prompts->askYesNo(this, Tr(text::Message::AskTransmit)))
        return;
    // What goes out is the project as it stands when the user said yes.
    const ProgramList programs = m_document->programs();
    const Text name = m_document->project().ProjectName;
    const bool verify = verifyAfterTransmit();
    statusBar()->clearMessage();
    startTransfer(
        ProgressDialog::Transmit,
        [this, programs, name, verify] { return m_link->transmit(m_comPortName, programs, name, verify); },
        [this, count = int(programs.size()), verify](LinkResult result) {
            if (result != LinkResult::Ok)
                return;
            const VerifyReport &report = m_link->report();
            if (!verify) {
                showTransferNote(count == 1 ? Tr(editor_text::kOneProgramTransmitted)
                                            : Tr(editor_text::kProgramsTransmitted).arg(count));
            } else if (report.verified()) {
                showTransferNote(link_text::VerifiedStatus(report, uiLanguage()));
            } else {
                m_prompts->warn(this, link_text::MismatchWarning(report, uiLanguage()).join(QLatin1Char('\n')));
            }
        });
}

void MainWindow::receiveSchedule()
{
    if (m_link->isRunning() || !m_prompts->askYesNo(this, Tr(text::Message::AskReceive)))
        return;
    statusBar()->clearMessage();
    // The programs are gathered on the link's thread and taken in only once
    // the run is over: a cancelled receive leaves the project and its undo
    // steps as they were. `fits` refuses a new number that would no longer
    // fit, as the session would, so that the receive stops with the program
    // limit where it always did.
    auto received = std::make_shared<ProgramList>();
    QSet<quint8> known;
    for (const TimerProgram &program : m_document->programs())
        known.insert(program.Number);
    const int room = kMaxPrograms - m_document->count();
    auto fits = [received, known, room, added = QSet<quint8>()](const TimerProgram &program) mutable {
        if (!known.contains(program.Number) && !added.contains(program.Number)) {
            if (added.size() >= room)
                return false;
            added.insert(program.Number);
        }
        received->append(program);
        return true;
    };
    startTransfer(
        ProgressDialog::Receive, [this, fits] { return m_link->receive(m_comPortName, fits); },
        [this, received](LinkResult result) {
            if (m_link->wasCancelled())
                return;
            // The session takes them in by number, as one undo step (also
            // after a failure, with what came before it).
            m_session->beginReceive();
            for (const TimerProgram &program : std::as_const(*received))
                m_session->receiveProgram(program);
            m_session->endReceive();
            bringCurrentIntoView();
            if (result == LinkResult::Ok) {
                const int count = m_session->lastReceiveCount();
                showTransferNote(count == 1 ? Tr(editor_text::kOneProgramReceived)
                                            : Tr(editor_text::kProgramsReceived).arg(count));
            }
        });
}

void MainWindow::startTransfer(ProgressDialog::Mode mode, const std::function<bool()> &start,
                               std::function<void(LinkResult)> done)
{
    m_link->setReplyTimeout(m_replyTimer->interval());
    m_link->setLanguage(uiLanguage());
    // The dialog listens before the run starts: a run that fails at once
    // reports before this function returns.
    m_progressDialog->follow(mode, *m_link, [this](const QString &message) { m_prompts->warn(m_progressDialog, message); });
    if (!start()) {
        m_progressDialog->unfollow();
        return;
    }
    m_commandsPaused = std::make_unique<CommandsPaused>(this);
    m_transferDone = std::move(done);
}

void MainWindow::transferEnded(LinkResult result)
{
    m_commandsPaused.reset();
    updateCommandStates();
    releaseFocus();
    if (auto done = std::exchange(m_transferDone, {}); done && !m_link->wasCancelled())
        done(result);
}

void MainWindow::showTransferNote(const QString &note)
{
    // A passing note: the errors have their message boxes, success needs no click.
    constexpr int kNoteMs = 8000;
    statusBar()->showMessage(note, kNoteMs);
}

void MainWindow::choosePort()
{
    if (m_link->isRunning())
        return;
    if (!m_comPortDialog)
        m_comPortDialog = new ComPortDialog(this);
    const QString port = ChooseComPort(*m_prompts, *m_comPortDialog, m_comPortName, m_typedPorts);
    if (!port.isEmpty())
        m_comPortName = port;
    releaseFocus();
}

} // namespace horalis
