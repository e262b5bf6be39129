/*
 * Runs the two player-link transfers of the Send/Receive menu. Each command asks its questions,
 * captures the project and the options as they stand, and hands startTransfer two functions: one
 * that starts the link run and one to call when the run ends. startTransfer points the progress
 * dialog at the link, starts the run, pauses every other command and keeps the end function in
 * m_transferDone. The dialog's linkRunEnded signal then reaches transferEnded, which resumes the
 * commands and calls that function once, unless the run was cancelled. Both commands return at
 * once while the link is running, so only one run goes at a time.
 */
#include "ui/main/SendReceiveCommands.h"

#include "document/ProjectSession.h"
#include "link/LinkTexts.h"
#include "link/PlayerLink.h"
#include "link/Transfers.h"
#include "link/Verify.h"
#include "model/ProjectDocument.h"
#include "text/Catalogue.h"
#include "ui/EditorTexts.h"
#include "ui/Prompts.h"
#include "ui/UiLanguage.h"
#include "ui/main/CommandContext.h"
#include "ui/main/OptionsCommands.h"
#include "ui/main/ProgramSelection.h"
#include "ui/schedule/ConfirmScheduleErrors.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStatusBar>
#include <QTimer>

#include <utility>

namespace horalis {

SendReceiveCommands::SendReceiveCommands(CommandContext *context, const OptionsCommands *options, QMenuBar *menuBar)
    : QObject(context)
    , m_context(context)
    , m_options(options)
    , m_menu(new QMenu(menuBar))
    , m_transmit(NewCommandAction(this, "Transmit1"))
    , m_receive(NewCommandAction(this, "Receive1"))
    , m_replyTimer(new QTimer(this))
    , m_link(new PlayerLink(this))
{
    connect(m_transmit, &QAction::triggered, this, &SendReceiveCommands::transmitSchedule);
    connect(m_receive, &QAction::triggered, this, &SendReceiveCommands::receiveSchedule);
    m_menu->setObjectName(QStringLiteral("SendReceive1"));
    m_menu->menuAction()->setObjectName(QStringLiteral("SendReceive1"));
    m_menu->addActions({m_transmit, m_receive});

    m_replyTimer->setObjectName(QStringLiteral("Timer1"));
    // startTransfer passes this interval to the link as its reply time-out, so setting it here
    // sets it for every later run.
    m_replyTimer->setInterval(kReplyTimeoutMs);
    m_replyTimer->setSingleShot(true);
    m_replyTimer->setTimerType(Qt::PreciseTimer);
    m_replyTimer->setProperty("tag", 0);
    // On time-out the timer is stopped and its "tag" property is set back to 0; nothing else
    // happens here.
    connect(m_replyTimer, &QTimer::timeout, this, [this] {
        m_replyTimer->stop();
        m_replyTimer->setProperty("tag", 0);
    });
}

SendReceiveCommands::~SendReceiveCommands() = default;

// Captions come from the catalogue in the current UI language.
void SendReceiveCommands::retranslate()
{
    m_menu->menuAction()->setText(Tr(text::LinkMenu::Menu));
    m_transmit->setText(Tr(text::LinkMenu::Transmit));
    m_receive->setText(Tr(text::LinkMenu::Receive));
}

void SendReceiveCommands::transmitSchedule()
{
    const ProjectDocument *document = m_context->session()->document();
    Prompts *prompts = m_context->prompts();
    QWidget *window = m_context->window();
    // A running link refuses at once. Otherwise the schedule-error confirmation comes first and
    // the yes/no question second, and a refusal of either ends the command with nothing sent.
    if (m_link->isRunning() || !ConfirmDespiteScheduleErrors(*prompts, window, document->programs())
        || !prompts->askYesNo(window, Tr(text::Message::AskTransmit)))
        return;
    // What goes out is the project as it stands when the user said yes.
    const ProgramList programs = document->programs();
    const Text name = document->project().ProjectName;
    // Both options are read now, so changing them during the run does not change that run.
    const bool verify = m_options->verifyAfterTransmit();
    const QString port = m_options->portName();
    // Clears the previous note so that an old result does not stand beside the new run.
    m_context->window()->statusBar()->clearMessage();
    startTransfer(
        ProgressDialog::Transmit,
        [this, port, programs, name, verify] { return m_link->transmit(port, programs, name, verify); },
        [this, count = int(programs.size()), verify](LinkResult result) {
            if (result != LinkResult::Ok)
                return;
            const VerifyReport &report = m_link->report();
            if (!verify) {
                m_context->showNote(count == 1 ? Tr(editor_text::kOneProgramTransmitted)
                                               : Tr(editor_text::kProgramsTransmitted).arg(count));
            } else if (report.verified()) {
                m_context->showNote(link_text::VerifiedStatus(report, uiLanguage()));
            } else {
                m_context->prompts()->warn(m_context->window(),
                                           link_text::MismatchWarning(report, uiLanguage()).join(QLatin1Char('\n')));
            }
        });
}

void SendReceiveCommands::receiveSchedule()
{
    if (m_link->isRunning() || !m_context->prompts()->askYesNo(m_context->window(), Tr(text::Message::AskReceive)))
        return;
    m_context->window()->statusBar()->clearMessage();
    // The programs are gathered on the link's thread and taken in only once
    // the run is over: a cancelled receive leaves the project and its undo
    // steps as they were. `fits` refuses a new number that would no longer
    // fit, as the session would, so that the receive stops with the program
    // limit where it always did.
    const ProjectDocument *document = m_context->session()->document();
    // Shared, so that the copy of `fits` inside the start function and the end function fill and
    // read the same list.
    auto received = std::make_shared<ProgramList>();
    QSet<quint8> known;
    for (const TimerProgram &program : document->programs())
        known.insert(program.Number);
    // How many new program numbers the project can still take, counted before the run starts.
    const int room = kMaxPrograms - document->count();
    // Example: with known {1, 2} and room 2, the incoming numbers 1, 5, 5, 7, 9 go like this.
    // Number 1 is known and is appended. Number 5 is added, and its repeat is appended without
    // being counted again. Number 7 fills the room, and 9 is refused with false. `added` lives in
    // the lambda's own copy and is changed there, hence `mutable`.
    auto fits = [received, known, room, added = QSet<quint8>()](const TimerProgram &program) mutable {
        if (!known.contains(program.Number) && !added.contains(program.Number)) {
            if (added.size() >= room)
                return false;
            added.insert(program.Number);
        }
        received->append(program);
        return true;
    };
    const QString port = m_options->portName();
    startTransfer(
        ProgressDialog::Receive, [this, port, fits] { return m_link->receive(port, fits); },
        [this, received](LinkResult result) {
            // A cancelled run takes in nothing, and the project and its undo steps stay untouched.
            if (m_link->wasCancelled())
                return;
            // The session takes them in by number, as one undo step (also
            // after a failure, with what came before it).
            ProjectSession *session = m_context->session();
            // Everything between begin and end forms the one undo step.
            session->beginReceive();
            for (const TimerProgram &program : std::as_const(*received))
                session->receiveProgram(program);
            session->endReceive();
            m_context->selection()->bringCurrentIntoView();
            if (result == LinkResult::Ok) {
                // The note counts what the session says it took in, not the size of the received
                // list.
                const int count = session->lastReceiveCount();
                m_context->showNote(count == 1 ? Tr(editor_text::kOneProgramReceived)
                                               : Tr(editor_text::kProgramsReceived).arg(count));
            }
        });
}

void SendReceiveCommands::startTransfer(ProgressDialog::Mode mode, const std::function<bool()> &start,
                                        std::function<void(LinkResult)> done)
{
    // The link gets the timer's interval, so a test or caller that changes the interval changes
    // the time-out of the next run.
    m_link->setReplyTimeout(m_replyTimer->interval());
    m_link->setLanguage(uiLanguage());
    ProgressDialog *dialog = m_context->progressDialog();
    // UniqueConnection keeps a single connection across repeated transfers; otherwise
    // transferEnded would run once for each earlier transfer.
    connect(dialog, &ProgressDialog::linkRunEnded, this, &SendReceiveCommands::transferEnded, Qt::UniqueConnection);
    // The dialog listens before the run starts: a run that fails at once
    // reports before this function returns.
    dialog->follow(mode, *m_link, [this, dialog](const QString &message) { m_context->prompts()->warn(dialog, message); });
    // A refused start leaves the commands unpaused, stops the dialog following the link and drops
    // `done`.
    if (!start()) {
        dialog->unfollow();
        return;
    }
    m_context->setCommandsPaused(true);
    // Kept for transferEnded, which takes it over when the dialog reports that the run ended.
    m_transferDone = std::move(done);
}

void SendReceiveCommands::transferEnded(LinkResult result)
{
    m_context->setCommandsPaused(false);
    m_context->releaseFocus();
    // std::exchange empties m_transferDone before the call, so each stored function runs at most
    // once and a later end signal finds nothing to call.
    if (auto done = std::exchange(m_transferDone, {}); done && !m_link->wasCancelled())
        done(result);
}

} // namespace horalis
