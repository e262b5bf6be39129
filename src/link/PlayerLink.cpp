/*
 * Runs one transfer at a time on a fresh QThread and reports its progress through signals. start()
 * resets the shared state, builds the driver inside the worker, and hands the worker a
 * TransferHooks whose callbacks store the step and phase in atomics and emit signals. The end of
 * the run reaches ended() through QThread::finished on the object's own thread. wait() lets a
 * caller without an event loop observe the end directly. A run counter drops ends that belong to
 * an earlier thread.
 */
#include "link/PlayerLink.h"

#include <QThread>

namespace horalis {

PlayerLink::PlayerLink(QObject *parent) : QObject(parent)
{
    // Queued delivery of started() and finished() across threads needs these types registered at
    // run time as well as declared.
    qRegisterMetaType<horalis::LinkResult>();
    qRegisterMetaType<horalis::PlayerLink::Phase>();
}

PlayerLink::~PlayerLink()
{
    // The worker captures `this`, so it must have stopped before the members it writes are
    // destroyed.
    cancel();
    if (m_thread)
        m_thread->wait();
}

void PlayerLink::cancel()
{
    if (m_running.load())
        m_cancel = true;
}

bool PlayerLink::wait(int milliseconds)
{
    if (!m_thread)
        return true;
    const bool ended = milliseconds < 0 ? m_thread->wait() : m_thread->wait(QDeadlineTimer(milliseconds));
    // Without an event loop the queued ended() never runs, so wait() clears the flag itself and a
    // new run can start.
    if (ended)
        m_running = false;
    return ended;
}

bool PlayerLink::transmit(const QString &port, const ProgramList &programs, const Text &projectName, bool verify)
{
    // The lambda copies the programs and the name, so the worker never reads the caller's objects.
    // The read-back gets hooks for Phase::Verify so that started() announces it separately.
    return start(Phase::Transmit, port,
                 [this, programs, projectName, verify](SerialDriver &driver, const TransferHooks &transmitHooks) {
                     return TransmitAndVerify(driver, programs, projectName, verify, m_report, transmitHooks,
                                              hooks(Phase::Verify));
                 });
}

bool PlayerLink::receive(const QString &port, AddReceivedProgram add)
{
    return start(Phase::Receive, port, [add = std::move(add)](SerialDriver &driver, const TransferHooks &receiveHooks) {
        return ReceivePrograms(driver, add, receiveHooks);
    });
}

TransferHooks PlayerLink::hooks(Phase phase)
{
    TransferHooks h;
    h.language = m_language;
    h.start = [this, phase] {
        m_step = 0;
        m_phase = phase;
        emit started(phase);
    };
    h.advance = [this](int n) {
        m_step = n;
        emit advanced(n);
    };
    h.finalization = [this] { emit finalizing(); };
    // The transfers show nothing for a cancelled run; a cancel that comes
    // between a failure and its message must not show it either.
    h.showResult = [this](LinkResult code) {
        if (!m_cancel.load())
            emit message(LinkMessage(code, m_language));
    };
    h.showMessage = [this](const QString &text) {
        if (!m_cancel.load())
            emit message(text);
    };
    return h;
}

bool PlayerLink::start(Phase phase, const QString &port, Work work)
{
    if (m_running.load())
        return false;
    // A previous run can have ended (wait() saw it) while its thread object is still alive.
    // Joining it here lets reset() destroy it safely.
    if (m_thread)
        m_thread->wait(); // over already: its end may still be on its way here
    m_running = true;
    m_cancel = false;
    m_phase = phase;
    m_step = 0;
    m_result = LinkResult::Ok;
    m_cancelledRun = false;
    m_portMissing = false;
    m_report = VerifyReport{};

    // Copied now so that a setReplyTimeout() during the run does not reach the worker.
    const int replyTimeout = m_replyTimeoutMs;
    m_thread.reset(QThread::create([this, phase, port, replyTimeout, work = std::move(work)] {
        // Made here: the port belongs to the thread that uses it.
        SerialDriver driver(replyTimeout);
        driver.setCancelFlag(&m_cancel);
        const TransferHooks h = hooks(phase);
        m_result = RunOnPort(driver, port, [&] { return work(driver, h); }, h);
        m_portMissing = driver.portMissing();
        m_cancelledRun = m_cancel.load();
        m_phase = Phase::Idle;
    }));
    m_thread->setObjectName(QStringLiteral("PlayerLink"));
    // Suppose run 1 ends, wait() clears m_running and run 2 starts, making m_run 2. Run 1's queued
    // finished then arrives with run 1 and is ignored.
    const int run = ++m_run;
    connect(m_thread.get(), &QThread::finished, this, [this, run] {
        // The end of a run that has since been followed by another is stale.
        if (run == m_run)
            ended();
    });
    m_thread->start();
    return true;
}

void PlayerLink::ended()
{
    m_running = false;
    emit finished(m_result);
}

} // namespace horalis
