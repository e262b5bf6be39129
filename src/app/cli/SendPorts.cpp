/*
 * Sends projects to player ports, several at the same time, and reports how each one went.
 * RunSendJobs wraps each SendJob in a heap-held PortRun, whose PlayerLink reports on its own
 * thread. A polling loop on the main thread starts runs up to the `parallel` limit, collects each
 * finished run through `wait`, and redraws Bars from each link's phase and step. When every run
 * has ended, each run's messages, mismatch warnings and read-back failures go to stderr, and each
 * run becomes a SendOutcome in job order. SendToPorts makes one job per port, runs them all at
 * once and prints a table; PortIdentity and PortProblem let the command line refuse malformed or
 * repeated ports before anything starts.
 */
#include "SendPorts.h"

#include "Commands.h"

#include "link/LinkTexts.h"
#include "link/NetworkPort.h"
#include "link/NetworkTexts.h"
#include "link/PlayerLink.h"
#include "link/Verify.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace horalis::cli {

QString PortIdentity(const QString &port)
{
    // Network ports are keyed by lowercased host and port number only; the scheme is left out of
    // the key.
    if (const auto network = ParseNetworkPort(port))
        return QStringLiteral("server ") + network->host.toLower() + QLatin1Char(' ') + QString::number(network->port);
    // The device number of a device file, else the file itself, else the
    // cleaned path. A bare name (ttyUSB0) is looked for under /dev.
    const QString path = port.contains(QLatin1Char('/')) ? port : QStringLiteral("/dev/") + port;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        // Character and block devices are keyed by st_rdev, so a symbolic link and its target give
        // the same key.
        if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
            return QStringLiteral("device %1").arg(quint64(st.st_rdev));
        // Any other existing file is keyed by its filesystem and inode, so two names for the same
        // file match.
        return QStringLiteral("file %1:%2").arg(quint64(st.st_dev)).arg(quint64(st.st_ino));
    }
    // A path that does not exist is compared only as text, made absolute and cleaned, so a/../b
    // and b from one directory match.
    return QStringLiteral("path ") + QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString PortProblem(const QString &port)
{
    // Only malformed network names are refused here; every local name passes and can fail only
    // when it is opened.
    if (IsNetworkPortName(port) && !ParseNetworkPort(port))
        return Tr(network_text::kBadAddress, kEnglish).arg(port);
    return {};
}

namespace {

// One job's run: its link reports on its own thread; the main thread reads
// the phase and step while it runs and the rest after the wait.
struct PortRun {
    // Points into the caller's jobs vector, which must not change while the runs exist.
    const SendJob *job = nullptr;
    PlayerLink link;
    QElapsedTimer clock;
    bool started = false;
    bool done = false;
    // Filled in after the wait.
    LinkResult code = LinkResult::Ok;
    VerifyReport report;
    bool verified = false;
    bool missing = false; // no device of that name
    double seconds = 0;
    QDateTime startTime;
    QDateTime endTime;
    // Written by the link's thread (direct connection), read after the wait.
    QStringList messages;

    // The job's name when set, else its port; used for the bars, the log lines and the message
    // prefixes.
    QString label() const { return job->name.isEmpty() ? job->port : job->name; }

    // The message handler is connected before transmit, so messages from the start of the run are
    // kept; they are appended on the link's thread.
    void start(bool verify)
    {
        QObject::connect(&link, &PlayerLink::message, &link, [this](const QString &m) { messages << m; },
                         Qt::DirectConnection);
        started = true;
        startTime = QDateTime::currentDateTime();
        // The clock starts just before transmit, so `seconds` covers the whole transfer and any
        // read-back.
        clock.start();
        link.transmit(job->port, job->project.Programs, job->project.Project.ProjectName, verify);
    }
    // False while the run goes on after `milliseconds`.
    bool wait(int milliseconds, bool verify)
    {
        // Once done, the results are already copied, so later calls return true without touching
        // the link.
        if (done)
            return true;
        if (!started)
            return false;
        // wait(0) polls without blocking; the results below are read only once the link has ended.
        if (!link.wait(milliseconds))
            return false;
        seconds = double(clock.nsecsElapsed()) / 1e9;
        endTime = QDateTime::currentDateTime();
        code = link.result();
        report = link.report();
        missing = link.portMissing();
        // Stays false when verify is off, and also when the transfer failed, whatever the report
        // says.
        verified = verify && code == LinkResult::Ok && report.verified();
        done = true;
        return true;
    }
};

bool failed(const PortRun &run, bool verify)
{
    // A run fails when the transfer failed, or when verification was asked for and did not
    // confirm.
    return run.code != LinkResult::Ok || (verify && !run.verified);
}

// The first matching case wins, in order: plain success, verified, mismatch, missing port,
// read-back error, the link's last message, generic text. For example, an Ok transfer whose report
// lists 2 mismatches gives "verify failed: 2 program(s) differ".
QString resultText(const PortRun &run, bool verify)
{
    if (run.code == LinkResult::Ok && !verify)
        return QStringLiteral("%1 program(s) transmitted").arg(run.job->project.Programs.size());
    if (run.verified)
        return link_text::VerifiedStatus(run.report, kEnglish);
    if (run.code == LinkResult::Ok)
        return QStringLiteral("verify failed: %1 program(s) differ").arg(run.report.mismatches.size());
    if (run.missing)
        return link_text::NoSuchPortMessage(run.job->port, kEnglish);
    if (run.report.code != LinkResult::Ok)
        return QStringLiteral("read-back failed: %1").arg(LinkMessage(run.report.code, kEnglish));
    // The line's own account (a server out of reach, a lost connection) says
    // more than the exchange's error.
    if (!run.messages.isEmpty())
        return run.messages.last();
    return LinkMessage(run.code, kEnglish);
}

// The bars, redrawn in place on a terminal.
class Bars {
public:
    // Holds a reference to the runs vector. The label column starts at 4 characters and widens to
    // the longest label.
    explicit Bars(const std::vector<std::unique_ptr<PortRun>> &runs)
        : m_runs(runs), m_enabled(::isatty(STDERR_FILENO) == 1)
    {
        for (const auto &r : runs)
            m_width = std::max(m_width, int(r->label().size()));
    }
    bool enabled() const { return m_enabled; }

    void draw()
    {
        if (!m_enabled)
            return;
        // After the first draw the cursor moves up one line per run, so each redraw overwrites the
        // previous block instead of adding below it.
        if (m_drawn)
            std::fprintf(stderr, "\x1b[%zuA", m_runs.size());
        for (const auto &r : m_runs) {
            constexpr int width = 30;
            // Reads the link's step while its thread runs; runs not yet started show 0.
            const int n = r->started ? r->link.step() : 0;
            const PlayerLink::Phase phase = r->link.phase();
            // Same scaling as the receive bar, but 30 cells wide: step 85 of 255 fills 85*30/255 =
            // 10 cells.
            const int filled = n * width / kSlotCount;
            // A started link whose phase is neither Transmit nor Verify is shown as done.
            const char *what = !r->started                          ? "waiting"
                               : phase == PlayerLink::Phase::Transmit ? "transmitting"
                               : phase == PlayerLink::Phase::Verify   ? "verifying"
                                                                      : "done";
            // "\x1b[K" clears the rest of the line, so a shorter status leaves no characters of a
            // longer one behind.
            std::fprintf(stderr, "\r\x1b[K%s  [%s%s] %3d/%d %s\n",
                         r->label().leftJustified(m_width).toLocal8Bit().constData(),
                         QByteArray(filled, '#').constData(), QByteArray(width - filled, '.').constData(), n, kSlotCount,
                         what);
        }
        std::fflush(stderr);
        m_drawn = true;
    }

private:
    const std::vector<std::unique_ptr<PortRun>> &m_runs;
    bool m_enabled;
    bool m_drawn = false;
    int m_width = 4;
};

} // namespace

std::vector<SendOutcome> RunSendJobs(const std::vector<SendJob> &jobs, bool verify, int parallel)
{
    // Each PortRun sits behind a unique_ptr so its address stays fixed while start's lambda and
    // Bars refer to it.
    std::vector<std::unique_ptr<PortRun>> runs;
    for (const SendJob &job : jobs) {
        runs.push_back(std::make_unique<PortRun>());
        runs.back()->job = &job;
    }
    // A parallel of 0 or less is raised to 1, so the loop always starts something.
    parallel = std::max(parallel, 1);
    // When any job has a name, log lines are printed as runs end and every message gets a prefix.
    const bool named = std::any_of(jobs.begin(), jobs.end(), [](const SendJob &j) { return !j.name.isEmpty(); });

    Bars bars(runs);
    std::size_t next = 0;
    int running = 0;
    std::size_t finished = 0;
    auto ended = [&](const PortRun &run) {
        --running;
        ++finished;
        // Off a terminal a named run gets a line when it ends, so that a log
        // shows the progress of a long deploy.
        if (named && !bars.enabled())
            std::fprintf(stderr, "[%zu/%zu] %s: %s (%.2f s)\n", finished, runs.size(),
                         run.label().toLocal8Bit().constData(), resultText(run, verify).toLocal8Bit().constData(),
                         run.seconds);
    };
    while (finished < runs.size()) {
        // Fills free slots in job order. With parallel 2 and 5 jobs, jobs 0 and 1 start first, and
        // each end lets the next job start on a later round.
        while (running < parallel && next < runs.size()) {
            runs[next++]->start(verify);
            ++running;
        }
        bool anyEnded = false;
        // Polls every running run without blocking. If any has ended, the loop goes straight back
        // to fill the freed slots before drawing or sleeping.
        for (auto &run : runs) {
            if (run->started && !run->done && run->wait(0, verify)) {
                ended(*run);
                anyEnded = true;
            }
        }
        if (anyEnded)
            continue;
        bars.draw();
        // Sleeps on the first run still going; an end elsewhere is seen on the next round.
        for (auto &run : runs) {
            if (run->started && !run->done) {
                // Blocking up to 20 ms here also sets the pace of the redraws.
                if (run->wait(20, verify))
                    ended(*run);
                break;
            }
        }
    }
    // One last draw shows every bar in its final state.
    bars.draw();

    const bool several = runs.size() > 1;
    std::vector<SendOutcome> outcomes;
    for (const auto &run : runs) {
        // The prefix is added only when there are several runs or some run has a name, so a single
        // unnamed send prints bare messages.
        const QString prefix = several || named ? run->label() + QStringLiteral(": ") : QString();
        // The messages are read only now, after every run has been waited for.
        for (const QString &message : run->messages)
            fail(prefix + message);
        // At most one extra report per run: mismatch lines when an Ok transfer failed to verify,
        // otherwise the read-back failure, otherwise the generic text when the link sent no
        // message.
        if (run->code == LinkResult::Ok && verify && !run->verified) {
            for (const QString &line : link_text::MismatchWarning(run->report, kEnglish))
                fail(prefix + line);
        } else if (run->report.code != LinkResult::Ok) {
            fail(prefix + Tr(link_text::kReadBackFailed, kEnglish));
        } else if (run->code != LinkResult::Ok && run->messages.isEmpty()) {
            fail(prefix + LinkMessage(run->code, kEnglish));
        }
        // Outcomes are pushed in the order of the runs, which is the order of the jobs.
        outcomes.push_back({!failed(*run, verify), resultText(*run, verify), run->seconds, run->startTime, run->endTime});
    }
    return outcomes;
}

int SendToPorts(const QStringList &ports, const ProjectData &project, bool verify)
{
    std::vector<SendJob> jobs;
    for (const QString &port : ports)
        jobs.push_back({QString(), port, project});
    // The parallel limit equals the number of ports, so every port starts at once.
    const std::vector<SendOutcome> outcomes = RunSendJobs(jobs, verify, int(jobs.size()));

    // The columns are at least as wide as their headers: 4 for PORT and 6 for RESULT.
    int portWidth = 4;
    int resultWidth = 6;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        portWidth = std::max(portWidth, int(jobs[i].port.size()));
        resultWidth = std::max(resultWidth, int(outcomes[i].result.size()));
    }
    QString table = QStringLiteral("%1  %2  %3\n")
                        .arg(QStringLiteral("PORT").leftJustified(portWidth),
                             QStringLiteral("RESULT").leftJustified(resultWidth), QStringLiteral("TIME"));
    bool anyFailed = false;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        table += QStringLiteral("%1  %2  %3 s\n")
                     .arg(jobs[i].port.leftJustified(portWidth), outcomes[i].result.leftJustified(resultWidth))
                     .arg(outcomes[i].seconds, 0, 'f', 2);
        anyFailed = anyFailed || !outcomes[i].ok;
    }
    print(table);
    // Any failed port makes the whole command return kError, but only after the full table is
    // printed.
    return anyFailed ? kError : kSuccess;
}

} // namespace horalis::cli
