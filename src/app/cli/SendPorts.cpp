#include "SendPorts.h"

#include "Commands.h"

#include "link/LinkTexts.h"
#include "link/PlayerLink.h"
#include "link/Verify.h"

#include <QElapsedTimer>

#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace horalis::cli {
namespace {

// One port's run: its link reports on its own thread; the main thread reads
// the phase and step while it runs and the rest after the wait.
struct PortRun {
    QString port;
    PlayerLink link;
    QElapsedTimer clock;
    bool done = false;
    // Filled in after the wait.
    LinkResult code = LinkResult::Ok;
    VerifyReport report;
    bool verified = false;
    bool missing = false; // no device of that name
    double seconds = 0;
    // Written by the link's thread (direct connection), read after the wait.
    QStringList messages;

    void start(const ProjectData &project, bool verify)
    {
        QObject::connect(&link, &PlayerLink::message, &link, [this](const QString &m) { messages << m; },
                         Qt::DirectConnection);
        clock.start();
        link.transmit(port, project.Programs, project.Project.ProjectName, verify);
    }
    // False while the run goes on after `milliseconds`.
    bool wait(int milliseconds, bool verify)
    {
        if (done)
            return true;
        if (!link.wait(milliseconds))
            return false;
        seconds = double(clock.nsecsElapsed()) / 1e9;
        code = link.result();
        report = link.report();
        missing = link.portMissing();
        verified = verify && code == LinkResult::Ok && report.verified();
        done = true;
        return true;
    }
};

bool failed(const PortRun &run, bool verify)
{
    return run.code != LinkResult::Ok || (verify && !run.verified);
}

QString resultText(const PortRun &run, const ProjectData &project, bool verify)
{
    if (run.code == LinkResult::Ok && !verify)
        return QStringLiteral("%1 program(s) transmitted").arg(project.Programs.size());
    if (run.verified)
        return link_text::VerifiedStatus(run.report, kEnglish);
    if (run.code == LinkResult::Ok)
        return QStringLiteral("verify failed: %1 program(s) differ").arg(run.report.mismatches.size());
    if (run.missing)
        return link_text::NoSuchPortMessage(run.port, kEnglish);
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
            const int n = r->link.step();
            const PlayerLink::Phase phase = r->link.phase();
            const int filled = n * width / kSlotCount;
            const char *what = phase == PlayerLink::Phase::Transmit ? "transmitting"
                               : phase == PlayerLink::Phase::Verify ? "verifying"
                                                                     : "done";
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
    for (const QString &port : ports) {
        runs.push_back(std::make_unique<PortRun>());
        runs.back()->port = port;
    }
    for (auto &run : runs)
        run->start(project, verify);

    Bars bars(runs);
    for (auto &run : runs) {
        while (!run->wait(100, verify))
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
            for (const QString &line : link_text::MismatchWarning(run->report, kEnglish))
                fail(prefix + line);
        } else if (run->report.code != LinkResult::Ok) {
            fail(prefix + Tr(link_text::kReadBackFailed, kEnglish));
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
