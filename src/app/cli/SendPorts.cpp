#include "SendPorts.h"

#include "Commands.h"

#include "link/LinkTexts.h"
#include "link/SerialDriver.h"
#include "link/Verify.h"

#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace horalis::cli {
namespace {

enum class Phase { Transmit, Verify, Done };

// What one port's thread reports; the main thread only reads it.
struct PortRun {
    QString port;
    std::atomic<Phase> phase{Phase::Transmit};
    std::atomic<int> step{0};
    // Written by the port's thread before it ends, read after the join.
    LinkResult code = LinkResult::Ok;
    VerifyReport report;
    bool verified = false;
    bool missing = false; // no device of that name
    double seconds = 0;
    QStringList messages;
};

void transfer(PortRun &run, const ProjectData &project, bool verify)
{
    QElapsedTimer clock;
    clock.start();
    // Made on this thread: the port and the reply timer belong to it.
    SerialDriver driver;
    TransferHooks transmitHooks;
    transmitHooks.language = kEnglish;
    transmitHooks.advance = [&run](int n) { run.step = n; };
    transmitHooks.showResult = [&run](LinkResult code) { run.messages << LinkMessage(code, kEnglish); };
    transmitHooks.showMessage = [&run](const QString &message) { run.messages << message; };
    TransferHooks verifyHooks = transmitHooks;
    verifyHooks.start = [&run] {
        run.step = 0;
        run.phase = Phase::Verify;
    };
    run.code = RunOnPort(
        driver, run.port,
        [&] {
            return TransmitAndVerify(driver, project.Programs, project.Project.ProjectName, verify, run.report,
                                     transmitHooks, verifyHooks);
        },
        transmitHooks);
    run.missing = driver.portMissing();
    run.verified = verify && run.code == LinkResult::Ok && run.report.verified();
    run.seconds = double(clock.nsecsElapsed()) / 1e9;
    run.phase = Phase::Done;
}

bool failed(const PortRun &run, bool verify)
{
    return run.code != LinkResult::Ok || (verify && !run.verified);
}

QString resultText(const PortRun &run, const ProjectData &project, bool verify)
{
    if (run.code == LinkResult::Ok && !verify)
        return QStringLiteral("%1 program(s) transmitted").arg(project.Programs.size());
    if (run.verified)
        return linktext::VerifiedStatus(run.report, kEnglish);
    if (run.code == LinkResult::Ok)
        return QStringLiteral("verify failed: %1 program(s) differ").arg(run.report.mismatches.size());
    if (run.missing)
        return linktext::NoSuchPortMessage(run.port, kEnglish);
    if (run.report.code != LinkResult::Ok)
        return QStringLiteral("read-back failed: %1").arg(LinkMessage(run.report.code, kEnglish));
    return LinkMessage(run.code, kEnglish);
}

// The bars, redrawn in place on a terminal.
class Bars {
public:
    explicit Bars(const std::vector<std::unique_ptr<PortRun>> &runs)
        : m_runs(runs), m_enabled(::isatty(STDERR_FILENO) == 1)
    {
        for (const auto &r : runs)
            m_width = std::max(m_width, int(r->port.size()));
    }

    void draw()
    {
        if (!m_enabled)
            return;
        if (m_drawn)
            std::fprintf(stderr, "\x1b[%zuA", m_runs.size());
        for (const auto &r : m_runs) {
            constexpr int width = 30;
            const int n = r->step;
            const Phase phase = r->phase;
            const int filled = n * width / kSlotCount;
            const char *what = phase == Phase::Transmit ? "transmitting" : phase == Phase::Verify ? "verifying" : "done";
            std::fprintf(stderr, "\r\x1b[K%s  [%s%s] %3d/%d %s\n", r->port.leftJustified(m_width).toLocal8Bit().constData(),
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

int SendToPorts(const QStringList &ports, const ProjectData &project, bool verify)
{
    std::vector<std::unique_ptr<PortRun>> runs;
    std::vector<std::unique_ptr<QThread>> threads;
    for (const QString &port : ports) {
        runs.push_back(std::make_unique<PortRun>());
        runs.back()->port = port;
    }
    for (auto &run : runs) {
        PortRun *r = run.get();
        threads.emplace_back(QThread::create([r, &project, verify] { transfer(*r, project, verify); }));
        threads.back()->start();
    }

    Bars bars(runs);
    for (auto &thread : threads) {
        while (!thread->wait(100))
            bars.draw();
    }
    bars.draw();

    const bool several = runs.size() > 1;
    bool anyFailed = false;
    for (const auto &run : runs) {
        const QString prefix = several ? run->port + QStringLiteral(": ") : QString();
        for (const QString &message : run->messages)
            fail(prefix + message);
        if (run->code == LinkResult::Ok && verify && !run->verified) {
            for (const QString &line : linktext::MismatchWarning(run->report, kEnglish))
                fail(prefix + line);
        } else if (run->report.code != LinkResult::Ok) {
            fail(prefix + Tr(linktext::kReadBackFailed, kEnglish));
        } else if (run->code != LinkResult::Ok && run->messages.isEmpty()) {
            fail(prefix + LinkMessage(run->code, kEnglish));
        }
        anyFailed = anyFailed || failed(*run, verify);
    }

    int portWidth = 4;
    QStringList results;
    int resultWidth = 6;
    for (const auto &run : runs) {
        portWidth = std::max(portWidth, int(run->port.size()));
        results << resultText(*run, project, verify);
        resultWidth = std::max(resultWidth, int(results.back().size()));
    }
    QString table = QStringLiteral("%1  %2  %3\n")
                        .arg(QStringLiteral("PORT").leftJustified(portWidth),
                             QStringLiteral("RESULT").leftJustified(resultWidth), QStringLiteral("TIME"));
    for (std::size_t i = 0; i < runs.size(); ++i)
        table += QStringLiteral("%1  %2  %3 s\n")
                     .arg(runs[i]->port.leftJustified(portWidth), results[qsizetype(i)].leftJustified(resultWidth))
                     .arg(runs[i]->seconds, 0, 'f', 2);
    print(table);
    return anyFailed ? kError : kSuccess;
}

} // namespace horalis::cli
