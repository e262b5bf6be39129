// horalis send to several paced simulated players at once. Each port runs on
// its own thread with its own reply timer, so three players should take about
// as long as one: the target is under 1.5 times one transfer.
//
// Counters: one_ms, the same send to a single player (averaged over the same
// iterations); ratio, the time for three players / the time for one.

#include "LinkBench.h"

#include "link/PlayerSimulator.h"
#include "storage/ProjectFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <array>

using namespace horalis;
using namespace horalis::bench;

namespace {

const DateFormat kDmy{DateFormat::Order::DMY, '/'};

// Seconds the tool took, or a negative value when it failed.
double send(const QStringList &ports, const QString &project)
{
    QStringList args{QStringLiteral("--date-order"), QStringLiteral("dmy"), QStringLiteral("--date-separator"),
                     QStringLiteral("/"), QStringLiteral("send")};
    for (const QString &port : ports)
        args << QStringLiteral("--port") << port;
    args << project;
    QProcess tool;
    QElapsedTimer timer;
    timer.start();
    tool.start(QStringLiteral(HORALIS_CLI), args);
    if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return -1;
    return double(timer.nsecsElapsed()) / 1e9;
}

void BM_SendToThreePlayersAtOnce(benchmark::State &state)
{
    ensureApplication();
    QTemporaryDir dir;
    ProjectData project;
    for (int n = 1; n <= kSlotCount; ++n) {
        TimerProgram p;
        p.Number = quint8(n);
        p.ActionParam[0] = quint8(n);
        project.Programs.append(p);
    }
    const QString path = dir.filePath(QStringLiteral("full.prg"));
    if (!WriteProjectFile(path, project, kDmy).ok) {
        state.SkipWithError("cannot write the project");
        return;
    }
    std::array<PlayerSimulator, 3> players;
    QStringList ports;
    for (PlayerSimulator &p : players) {
        p.setPaced(true);
        if (!p.start()) {
            state.SkipWithError("cannot start a simulated player");
            return;
        }
        ports << p.portPath();
    }

    double one = 0;
    double three = 0;
    bool singleFirst = true; // alternated, so a drift in the machine's load weighs on both alike
    for (auto _ : state) {
        double single = 0;
        double all = 0;
        auto runSingle = [&] {
            state.PauseTiming();
            single = send({ports.first()}, path);
            state.ResumeTiming();
        };
        if (singleFirst)
            runSingle();
        all = send(ports, path);
        if (!singleFirst)
            runSingle();
        singleFirst = !singleFirst;
        if (single < 0 || all < 0) {
            state.SkipWithError("horalis send failed");
            return;
        }
        one += single;
        three += all;
    }
    state.counters["one_ms"] = benchmark::Counter(one * 1000 / double(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(three / one);
}
BENCHMARK(BM_SendToThreePlayersAtOnce)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);

} // namespace
