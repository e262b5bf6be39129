// The read-back after a transmit, against the simulated player.

#include "LinkFixture.h"
#include "link/LinkTexts.h"
#include "link/QtSerialLine.h"
#include "link/Verify.h"

using namespace horalis;
using namespace horalis::testing;

namespace {

ProgramList someProgramsUpTo(int last)
{
    ProgramList programs;
    for (int n = 1; n <= last; n += 3) {
        TimerProgram p;
        p.Number = quint8(n);
        p.ActionParam[0] = quint8(n);
        p.SetHour(n % 24);
        programs.append(p);
    }
    return programs;
}

class Verify : public PlayerLink {
protected:
    LinkResult transmitAndVerify(const ProgramList &programs, VerifyReport &report)
    {
        return RunOnPort(
            driver, sim.portPath(),
            [&] {
                return TransmitAndVerify(driver, programs, QByteArrayLiteral("Hall"), true, report, recorder.hooks(),
                                         readBack.hooks());
            },
            recorder.hooks());
    }
    Recorder readBack;
};

} // namespace

TEST_F(Verify, CleanTransmitIsVerified)
{
    const ProgramList programs = someProgramsUpTo(100); // 1, 4, ... 100
    VerifyReport report;
    ASSERT_EQ(transmitAndVerify(programs, report), LinkResult::Ok);
    EXPECT_TRUE(report.verified());
    EXPECT_EQ(report.programsSent, 34);
    EXPECT_EQ(readBack.starts, 1);
    EXPECT_EQ(readBack.lastAdvance(), kSlotCount);
    EXPECT_TRUE(recorder.messages.isEmpty() && readBack.messages.isEmpty()) << readBack.messages.join(u'|').toStdString();
    // The read-back is a transfer of its own, closed with an end of transfer.
    EXPECT_EQ(sim.endTransfers(), 2);
    EXPECT_EQ(linktext::VerifiedStatus(report, kEnglish), QStringLiteral("34 programs transmitted and verified"));
}

TEST_F(Verify, ABlockStoredAlteredIsReportedAlone)
{
    PlayerSimulator::Faults faults;
    faults.corruptProgram = 13;
    sim.setFaults(faults);
    VerifyReport report;
    ASSERT_EQ(transmitAndVerify(someProgramsUpTo(255), report), LinkResult::Ok);
    EXPECT_FALSE(report.verified());
    ASSERT_EQ(report.mismatches.size(), 1u);
    const BlockMismatch &m = report.mismatches.front();
    EXPECT_EQ(m.number, 13);
    EXPECT_EQ(m.kind, BlockMismatch::Kind::Differs);
    EXPECT_EQ(m.bytes, std::vector<int>{7});
    EXPECT_EQ(m.fields, std::vector<BlockField>{BlockField::ActionParams});
    EXPECT_EQ(linktext::MismatchWarning(report, kEnglish),
              (QStringList{QStringLiteral("The player does not hold what was transmitted:"),
                           QStringLiteral("Program 13: differs (action parameters)")}));
    EXPECT_EQ(linktext::DescribeMismatch(m, kGerman), QStringLiteral("Programm 13: weicht ab (Aktionsparameter)"));
}

TEST_F(Verify, AReadBackThatFailsIsNotAVerification)
{
    PlayerSimulator::Faults faults;
    faults.shortBlockAt = 40; // only blocks the player sends are cut: the transmit itself goes through
    sim.setFaults(faults);
    VerifyReport report;
    EXPECT_EQ(transmitAndVerify(someProgramsUpTo(10), report), LinkResult::ReadError);
    EXPECT_FALSE(report.verified());
    EXPECT_TRUE(report.mismatches.empty());
    EXPECT_EQ(readBack.lastAdvance(), 40);
    EXPECT_EQ(readBack.messages, QStringList{LinkMessage(LinkResult::ReadError, kEnglish)});
    EXPECT_EQ(linktext::MismatchWarning(report, kEnglish).first(),
              QStringLiteral("The programs could not be read back for verification"));
}

TEST_F(Verify, AValueItsBlockCannotCarryIsNeverVerified)
{
    // The player stores faithfully what it receives; what it receives is not what was meant.
    ProgramList programs = someProgramsUpTo(16); // 1, 4, 7, 10, 13, 16
    programs[0].ActionCount = 128;               // packed, it reads as the free-slot mark
    programs[1].WeekDay = 17;                    // packed, it reads as Monday
    programs[2].ActionCode[2] = 19;              // packed, it reads as Play
    programs[3].SetYear(2100);                   // two digits: 2000
    VerifyReport report;
    ASSERT_EQ(transmitAndVerify(programs, report), LinkResult::Ok);
    EXPECT_FALSE(report.verified());
    using Kind = BlockMismatch::Kind;
    const struct {
        int number;
        Kind kind;
        std::vector<BlockField> fields;
    } expected[] = {
        {1, Kind::Missing, {}},
        {4, Kind::Differs, {BlockField::Date}},
        {7, Kind::Differs, {BlockField::ActionCodes}},
        {10, Kind::Differs, {BlockField::Date}},
    };
    ASSERT_EQ(report.mismatches.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].number);
        EXPECT_EQ(report.mismatches[i].number, expected[i].number);
        EXPECT_EQ(report.mismatches[i].kind, expected[i].kind);
        EXPECT_EQ(report.mismatches[i].fields, expected[i].fields);
        // The bytes themselves came back as they were sent.
        EXPECT_TRUE(report.mismatches[i].bytes.empty());
    }
}

TEST(VerifyCompare, MissingExtraAndDifferingBlocks)
{
    ScopedClock clock(EncodeDate(2026, 12, 7) + EncodeTime(9, 30, 0, 0));
    const ProgramList sentPrograms = someProgramsUpTo(10); // 1, 4, 7, 10
    const QByteArray sent = SentSchedule(sentPrograms);
    ASSERT_EQ(sent.size(), kScheduleBytes);

    QByteArray read;
    {
        // Free slots made at another moment still match free slots.
        ScopedClock later(EncodeDate(2027, 1, 2) + EncodeTime(18, 0, 0, 0));
        ProgramList onPlayer = sentPrograms;
        onPlayer.removeAt(1);             // 4 is missing
        onPlayer[1].SetMinute(59);        // 7 differs in its time
        onPlayer[2].ActionValue[5] = 3;   // 10 differs in its last action value...
        onPlayer[2].WeekDay = 2;          // ...and in its date byte
        TimerProgram extra;
        extra.Number = 200;               // 200 was sent free
        onPlayer.append(extra);
        read = SentSchedule(onPlayer);
    }
    const VerifyReport report = CompareSchedules(sent, read);
    EXPECT_EQ(report.programsSent, 4);
    ASSERT_EQ(report.mismatches.size(), 4u);
    using Kind = BlockMismatch::Kind;
    const struct {
        int number;
        Kind kind;
        std::vector<BlockField> fields;
    } expected[] = {
        {4, Kind::Missing, {}},
        {7, Kind::Differs, {BlockField::Time}},
        {10, Kind::Differs, {BlockField::Date, BlockField::ActionValues}},
        {200, Kind::Extra, {}},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].number);
        EXPECT_EQ(report.mismatches[i].number, expected[i].number);
        EXPECT_EQ(report.mismatches[i].kind, expected[i].kind);
        EXPECT_EQ(report.mismatches[i].fields, expected[i].fields);
    }
    EXPECT_EQ(report.mismatches[2].bytes, (std::vector<int>{13, 23}));
    EXPECT_EQ(linktext::DescribeMismatch(report.mismatches[0], kFrench), QString::fromUtf8("Programme 4 : absent du lecteur"));
    EXPECT_EQ(linktext::DescribeMismatch(report.mismatches[3], kEnglish),
              QStringLiteral("Program 200: on the player but not transmitted"));

    // A read-back cut short: the slots not answered are missing where a program was sent.
    const VerifyReport cut = CompareSchedules(sent, sent.left(5 * kBlockSize));
    ASSERT_EQ(cut.mismatches.size(), 2u);
    EXPECT_EQ(cut.mismatches[0].number, 7);
    EXPECT_EQ(cut.mismatches[1].number, 10);
}

TEST(LinkTexts, EveryEntryInFourLanguages)
{
    EXPECT_TRUE(IsComplete(linktext::kAll));
    EXPECT_TRUE(IsComplete(linktext::kFieldNames));
}

TEST_F(PlayerLink, APseudoTerminalRefusesLowLatencyAndStillWorks)
{
    EXPECT_FALSE(QtSerialLine::RequestLowLatency(-1));
    ASSERT_EQ(driver.OpenPort(sim.portPath()), LinkResult::Ok);
    EXPECT_FALSE(driver.lowLatency());
    ProgramList programs;
    EXPECT_EQ(ReceivePrograms(driver, AppendTo(programs), recorder.hooks()), LinkResult::Ok);
    EXPECT_EQ(driver.ClosePort(), LinkResult::Ok);
}
