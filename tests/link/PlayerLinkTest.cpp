// The link on its worker thread: the starting thread keeps handling events
// while the player is waited for, a cancel ends the run at once with the end
// of transfer still sent, and the outcome comes back by signals.

#include "link/PlayerLink.h"
#include "link/LinkTexts.h"
#include "link/PlayerSimulator.h"
#include "model/DateTime.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <time.h>

namespace horalis {
namespace {

QCoreApplication &application()
{
    static int argc = 1;
    static char name[] = "test_link";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);
    return *QCoreApplication::instance();
}

double processCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

ProgramList somePrograms()
{
    ProgramList programs;
    for (quint8 n : {1, 2, 7}) {
        TimerProgram p;
        p.Number = n;
        p.Active = 1;
        programs.append(p);
    }
    return programs;
}

class LinkThread : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(sim.start(&error)) << error.toStdString();
        QObject::connect(&link, &PlayerLink::message, [this](const QString &m) { messages << m; });
        QObject::connect(&link, &PlayerLink::advanced, [this](int n) { advanced << n; });
    }

    // Runs the event loop until the run has ended; the time the end took to arrive.
    qint64 waitForEnd(QSignalSpy &finished)
    {
        QElapsedTimer clock;
        clock.start();
        if (finished.isEmpty()) {
            EXPECT_TRUE(finished.wait(30000)) << "the run never ended";
        }
        return clock.elapsed();
    }

    // Cancels once `count` programs have been exchanged (the exchange in
    // progress then is one that the player is answering).
    void cancelAfter(int count)
    {
        QObject::connect(&link, &PlayerLink::advanced, &link, [this, count](int n) {
            if (n == count && !cancelClock.isValid()) {
                cancelClock.start();
                link.cancel();
            }
        });
    }

    // The player counts an end of transfer once its acknowledgements are on
    // the line: the run may have seen them a moment before.
    bool playerSawTheEnd()
    {
        return QTest::qWaitFor([this] { return sim.endTransfers() == 1; }, 1000);
    }

    QCoreApplication &app = application();
    ScopedClock clock{EncodeDate(2026, 12, 7) + EncodeTime(9, 30, 0, 0)};
    PlayerSimulator sim;
    PlayerLink link;
    QStringList messages;
    QList<int> advanced;
    QElapsedTimer cancelClock;
};

TEST_F(LinkThread, TransmitAndVerifyReportTheirProgressAndOutcomeBySignals)
{
    QSignalSpy started(&link, &PlayerLink::started);
    QSignalSpy finished(&link, &PlayerLink::finished);
    ASSERT_TRUE(link.transmit(sim.portPath(), somePrograms(), QByteArrayLiteral("Hall"), true));
    EXPECT_TRUE(link.isRunning());
    // One run at a time.
    EXPECT_FALSE(link.receive(sim.portPath(), {}));
    waitForEnd(finished);

    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.first().first().value<LinkResult>(), LinkResult::Ok);
    EXPECT_FALSE(link.isRunning());
    EXPECT_FALSE(link.wasCancelled());
    EXPECT_TRUE(link.report().verified());
    EXPECT_EQ(link.report().programsSent, 3);
    ASSERT_EQ(started.size(), 2);
    EXPECT_EQ(started[0].first().value<PlayerLink::Phase>(), PlayerLink::Phase::Transmit);
    EXPECT_EQ(started[1].first().value<PlayerLink::Phase>(), PlayerLink::Phase::Verify);
    EXPECT_EQ(advanced.size(), 2 * kSlotCount);
    EXPECT_EQ(advanced.last(), kSlotCount);
    EXPECT_EQ(sim.endTransfers(), 2); // the transmit's and the read-back's
    EXPECT_TRUE(messages.isEmpty());

    // The link serves the next run.
    ProgramList received;
    QSignalSpy again(&link, &PlayerLink::finished);
    ASSERT_TRUE(link.receive(sim.portPath(), AppendTo(received)));
    waitForEnd(again);
    EXPECT_EQ(link.result(), LinkResult::Ok);
    EXPECT_EQ(received.size(), 3);
}

TEST_F(LinkThread, FailuresComeAsMessagesInTheLanguageSet)
{
    link.setLanguage(kFrench);
    link.setReplyTimeout(200);
    sim.setFaults({.silentFromProgram = 5});
    QSignalSpy finished(&link, &PlayerLink::finished);
    ASSERT_TRUE(link.transmit(sim.portPath(), somePrograms(), "x", false));
    waitForEnd(finished);
    EXPECT_EQ(link.result(), LinkResult::NotReady);
    EXPECT_FALSE(link.wasCancelled());
    EXPECT_EQ(messages, QStringList{LinkMessage(LinkResult::NotReady, kFrench)});
    EXPECT_EQ(advanced.last(), 5);
    EXPECT_EQ(sim.endTransfers(), 0);

    const QString missing = QStringLiteral("/dev/horalis-no-such-port");
    messages.clear();
    QSignalSpy second(&link, &PlayerLink::finished);
    ASSERT_TRUE(link.receive(missing, {}));
    waitForEnd(second);
    EXPECT_TRUE(link.portMissing());
    EXPECT_EQ(messages, QStringList{link_text::NoSuchPortMessage(missing, kFrench)});
}

TEST_F(LinkThread, CancelDuringATransmitEndsAtOnceAndStillEndsTheTransfer)
{
    // At the line's own pace a whole transmit takes over a second.
    sim.setPaced(true);
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start();
    cancelAfter(40);
    QSignalSpy finished(&link, &PlayerLink::finished);
    ASSERT_TRUE(link.transmit(sim.portPath(), somePrograms(), "Hall", true));
    waitForEnd(finished);
    const qint64 cancelMs = cancelClock.elapsed();

    EXPECT_LT(cancelMs, 200) << "from the cancel to the end of the run";
    EXPECT_GE(ticks, 10) << "the starting thread's timers stopped during the run";
    EXPECT_TRUE(link.wasCancelled());
    EXPECT_EQ(link.result(), LinkResult::NotReady);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_LT(advanced.last(), 60);
    EXPECT_TRUE(link.report().mismatches.empty());
    EXPECT_TRUE(playerSawTheEnd());
    // The end came last: neither the project name nor a read-back went out.
    EXPECT_EQ(sim.received().back(), char(kCmdEndTransfer));
    EXPECT_EQ(sim.eeprom(kEepromNameFirst, 4), QByteArray(4, '\0'));
}

TEST_F(LinkThread, CancelEndsAWaitForASilentPlayerWithoutSpinning)
{
    link.setReplyTimeout(5000);
    sim.setFaults({.silentFromProgram = 1});
    QSignalSpy finished(&link, &PlayerLink::finished);
    const double cpuBefore = processCpuSeconds();
    ASSERT_TRUE(link.transmit(sim.portPath(), somePrograms(), "Hall", false));
    QTimer::singleShot(500, &link, [this] {
        cancelClock.start();
        link.cancel();
    });
    waitForEnd(finished);
    const double cpu = processCpuSeconds() - cpuBefore;

    EXPECT_LT(cancelClock.elapsed(), 200);
    EXPECT_TRUE(link.wasCancelled());
    EXPECT_TRUE(messages.isEmpty());
    // The end of transfer went out although the player stays silent.
    EXPECT_EQ(sim.received(), QByteArray(1, char(kCmdTransmitProgram)) + char(kCmdEndTransfer));
    // Half a second of waiting in slices, not a busy loop.
    EXPECT_LT(cpu, 0.25);
}

TEST_F(LinkThread, ACancelledReceiveStopsTakingPrograms)
{
    sim.setPaced(true);
    for (int n = 1; n <= kSlotCount; n += 2) {
        TimerProgram p;
        p.Number = quint8(n);
        sim.setProgram(p);
    }
    cancelAfter(30);
    ProgramList received;
    QSignalSpy finished(&link, &PlayerLink::finished);
    ASSERT_TRUE(link.receive(sim.portPath(), AppendTo(received)));
    waitForEnd(finished);

    EXPECT_LT(cancelClock.elapsed(), 200);
    EXPECT_TRUE(link.wasCancelled());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_LE(received.size(), 17);
    EXPECT_TRUE(playerSawTheEnd());
}

TEST_F(LinkThread, DestroyingTheLinkMidRunCancelsIt)
{
    sim.setPaced(true);
    QElapsedTimer clock;
    {
        PlayerLink doomed;
        ASSERT_TRUE(doomed.transmit(sim.portPath(), somePrograms(), "Hall", false));
        QTest::qWait(100);
        clock.start();
    }
    EXPECT_LT(clock.elapsed(), 200);
    EXPECT_TRUE(playerSawTheEnd());
}

} // namespace
} // namespace horalis
