// Serial ports over the network: the URL, and transfers through a real
// ser2net bridging to the simulated player's pseudo-terminal.

#include "LinkFixture.h"
#include "Ser2net.h"

#include "link/NetworkPort.h"
#include "link/NetworkSerialLine.h"
#include "link/NetworkTexts.h"
#include "link/Verify.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

using namespace horalis;
using namespace horalis::testing;

namespace {

// Tests the parsing of network port URLs and transfers that run through a real ser2net bridge
// instead of straight to the simulated player's pseudo-terminal. For each server kind, OverSer2net
// starts the simulator, then a ser2net serving its pseudo-terminal, and hands the driver that
// server's URL. The bytes the player receives and the programs read back are compared with the
// same transfer done directly on a second simulator. Other tests cover a connection dropped
// mid-transfer, a raw server addressed as RFC 2217, an absent server and a URL without a port.
TEST(NetworkPortName, ParsesTheTwoSchemesAndRefusesTheRest)
{
    using K = NetworkPort::Kind;
    // An empty expected value means the name must be refused.
    struct Case {
        const char *name;
        std::optional<NetworkPort> expected;
    };
    const Case cases[] = {
        {"rfc2217://10.0.0.7:2217", NetworkPort{K::Rfc2217, QStringLiteral("10.0.0.7"), 2217}},
        {"socket://player-3.school.example:4001", NetworkPort{K::Raw, QStringLiteral("player-3.school.example"), 4001}},
        {"RFC2217://[fe80::1]:65535", NetworkPort{K::Rfc2217, QStringLiteral("fe80::1"), 65535}},
        {"socket://[::1]:1", NetworkPort{K::Raw, QStringLiteral("::1"), 1}},
        {"/dev/ttyUSB0", std::nullopt},
        {"COM3", std::nullopt},
        {"rfc2217://10.0.0.7", std::nullopt},          // no port
        {"rfc2217://10.0.0.7:", std::nullopt},
        {"rfc2217://:2217", std::nullopt},             // no host
        {"rfc2217://10.0.0.7:0", std::nullopt},
        {"rfc2217://10.0.0.7:65536", std::nullopt},
        {"rfc2217://10.0.0.7:22x", std::nullopt},
        {"rfc2217://10.0.0.7:2217/path", std::nullopt},
        {"socket://fe80::1:2217", std::nullopt},       // IPv6 needs brackets
        {"socket://[10.0.0.7]:2217", std::nullopt},    // brackets hold IPv6 only
        {"socket://[fe80::1:2217", std::nullopt},
        {"socket://user@host:2217", std::nullopt},
        {"telnet://10.0.0.7:23", std::nullopt},
    };
    // Each name is streamed with the failure, so the failing row can be told apart.
    for (const Case &c : cases)
        EXPECT_EQ(ParseNetworkPort(QString::fromUtf8(c.name)), c.expected) << c.name;

    // The scheme alone decides, in any letter case, even when the rest would not parse; a device
    // path that merely contains the word is not a network name.
    EXPECT_TRUE(IsNetworkPortName(QStringLiteral("Socket://oops")));
    EXPECT_FALSE(IsNetworkPortName(QStringLiteral("/dev/socket")));
    // hostAndPort puts the brackets back around an IPv6 host.
    EXPECT_EQ((NetworkPort{K::Raw, QStringLiteral("fe80::1"), 4001}).hostAndPort(), QStringLiteral("[fe80::1]:4001"));
}

TEST(NetworkTexts, AreComplete)
{
    EXPECT_TRUE(IsComplete(network_text::kAll));
}

// Slot 255's number byte, the unused action values, the free slots' filler
// and the project name's last byte (ÿ in Windows-1252) are all 0xFF, the
// byte Telnet must escape.
ProgramList programsWithByte255()
{
    TimerProgram p;
    p.Number = 255;
    p.Active = 1;
    p.TimerMode = 2;
    p.Priority = 1;
    p.ActionCount = 3;
    p.ActionCode = {3, 1, 2, 1, 1, 1};
    p.ActionParam = {10, 0, 5, 0, 0, 0};
    p.WeekDay = 5;
    p.Date = EncodeDate(2026, 12, 7);
    p.Time = EncodeTime(14, 5, 33, 0);
    // A copy that differs only in number, so the list holds slot 12 and then slot 255.
    TimerProgram q = p;
    q.Number = 12;
    return {q, p};
}

// The length is given explicitly so that the 0xFF byte is part of the name.
const Text kNameWith255("Hall\xff", 5);

using Kind = Ser2net::Kind;

class OverSer2net : public PlayerLink, public ::testing::WithParamInterface<Kind> {
protected:
    void SetUp() override
    {
        PlayerLink::SetUp();
        // The server is pointed at the simulator's pseudo-terminal, so the simulator must already
        // be running.
        ASSERT_TRUE(server.start(sim.portPath(), GetParam())) << server.error().toStdString();
    }
    QString url() const { return server.url(GetParam()); }

    LinkResult transmitAndVerify(const QString &port, VerifyReport &report)
    {
        return RunOnPort(driver, port,
                         [&] {
                             return TransmitAndVerify(driver, programsWithByte255(), kNameWith255, true, report,
                                                      recorder.hooks(), recorder.hooks());
                         },
                         recorder.hooks());
    }

    Ser2net server;
};

TEST_P(OverSer2net, TransmitVerifyAndReceiveCarryTheSameBytesAsThePseudoTerminal)
{
    // The same transfer straight over a pseudo-terminal first, as the reference.
    PlayerSimulator direct;
    ASSERT_TRUE(direct.start());
    {
        // A driver of its own for the reference run; the scope closes it before the network run
        // begins.
        SerialDriver local(kShortReplyMs);
        VerifyReport report;
        ASSERT_EQ(RunOnPort(local, direct.portPath(),
                            [&] {
                                return TransmitAndVerify(local, programsWithByte255(), kNameWith255, true, report,
                                                         recorder.hooks(), recorder.hooks());
                            },
                            recorder.hooks()),
                  LinkResult::Ok);
        ASSERT_TRUE(report.verified());
    }

    VerifyReport report;
    ASSERT_EQ(transmitAndVerify(url(), report), LinkResult::Ok) << recorder.messages.join(u'\n').toStdString();
    EXPECT_TRUE(report.verified());
    EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join(u'\n').toStdString();
    // Equal bytes at the player mean that whatever was escaped on the network leg was undone
    // before it reached the line.
    EXPECT_EQ(sim.received(), direct.received());
    EXPECT_EQ(sim.schedule(), direct.schedule());
    // The number byte of slot 255 arrived as 0xFF.
    EXPECT_EQ(sim.block(255).at(1), char(0xFF));
    // The project name, with its trailing 0xFF, is where the player stored it.
    EXPECT_EQ(sim.eeprom(0x6010, 5), QByteArray("Hall\xff", 5));

    ProgramList overNetwork;
    ProgramList overPty;
    ASSERT_EQ(RunOnPort(driver, url(), [&] { return ReceivePrograms(driver, AppendTo(overNetwork), recorder.hooks()); },
                        recorder.hooks()),
              LinkResult::Ok);
    SerialDriver local(kShortReplyMs);
    ASSERT_EQ(RunOnPort(local, direct.portPath(),
                        [&] { return ReceivePrograms(local, AppendTo(overPty), recorder.hooks()); }, recorder.hooks()),
              LinkResult::Ok);
    // After slot 12, index 1 holds slot 255, and it must match what the pseudo-terminal run
    // returned.
    ASSERT_EQ(overNetwork.size(), 2);
    EXPECT_EQ(overNetwork, overPty);
    EXPECT_EQ(overNetwork[1].Number, 255);
}

TEST_P(OverSer2net, AConnectionDroppedAtProgram40FailsTheTransferAndSaysSo)
{
    // The server is killed at the moment the player logs storing program 40, so the connection
    // drops in the middle of the transmit.
    sim.setLog([this](const QString &line) {
        if (line == QStringLiteral("program 40 stored"))
            server.kill();
    });
    ProgramList programs = programsWithByte255();
    // The first program is renumbered to 40 so that this log line actually occurs.
    programs[0].Number = 40;
    VerifyReport report;
    EXPECT_NE(RunOnPort(driver, url(),
                        [&] {
                            return TransmitAndVerify(driver, programs, kNameWith255, true, report, recorder.hooks(),
                                                     recorder.hooks());
                        },
                        recorder.hooks()),
              LinkResult::Ok);
    const QString lost = QStringLiteral("The connection to 127.0.0.1:%1 was lost: the transfer is not done").arg(server.port());
    EXPECT_TRUE(recorder.messages.contains(lost)) << recorder.messages.join(u'\n').toStdString();
    // The run stopped within one program of the drop instead of counting on to the end.
    EXPECT_LE(recorder.lastAdvance(), 41);
    // A lost connection leaves the driver closed.
    EXPECT_FALSE(driver.isOpen());
}

// The generated names give the test instances readable suffixes instead of the default indices.
INSTANTIATE_TEST_SUITE_P(Kinds, OverSer2net, ::testing::Values(Kind::Rfc2217, Kind::Raw),
                         [](const auto &info) { return info.param == Kind::Rfc2217 ? "Rfc2217" : "Socket"; });

speed_t lineSpeed(const QString &device)
{
    // Opened non-blocking and without becoming the controlling terminal, only to read the
    // settings.
    const int fd = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios settings{};
    const bool read = fd >= 0 && ::tcgetattr(fd, &settings) == 0;
    if (fd >= 0)
        ::close(fd);
    // B0 stands for "could not be read": the open or the tcgetattr failed.
    return read ? cfgetospeed(&settings) : B0;
}

TEST_F(PlayerLink, Rfc2217SetsTheLineThatTheServerServed)
{
    Ser2net server;
    // The server starts the line at 9600: only the negotiation brings it to 57600.
    ASSERT_TRUE(server.start(sim.portPath(), Kind::Rfc2217, 9600)) << server.error().toStdString();
    NetworkSerialLine line;
    ASSERT_EQ(line.open(server.url(Kind::Rfc2217)), LinkResult::Ok) << line.failureDetail().toStdString();
    // The driver's side confirms the rate it negotiated.
    EXPECT_EQ(line.confirmedBaudRate(), 57600u);
    // The pseudo-terminal itself now runs at 57600, so the negotiation reached the real line, not
    // just the server's reply.
    EXPECT_EQ(lineSpeed(sim.portPath()), speed_t(B57600));
    EXPECT_TRUE(line.close());
}

TEST_F(PlayerLink, ARawSocketIsNoRfc2217Server)
{
    Ser2net server;
    ASSERT_TRUE(server.start(sim.portPath(), Kind::Raw)) << server.error().toStdString();
    // An RFC 2217 URL aimed at a server that speaks raw TCP.
    const QString url = QStringLiteral("rfc2217://127.0.0.1:%1").arg(server.port());
    // An empty work function: only opening the port is tested.
    EXPECT_NE(RunOnPort(driver, url, {}, recorder.hooks()), LinkResult::Ok);
    // A raw server answers no Telnet at all: after 5 s it has not offered the option.
    ASSERT_EQ(recorder.messages.size(), 1);
    // Only the prefix is checked; the text after the colon is not fixed here.
    EXPECT_TRUE(recorder.messages[0].startsWith(QStringLiteral("Cannot reach 127.0.0.1:%1: ").arg(server.port())))
        << recorder.messages[0].toStdString();
}

TEST_F(PlayerLink, AServerThatIsNotThereIsNamedWithItsHostAndPort)
{
    // A port where nothing is listening, so each connection attempt is refused.
    const quint16 port = FreeTcpPort();
    for (const char *scheme : {"rfc2217", "socket"}) {
        recorder.messages.clear();
        const QString url = QStringLiteral("%1://127.0.0.1:%2").arg(QLatin1String(scheme)).arg(port);
        EXPECT_EQ(RunOnPort(driver, url, {}, recorder.hooks()), LinkResult::OpenError);
        EXPECT_EQ(recorder.messages,
                  QStringList{QStringLiteral("Cannot reach 127.0.0.1:%1: connection refused").arg(port)});
        // A network failure is not reported as a missing device.
        EXPECT_FALSE(driver.portMissing());
    }
    recorder.messages.clear();
    // Without a port number the URL is refused before any connection attempt, and the message
    // quotes it back.
    EXPECT_EQ(RunOnPort(driver, QStringLiteral("socket://127.0.0.1"), {}, recorder.hooks()), LinkResult::OpenError);
    EXPECT_EQ(recorder.messages, QStringList{Tr(network_text::kBadAddress, kEnglish).arg(QStringLiteral("socket://127.0.0.1"))});
}

} // namespace
