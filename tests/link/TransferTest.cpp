// Transfers against the simulated player over a real pseudo-terminal.

#include "LinkFixture.h"

#include <QFile>
#include <QTemporaryDir>

using namespace horalis;
using namespace horalis::testing;

namespace {

// The block of a free slot made at the fixed moment (7 December 2026, 09:30).
QByteArray freeSlot(int n)
{
    QByteArray b = hex("00 00 81 00 11 11 11 00 00 00 00 00 00 1C 07 1A 09 1E FF FF FF FF FF FF");
    b[1] = char(n);
    return b;
}

TimerProgram weeklyProgram(quint8 number)
{
    TimerProgram p;
    p.Number = number;
    p.Active = 1;
    p.OnOff = 0;
    p.Priority = 1;
    p.TimerMode = 2;
    p.ActionCount = 3;
    p.ActionCode = {3, 1, 2, 1, 1, 1};
    p.ActionParam = {10, 0, 5, 0, 0, 0};
    p.WeekDay = 5;
    p.Date = EncodeDate(2026, 12, 7);
    p.Time = EncodeTime(14, 5, 33, 0);
    return p;
}

QList<int> numbers(const ProgramList &programs, qsizetype from = 0)
{
    QList<int> out;
    for (qsizetype i = from; i < programs.size(); ++i)
        out << programs[i].Number;
    return out;
}

} // namespace

TEST_F(PlayerLink, TransmitSendsEveryslotThenTheNameThenTheEnd)
{
    TimerProgram loser; // same number as a later program: the later one goes
    loser.Number = 3;
    loser.ActionParam[0] = 99;
    TimerProgram three; // a new program made at the fixed moment
    three.Number = 3;
    const ProgramList programs{weeklyProgram(1), loser, three};

    ASSERT_EQ(transmit(programs, QByteArrayLiteral("Hall")), LinkResult::Ok);

    QByteArray expected;
    for (int n = 1; n <= kSlotCount; ++n) {
        expected += char(kCmdTransmitProgram);
        if (n == 1)
            expected += hex("00 01 23 12 31 21 11 0A 00 05 00 00 00 5C 07 1A 0E 05 FF FF FF FF FF FF");
        else if (n == 3)
            expected += hex("00 03 31 10 31 11 11 01 00 00 00 00 00 1C 07 1A 09 1E FF FF FF FF FF FF");
        else
            expected += freeSlot(n);
    }
    const QByteArray name = QByteArrayLiteral("Hall") + QByteArray(60, '\0');
    for (int k = 0; k < 64; ++k)
        expected += char(kCmdEepromWrite) + QByteArray(1, char(0x60)) + char(0x10 + k) + name[k];
    expected += char(kCmdEndTransfer);
    EXPECT_EQ(sim.received(), expected);

    EXPECT_EQ(sim.eeprom(0x6010, 64), name);
    EXPECT_EQ(sim.endTransfers(), 1);
    EXPECT_EQ(recorder.starts, 1);
    EXPECT_EQ(recorder.advanced.size(), 255u);
    EXPECT_EQ(recorder.lastAdvance(), 255);
    EXPECT_EQ(recorder.finalizations, 1);
    EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(driver.isOpen());
}

TEST_F(PlayerLink, TransmitCutsTheNameAtSixtyFourBytes)
{
    const Text name = QByteArray(70, 'x').replace(0, 1, "\xE9"); // a Windows-1252 e acute first
    ASSERT_EQ(transmit({}, name), LinkResult::Ok);
    EXPECT_EQ(sim.eeprom(0x6010, 65), name.left(64) + '\0');
}

TEST_F(PlayerLink, ReceiveAppendsThePlayersProgramsInNumberOrder)
{
    sim.setProgram(weeklyProgram(200));
    sim.setProgram(weeklyProgram(5));
    TimerProgram two;
    two.Number = 2;
    two.TimerMode = 3;
    sim.setProgram(two);
    TimerProgram existing;
    existing.Number = 9;
    existing.Title = "kept";
    ProgramList programs{existing};

    ASSERT_EQ(receive(programs), LinkResult::Ok);

    EXPECT_EQ(numbers(programs), (QList<int>{9, 2, 5, 200}));
    EXPECT_EQ(programs[0].Title, QByteArray("kept"));
    for (qsizetype i = 1; i < programs.size(); ++i) {
        BlockBytes frames;
        ProgramToBlock(programs[i], frames, false);
        EXPECT_EQ(PackBlockBytes(frames), sim.block(programs[i].Number)) << "program " << programs[i].Number;
        // The block carries no title, colour or commentary: those of a new program.
        EXPECT_EQ(programs[i].Title, QByteArray("..."));
        EXPECT_EQ(programs[i].Color, 0x0080FFu);
    }

    QByteArray expected;
    for (int n = 1; n <= kSlotCount; ++n)
        expected += char(kCmdReceiveProgram) + QByteArray(1, char(n));
    expected += char(kCmdEndTransfer);
    EXPECT_EQ(sim.received(), expected);
    EXPECT_EQ(recorder.lastAdvance(), 255);
    EXPECT_EQ(recorder.finalizations, 1);
    EXPECT_TRUE(recorder.messages.isEmpty());
}

TEST_F(PlayerLink, PortOpeningFailuresAreReportedAndTouchNothing)
{
    // Opens, but is no serial line: a plain file of the test's own rather
    // than a device of the system.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plainFile = dir.filePath(QStringLiteral("not-a-line"));
    {
        QFile f(plainFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Case {
        QString port;
        LinkResult expected;
        QString message;
    } cases[] = {
        {QStringLiteral("NONE"), LinkResult::OpenError, LinkMessage(LinkResult::OpenError, kEnglish)},
        // Not "Opening Error": nothing is wrong with a line that is not there.
        {QStringLiteral("/dev/no-such-port"), LinkResult::OpenError,
         QStringLiteral("The port /dev/no-such-port does not exist")},
        {QStringLiteral("no-such-port"), LinkResult::OpenError, QStringLiteral("The port no-such-port does not exist")},
        {plainFile, LinkResult::ParamsError, LinkMessage(LinkResult::ParamsError, kEnglish)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.port.toStdString());
        Recorder r;
        bool ran = false;
        EXPECT_EQ(RunOnPort(driver, c.port, [&] { ran = true; return LinkResult::Ok; }, r.hooks()), c.expected);
        EXPECT_FALSE(ran);
        EXPECT_EQ(r.messages, QStringList{c.message});
        EXPECT_FALSE(driver.isOpen());
    }
    // The message in the user's language.
    Recorder french;
    TransferHooks hooks = french.hooks();
    hooks.language = kFrench;
    RunOnPort(driver, QStringLiteral("/dev/ttyUSB77"), {}, hooks);
    EXPECT_EQ(french.messages, QStringList{QString::fromUtf8("Le port /dev/ttyUSB77 n'existe pas")});

    // One port, one user: a second driver cannot take the line from the first.
    ASSERT_EQ(driver.OpenPort(sim.portPath()), LinkResult::Ok);
    SerialDriver other;
    EXPECT_EQ(other.OpenPort(sim.portPath()), LinkResult::OpenError);
    EXPECT_EQ(driver.ClosePort(), LinkResult::Ok);
    EXPECT_EQ(driver.ClosePort(), LinkResult::CloseError);
    EXPECT_EQ(other.OpenPort(sim.portPath()), LinkResult::Ok);
    EXPECT_TRUE(sim.received().isEmpty());
}

TEST_F(PlayerLink, FaultsOfThePlayerGiveTheirCodeAndMessage)
{
    enum class Op { Transmit, Receive, EndOnly };
    const QString notReady = QStringLiteral("Transmission Error : MP3 player not ready");
    const QString readError = QStringLiteral("Reading Error on COM port");
    QByteArray impossible = hex("00 14 31 10 31 11 11 01 00 00 00 00 00 1D 07 1A 09 1E FF FF FF FF FF FF"); // month 13
    struct Case {
        const char *name;
        PlayerSimulator::Faults faults;
        Op op;
        int programsBefore; // already in the project
        LinkResult expected;
        QStringList messages;
        int lastAdvance;
        QList<int> received; // numbers added by a receive
        int endTransfers;
    } cases[] = {
        {"silent from program 17, transmit", {.silentFromProgram = 17}, Op::Transmit, 0, LinkResult::NotReady,
         {notReady}, 17, {}, 0},
        {"silent from program 17, receive", {.silentFromProgram = 17}, Op::Receive, 0, LinkResult::NotReady,
         {notReady}, 17, {3}, 0},
        // The result names the failure the message shows.
        {"silent at the project name", {.silentFromProgram = 256}, Op::Transmit, 0, LinkResult::EepromWriteError,
         {QStringLiteral("Writing in EEPROM Error")}, 255, {}, 0},
        {"noise before each acknowledgement, transmit", {.noiseBeforeAck = hex("00 00 FE")}, Op::Transmit, 0,
         LinkResult::Ok, {}, 255, {}, 1},
        {"noise before each acknowledgement, receive", {.noiseBeforeAck = hex("00 00 FE")}, Op::Receive, 0,
         LinkResult::Ok, {}, 255, {3, 20}, 1},
        {"wrong closing acknowledgement", {.wrongClosingAck = true}, Op::Receive, 0, LinkResult::Ok, {}, 255,
         {3, 20}, 1},
        {"short block", {.shortBlockAt = 20}, Op::Receive, 0, LinkResult::ReadError, {readError}, 20, {3}, 0},
        {"line closed, transmit", {.hangUpAtProgram = 5}, Op::Transmit, 0, LinkResult::ReadError, {readError}, 5,
         {}, 0},
        {"line closed, receive", {.hangUpAtProgram = 5}, Op::Receive, 0, LinkResult::ReadError, {readError}, 5, {3},
         0},
        {"a single acknowledgement of the end", {.singleEndAck = true}, Op::EndOnly, 0, LinkResult::NotReady, {}, 0,
         {}, 1},
        {"impossible date in a block", {}, Op::Receive, 0, LinkResult::ReadError,
         {QStringLiteral("program 40: impossible date (day 7, month 13, year 2026)")}, 40, {3, 20}, 1},
        {"project full", {}, Op::Receive, 254, LinkResult::ReadError,
         {QStringLiteral("You cannot create more than 255 programs!")}, 20, {3}, 1},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PlayerSimulator player;
        QString error;
        ASSERT_TRUE(player.start(&error)) << error.toStdString();
        player.setFaults(c.faults);
        TimerProgram p;
        p.Number = 3;
        player.setProgram(p);
        p.Number = 20;
        player.setProgram(p);
        impossible[1] = char(40);
        if (QByteArray(c.name).startsWith("impossible"))
            player.setBlock(40, impossible);

        Recorder r;
        ProgramList programs;
        for (int i = 0; i < c.programsBefore; ++i)
            AppendNewProgram(programs);
        LinkResult code = LinkResult::Ok;
        switch (c.op) {
        case Op::Transmit:
            code = RunOnPort(driver, player.portPath(),
                             [&] { return TransmitPrograms(driver, programs, "name", r.hooks()); }, r.hooks());
            break;
        case Op::Receive:
            code = RunOnPort(driver, player.portPath(),
                             [&] { return ReceivePrograms(driver, AppendTo(programs), r.hooks()); }, r.hooks());
            break;
        case Op::EndOnly:
            code = RunOnPort(driver, player.portPath(), [&] { return driver.EndTransfer(); }, r.hooks());
            break;
        }
        EXPECT_EQ(code, c.expected);
        EXPECT_EQ(r.messages, c.messages);
        EXPECT_EQ(r.lastAdvance(), c.lastAdvance);
        EXPECT_EQ(numbers(programs, c.programsBefore), c.received);
        EXPECT_EQ(player.endTransfers(), c.endTransfers);
        EXPECT_FALSE(driver.isOpen());
    }
}
