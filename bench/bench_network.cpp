// Network serial ports against the simulated player pacing its line at 57600
// baud, through a real ser2net on the loopback, and deploy of a whole site.
//
// BM_TransmitVerifyOverRfc2217: a full transmit with read-back over
// rfc2217:// and over the pseudo-terminal itself; counters pty_ms and ratio
// (network / pseudo-terminal; target under 1.1).
// BM_Deploy16Players: horalis deploy of 16 paced players, 8 at a time, and of
// one; counters one_ms and ratio (sixteen / one; target under 2.2).

#include "LinkBench.h"

#include "link/PlayerSimulator.h"
#include "link/Ser2net.h"
#include "link/Transfers.h"
#include "link/Verify.h"
#include "storage/ProjectFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <array>

using namespace horalis;
using namespace horalis::bench;
using namespace horalis::testing;

namespace {

double transmitAndVerify(const QString &port, const ProgramList &programs, bool &ok)
{
    SerialDriver driver;
    QElapsedTimer timer;
    timer.start();
    VerifyReport report;
    const LinkResult code = RunOnPort(
        driver, port,
        [&] { return TransmitAndVerify(driver, programs, QByteArrayLiteral("Benchmark"), true, report, {}, {}); }, {});
    // The run counts as passed only when the link ended Ok and the read-back matched; the seconds
    // are returned either way, so callers must check `ok` before trusting the time. The timer also
    // covers opening and closing the port inside RunOnPort.
    ok = code == LinkResult::Ok && report.verified();
    return double(timer.nsecsElapsed()) / 1e9;
}

void BM_TransmitVerifyOverRfc2217(benchmark::State &state)
{
    ensureApplication();
    // One player straight on its pseudo-terminal, one behind ser2net: a line
    // that ser2net holds open is not shared.
    PlayerSimulator player;
    PlayerSimulator served;
    player.setPaced(true);
    served.setPaced(true);
    Ser2net server;
    // The starts run in order and stop at the first failure. `served` must be running before
    // ser2net is pointed at its port path.
    if (!player.start() || !served.start() || !server.start(served.portPath(), Ser2net::Kind::Rfc2217)) {
        state.SkipWithError(server.error().toLocal8Bit().constData());
        return;
    }
    const ProgramList programs = fullSchedule();
    double pty = 0;
    double network = 0;
    // Each iteration sends over the pseudo-terminal first, then over rfc2217. Only the network
    // time becomes the iteration time; the pseudo-terminal time only feeds the counters.
    for (auto _ : state) {
        bool ok = false;
        pty += transmitAndVerify(player.portPath(), programs, ok);
        bool okNetwork = false;
        const double n = transmitAndVerify(server.url(Ser2net::Kind::Rfc2217), programs, okNetwork);
        network += n;
        // With UseManualTime this value, not the wall clock, is what the benchmark reports.
        state.SetIterationTime(n);
        if (!ok || !okNetwork) {
            state.SkipWithError("a transfer failed");
            return;
        }
    }
    state.counters["pty_ms"] = benchmark::Counter(pty * 1000 / double(state.iterations()));
    // Both sums cover the same iterations, so the ratio is of totals. For example, 4.0 s over the
    // pseudo-terminal and 4.2 s over the network give 1.05.
    state.counters["ratio"] = benchmark::Counter(network / pty);
}
BENCHMARK(BM_TransmitVerifyOverRfc2217)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

// Writes a site file naming each port as player p0, p1, … in order, all sharing site.prg, then
// times one run of the tool over it.
double deploy(const QTemporaryDir &dir, const std::vector<QString> &ports, bool &ok)
{
    QByteArray players;
    for (std::size_t i = 0; i < ports.size(); ++i)
        players += QStringLiteral("%1{\"name\": \"p%2\", \"port\": \"%3\", \"project\": \"site.prg\"}")
                       .arg(i ? QStringLiteral(",") : QString())
                       .arg(i)
                       .arg(ports[i])
                       .toUtf8();
    const QString site = dir.filePath(QStringLiteral("site.json"));
    QFile file(site);
    // Truncate, so the one-player file never keeps entries left over from the sixteen-player run
    // in the same directory.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return ok = false;
    file.write("{\"players\": [" + players + "]}");
    file.close();
    QProcess tool;
    QElapsedTimer timer;
    timer.start();
    tool.start(QStringLiteral(HORALIS_CLI), {QStringLiteral("deploy"), QStringLiteral("--jobs"), QStringLiteral("8"), site});
    // The timer spans the process start and the wait of up to 300 s, so tool start-up is counted
    // in both runs.
    ok = tool.waitForFinished(300000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    return double(timer.nsecsElapsed()) / 1e9;
}

void BM_Deploy16Players(benchmark::State &state)
{
    ensureApplication();
    QTemporaryDir dir;
    ProjectData project;
    project.Programs = fullSchedule();
    // Written once before the loop; every deploy reads this same site.prg through the relative
    // path in the site file.
    if (!WriteProjectFile(dir.filePath(QStringLiteral("site.prg")), project, DateFormat{DateFormat::Order::DMY, '/'}).ok) {
        state.SkipWithError("cannot write the project");
        return;
    }
    std::array<PlayerSimulator, 16> players;
    std::vector<QString> ports;
    for (PlayerSimulator &p : players) {
        p.setPaced(true);
        if (!p.start()) {
            state.SkipWithError("cannot start a simulated player");
            return;
        }
        ports.push_back(p.portPath());
    }
    double one = 0;
    double sixteen = 0;
    for (auto _ : state) {
        bool okOne = false;
        bool okAll = false;
        // One player first, then all sixteen; only the sixteen-player time is reported as the
        // iteration time.
        one += deploy(dir, {ports.front()}, okOne);
        const double all = deploy(dir, ports, okAll);
        sixteen += all;
        state.SetIterationTime(all);
        if (!okOne || !okAll) {
            state.SkipWithError("a deploy failed");
            return;
        }
    }
    state.counters["one_ms"] = benchmark::Counter(one * 1000 / double(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(sixteen / one);
}
BENCHMARK(BM_Deploy16Players)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

} // namespace
