// Whole-schedule transfers against the simulated player pacing its line at
// 57600 baud. The target: each transfer within 1.3 times the wire time of the
// bytes it exchanged, i.e. the driver's own waiting adds little to the line.
//
// Counters: wire_ms, the time the exchanged bytes need on the line (every
// byte of both directions: the protocol takes turns, so they never overlap),
// and ratio, measured time / wire time.

#include "LinkBench.h"

#include "link/PlayerLink.h"
#include "link/PlayerSimulator.h"
#include "link/Transfers.h"
#include "link/Verify.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <benchmark/benchmark.h>

using namespace horalis;
using namespace horalis::bench;

namespace {

template <typename Transfer>
void runAgainstPacedPlayer(benchmark::State &state, PlayerSimulator &player, Transfer transfer)
{
    player.setPaced(true);
    QString error;
    if (!player.start(&error)) {
        state.SkipWithError(error.toLocal8Bit().constData());
        return;
    }
    SerialDriver driver;
    double measured = 0;
    double wire = 0;
    for (auto _ : state) {
        const qint64 before = player.received().size() + player.sentCount();
        QElapsedTimer timer;
        timer.start();
        const LinkResult code = RunOnPort(driver, player.portPath(), [&] { return transfer(driver); }, {});
        measured += double(timer.nsecsElapsed()) / 1e9;
        if (code != LinkResult::Ok) {
            state.SkipWithError(LinkMessage(code, kEnglish).toLocal8Bit().constData());
            return;
        }
        const qint64 bytes = player.received().size() + player.sentCount() - before;
        wire += double(bytes) * PlayerSimulator::kByteSeconds;
    }
    state.counters["wire_ms"] = benchmark::Counter(wire * 1000 / double(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(measured / wire);
}

void BM_TransmitFullSchedule(benchmark::State &state)
{
    ensureApplication();
    const ProgramList programs = fullSchedule();
    PlayerSimulator player;
    runAgainstPacedPlayer(state, player, [&](SerialDriver &driver) {
        return TransmitPrograms(driver, programs, QByteArrayLiteral("Benchmark project"), {});
    });
}
BENCHMARK(BM_TransmitFullSchedule)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ReceiveFullSchedule(benchmark::State &state)
{
    ensureApplication();
    PlayerSimulator player;
    for (const TimerProgram &p : fullSchedule())
        player.setProgram(p);
    runAgainstPacedPlayer(state, player, [&](SerialDriver &driver) {
        ProgramList received;
        const LinkResult code = ReceivePrograms(driver, AppendTo(received), {});
        return code == LinkResult::Ok && received.size() != kSlotCount ? LinkResult::ReadError : code;
    });
}
BENCHMARK(BM_ReceiveFullSchedule)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The transmit and its read-back as one run: wire_ms counts the bytes of both passes.
void BM_TransmitAndVerifyFullSchedule(benchmark::State &state)
{
    ensureApplication();
    const ProgramList programs = fullSchedule();
    PlayerSimulator player;
    runAgainstPacedPlayer(state, player, [&](SerialDriver &driver) {
        VerifyReport report;
        const LinkResult code =
            TransmitAndVerify(driver, programs, QByteArrayLiteral("Benchmark project"), true, report, {}, {});
        return code == LinkResult::Ok && !report.verified() ? LinkResult::ReadError : code;
    });
}
BENCHMARK(BM_TransmitAndVerifyFullSchedule)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The same run as the editor and the tool make it: through the player link,
// on its worker thread, with the progress signals delivered to this thread.
void BM_TransmitAndVerifyThroughPlayerLink(benchmark::State &state)
{
    ensureApplication();
    const ProgramList programs = fullSchedule();
    PlayerSimulator player;
    player.setPaced(true);
    QString error;
    if (!player.start(&error)) {
        state.SkipWithError(error.toLocal8Bit().constData());
        return;
    }
    PlayerLink link;
    int steps = 0;
    QObject::connect(&link, &PlayerLink::advanced, &link, [&steps] { ++steps; });
    double measured = 0;
    double wire = 0;
    for (auto _ : state) {
        const qint64 before = player.received().size() + player.sentCount();
        QElapsedTimer timer;
        timer.start();
        bool ended = false;
        const QMetaObject::Connection end =
            QObject::connect(&link, &PlayerLink::finished, &link, [&ended] { ended = true; });
        link.transmit(player.portPath(), programs, QByteArrayLiteral("Benchmark project"), true);
        while (!ended)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QObject::disconnect(end);
        measured += double(timer.nsecsElapsed()) / 1e9;
        if (link.result() != LinkResult::Ok || !link.report().verified()) {
            state.SkipWithError("the transmit or its read-back failed");
            return;
        }
        wire += double(player.received().size() + player.sentCount() - before) * PlayerSimulator::kByteSeconds;
    }
    state.counters["wire_ms"] = benchmark::Counter(wire * 1000 / double(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(measured / wire);
    state.counters["signals"] = benchmark::Counter(double(steps) / double(state.iterations()));
}
BENCHMARK(BM_TransmitAndVerifyThroughPlayerLink)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
