// The wait for the player's acknowledgement keeps the event loop running,
// ends as soon as the reply timer is stopped, and refuses re-entry.

#include "LinkFixture.h"

#include <QElapsedTimer>
#include <time.h>

using namespace horalis;
using namespace horalis::testing;

namespace {

double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

} // namespace

TEST_F(PlayerLink, WaitingForThePlayerKeepsEventsFlowingWithoutSpinning)
{
    sim.setFaults({.silentFromProgram = 1});
    ASSERT_EQ(driver.OpenPort(sim.portPath()), LinkResult::Ok);
    replyTimer.setInterval(5000);

    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start();

    // What a window could do while the wait runs: start another transfer
    // (refused, nothing sent), then stop the reply timer as its own time-out
    // handler would.
    LinkResult nested = LinkResult::Ok;
    bool busyDuringWait = false;
    QTimer::singleShot(100, [&] {
        busyDuringWait = driver.isBusy();
        Recorder r;
        nested = TransmitPrograms(driver, {}, "x", r.hooks());
    });
    QTimer::singleShot(600, &replyTimer, &QTimer::stop);

    QElapsedTimer wall;
    wall.start();
    const double cpuBefore = threadCpuSeconds();
    const LinkResult code = driver.SendCommand(kCmdTransmitProgram);
    const double cpu = threadCpuSeconds() - cpuBefore;
    const qint64 elapsedMs = wall.elapsed();

    EXPECT_EQ(code, LinkResult::NotReady);
    EXPECT_GE(elapsedMs, 550);
    EXPECT_LT(elapsedMs, 4000) << "the wait went on after the reply timer was stopped";
    EXPECT_GE(ticks, 20);
    EXPECT_TRUE(busyDuringWait);
    EXPECT_EQ(nested, LinkResult::OpenError);
    EXPECT_EQ(sim.received(), QByteArray(1, char(kCmdTransmitProgram)));
    // A busy loop around processEvents would burn the whole wait.
    EXPECT_LT(cpu, 0.3 * double(elapsedMs) / 1000.0);
    EXPECT_FALSE(driver.isBusy());
}
