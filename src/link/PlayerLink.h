#pragma once
// One transfer with the player at a time, run on a worker thread of its own:
// the thread that starts it (the window's, the tool's) never waits for the
// player. The worker owns the serial driver for the length of the run; the
// progress, the messages and the end come back as signals, and a run can be
// cancelled from any thread.
//
// The signals are emitted on the worker thread: a receiver on another thread
// gets them queued, in order, the end last. A receiver that runs no event
// loop (the command-line tool) connects directly and reads the results after
// wait().

#include "link/LinkResult.h"
#include "link/Transfers.h"
#include "link/Verify.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

class QThread;

namespace horalis {

class PlayerLink : public QObject {
    Q_OBJECT
public:
    // What a run is doing, for a display that polls (see phase()).
    enum class Phase : quint8 { Idle, Transmit, Verify, Receive };

    explicit PlayerLink(QObject *parent = nullptr);
    // Cancels a run still going and waits for its end.
    ~PlayerLink() override;

    // Taken at the start of each run.
    void setReplyTimeout(int milliseconds) { m_replyTimeoutMs = milliseconds; }
    int replyTimeout() const { return m_replyTimeoutMs; }
    // The language of the messages the run reports.
    void setLanguage(Language language) { m_language = language; }

    // Opens `port`, sends the programs and the project name, ends the
    // transfer and, when `verify` is set, reads the schedule back and
    // compares it (report()). False, and nothing started, while a run goes on.
    bool transmit(const QString &port, const ProgramList &programs, const Text &projectName, bool verify);
    // Opens `port` and asks the player for its 255 slots. `add` is called on
    // the worker thread for every program received (see ReceivePrograms), so
    // it must touch nothing the starting thread uses during the run.
    bool receive(const QString &port, AddReceivedProgram add);

    // True from a start until its finished() has been emitted (or wait() has
    // seen the end).
    bool isRunning() const { return m_running.load(); }
    // Thread-safe. The current exchange stops within a few tens of
    // milliseconds; a transmit or a receive still sends the end of transfer
    // so that the player is not left waiting; nothing more is shown.
    void cancel();
    // Blocks until the run has ended or `milliseconds` have passed (-1: no
    // limit). True when no run is going on any more. For a caller without an
    // event loop; finished() is then still emitted to queued receivers when
    // their loop runs.
    bool wait(int milliseconds = -1);

    // The last run, once it has ended:
    LinkResult result() const { return m_result; }
    bool wasCancelled() const { return m_cancelledRun; }
    bool portMissing() const { return m_portMissing; }
    const VerifyReport &report() const { return m_report; }

    // What the run is doing now and the last program it reached (0..255),
    // readable from any thread.
    Phase phase() const { return m_phase.load(); }
    int step() const { return m_step.load(); }

signals:
    // The 255-step display starts (again for the read-back of a transmit).
    void started(PlayerLink::Phase phase);
    // Program n (1..255) has been exchanged (also the program whose exchange failed).
    void advanced(int n);
    // The closing step ("Finalization Step...").
    void finalizing();
    // A failure for the operator, in the language set: a link message, the
    // program limit, an unusable block, a port that does not exist. Never
    // emitted for a cancelled run.
    void message(const QString &text);
    // The run is over; result() and the rest hold its outcome.
    void finished(horalis::LinkResult result);

private:
    using Work = std::function<LinkResult(SerialDriver &, const TransferHooks &)>;
    bool start(Phase phase, const QString &port, Work work);
    TransferHooks hooks(Phase phase);
    void ended();

    int m_replyTimeoutMs = kReplyTimeoutMs;
    Language m_language = kEnglish;
    std::unique_ptr<QThread> m_thread;
    int m_run = 0;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_cancel{false};
    std::atomic<Phase> m_phase{Phase::Idle};
    std::atomic<int> m_step{0};
    // Written by the worker, read once it has ended.
    LinkResult m_result = LinkResult::Ok;
    bool m_cancelledRun = false;
    bool m_portMissing = false;
    VerifyReport m_report;
};

} // namespace horalis

Q_DECLARE_METATYPE(horalis::LinkResult)
Q_DECLARE_METATYPE(horalis::PlayerLink::Phase)
