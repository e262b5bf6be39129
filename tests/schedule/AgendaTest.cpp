/*
 * Tests of ComputeAgenda, which expands a program list over whole days into timed firings and
 * records when programs switch one another on or off. A parameterised table covers each timer mode
 * and the switching rules by comparing Lines output. Further tests check the change list, the
 * clamping of the window and the text helpers. They also cover windows with a start date: activity
 * is simulated from that date, so ActiveFlagsAt and a late window agree with one long run, while
 * AgendaStartAllowed and DefaultAgendaStart decide which starts apply.
 */
#include "AgendaFixture.h"

#include "schedule/AgendaTexts.h"

#include <gtest/gtest.h>

using namespace horalis;
using namespace horalis::test;

namespace {

// Action codes as the cases use them; the slot parameter is the number of the program acted on.
constexpr quint8 kActivate = 9;
constexpr quint8 kDeactivate = 10;
constexpr quint8 kGoTo = 8;

// One table row holds the programs, the first day and length of the window, and the expected Lines
// output in firing order. Its name also becomes the generated test name.
struct AgendaCase {
    const char *name;
    ProgramList programs;
    QDate from;
    int days;
    std::vector<std::string> expected;
};

std::string Hh(int hour) { return (hour < 10 ? "0" : "") + std::to_string(hour); }

void PrintTo(const AgendaCase &c, std::ostream *os) { *os << c.name; }

class AgendaTable : public ::testing::TestWithParam<AgendaCase> {};

TEST_P(AgendaTable, FiresAsTheScheduleStatesIt)
{
    const AgendaCase &c = GetParam();
    EXPECT_EQ(Lines(ComputeAgenda(c.programs, c.from, c.days)), c.expected);
}

const QDate kNewYearsEve(2026, 12, 30); // a Wednesday, two days before a month and year end

// Timer modes as the cases use them: 0 fires on its date, 1 daily, 2 weekly with WeekDay 1 a
// Monday and 7 a Sunday, and 3 every hour at its minute. Modes 4 and 200, an inactive program,
// OnOff 0 and number 0 never fire. The 4-day window from 30 December ends on 2 January, which
// drops the firings on 3 January and 29 December.
INSTANTIATE_TEST_SUITE_P(
    Modes, AgendaTable,
    ::testing::Values(
        AgendaCase{"DateAcrossYearEnd",
                   {Dated(1, QDate(2027, 1, 1), 8, 30), Dated(2, QDate(2027, 1, 3), 8, 30),
                    Dated(3, QDate(2026, 12, 29), 8, 30)},
                   kNewYearsEve, 4, {"2027-01-01 08:30 001"}},
        AgendaCase{"DailyAcrossMonthEnd", {Prog(1, 1, 23, 59)}, kNewYearsEve, 3,
                   {"2026-12-30 23:59 001", "2026-12-31 23:59 001", "2027-01-01 23:59 001"}},
        AgendaCase{"WeeklyAcrossWeekAndMonthEnd", {Weekly(1, 1, 7, 0), Weekly(2, 7, 0, 0)}, QDate(2026, 12, 27), 9,
                   {"2026-12-27 00:00 002", "2026-12-28 07:00 001", "2027-01-03 00:00 002", "2027-01-04 07:00 001"}},
        AgendaCase{"WeekDayOutOfRangeNeverFires", {Weekly(1, 0, 7, 0), Weekly(2, 8, 7, 0)}, QDate(2026, 12, 27), 9, {}},
        AgendaCase{"HourlyAcrossMidnight", {Prog(1, 3, 5, 58)}, kNewYearsEve.addDays(1), 2,
                   [] {
                       // Hourly fires at minute 58 of every hour on both days, 48 lines; the set
                       // hour 5 plays no part.
                       std::vector<std::string> l;
                       for (const char *day : {"2026-12-31", "2027-01-01"})
                           for (int h = 0; h < 24; ++h)
                               l.push_back(std::string(day) + " " + Hh(h) + ":58 001");
                       return l;
                   }()},
        AgendaCase{"LeapDay",
                   {Dated(1, QDate(2028, 2, 29), 12, 0), Prog(2, 1, 6, 0), Weekly(3, 2, 6, 0),
                    Dated(4, QDate(2027, 2, 28), 12, 0)},
                   QDate(2028, 2, 28), 3,
                   {"2028-02-28 06:00 002", "2028-02-29 06:00 002", "2028-02-29 06:00 003", "2028-02-29 12:00 001",
                    "2028-03-01 06:00 002"}},
        AgendaCase{"OneMinuteListedByAscendingNumber", {Prog(9, 1, 9, 0), Prog(2, 1, 9, 0), Prog(5, 3, 12, 0)},
                   kNewYearsEve, 1,
                   [] {
                       // Hourly 5 fires at the top of each hour, and at 09:00 the daily programs 2
                       // and 9 join it. The three are listed 002, 005, 009 whatever their order in
                       // the list.
                       std::vector<std::string> l;
                       for (int h = 0; h < 24; ++h) {
                           const std::string at = "2026-12-30 " + Hh(h) + ":00 ";
                           if (h == 9)
                               l.push_back(at + "002");
                           l.push_back(at + "005");
                           if (h == 9)
                               l.push_back(at + "009");
                       }
                       return l;
                   }()},
        AgendaCase{"NeverFires",
                   {Inactive(Prog(1, 1, 8, 0)),
                    [] { auto p = Prog(2, 1, 8, 0); p.OnOff = 0; return p; }(),
                    Prog(0, 1, 8, 0), Prog(3, 4, 8, 0), Prog(4, 200, 8, 0)},
                   kNewYearsEve, 7, {}},
        AgendaCase{"LastOfADuplicateNumberCounts",
                   {Prog(4, 1, 10, 0), Inactive(Prog(4, 1, 11, 0)), Prog(7, 1, 12, 0), Prog(7, 1, 13, 0)},
                   kNewYearsEve, 1, {"2026-12-30 13:00 007"}},
        AgendaCase{"ActivatedAt0800FiresFrom0801",
                   // 2 shares the activating minute, so it fires only from the next day;
                   // 3 fires one minute later the same day.
                   {Prog(1, 1, 8, 0, {{kActivate, 2}, {kActivate, 3}}), Inactive(Prog(2, 1, 8, 0)),
                    Inactive(Prog(3, 3, 8, 1))},
                   kNewYearsEve, 1,
                   [] {
                       // Program 1 fires at 08:00, and 3 fires at minute 01 of 08:00 through
                       // 23:00, 17 lines in all; 2 does not fire this day.
                       std::vector<std::string> l{"2026-12-30 08:00 001"};
                       for (int h = 8; h < 24; ++h)
                           l.push_back("2026-12-30 " + Hh(h) + ":01 003");
                       return l;
                   }()},
        AgendaCase{"DeactivatedInItsOwnMinuteStillFiresThen",
                   {Prog(9, 1, 9, 0, {{kDeactivate, 6}}), Prog(6, 1, 9, 0)}, kNewYearsEve, 2,
                   {"2026-12-30 09:00 006", "2026-12-30 09:00 009", "2026-12-31 09:00 009"}},
        AgendaCase{"SlotsApplyInOrderLastWins",
                   {Prog(1, 1, 7, 0, {{kActivate, 2}, {kDeactivate, 2}}), Prog(2, 1, 7, 30),
                    Prog(3, 1, 7, 0, {{kDeactivate, 4}, {kActivate, 4}}), Inactive(Prog(4, 1, 7, 30))},
                   kNewYearsEve, 1, {"2026-12-30 07:00 001", "2026-12-30 07:00 003", "2026-12-30 07:30 004"}},
        AgendaCase{"UnusedSlotsAndGoToAreNotFollowed",
                   {[] { auto p = Prog(1, 1, 7, 0, {{kGoTo, 2}, {kActivate, 3}}); p.ActionCount = 1; return p; }(),
                    Inactive(Prog(2, 1, 7, 1)), Inactive(Prog(3, 1, 7, 1))},
                   kNewYearsEve, 1, {"2026-12-30 07:00 001"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Agenda, RecordsOnlyRealChangesInsideTheWindow)
{
    const ProgramList programs{Prog(1, 1, 8, 0, {{kActivate, 2}, {kActivate, 3}}), Inactive(Prog(2, 1, 9, 0)),
                               Prog(3, 1, 9, 0), Prog(4, 1, 23, 59, {{kDeactivate, 3}}),
                               // a target no program carries is no change
                               Prog(5, 1, 8, 0, {{kActivate, 77}})};
    // Entries hold the minute counted from the window's first midnight, the program and its new
    // state. So 08:01 on day one is 8*60+1 = 481, and 4's switch at 23:59 lands at kMinutesPerDay.
    const Agenda agenda = ComputeAgenda(programs, kNewYearsEve, 1);
    // 2 switched on at 08:00 counts from 08:01; 3 was on already; 4's change would
    // fall on the minute after the window.
    EXPECT_EQ(agenda.changes, (QList<ActivityChange>{{8 * 60 + 1, 2, true}}));
    // changesActivity is true only for a program that has an entry in changes, so 3, which an
    // activation found already on, gives false.
    EXPECT_TRUE(agenda.changesActivity(2));
    EXPECT_FALSE(agenda.changesActivity(3));
    // The next day 4's change counts, and 1 switches 3 back on.
    EXPECT_EQ(ComputeAgenda(programs, kNewYearsEve, 2).changes,
              (QList<ActivityChange>{{8 * 60 + 1, 2, true}, {kMinutesPerDay, 3, false},
                                     {kMinutesPerDay + 8 * 60 + 1, 3, true}}));
}

TEST(Agenda, FiringKnowsTheRowThatCountsAndTheWindowIsClamped)
{
    const ProgramList programs{Prog(4, 1, 10, 0), Prog(4, 1, 11, 0)};
    // A window of zero days is raised to one and one of a thousand is lowered to kMaxAgendaDays.
    // An invalid start date yields no firings.
    const Agenda agenda = ComputeAgenda(programs, kNewYearsEve, 0);
    EXPECT_EQ(agenda.days, 1);
    ASSERT_EQ(agenda.firings.size(), 1);
    EXPECT_EQ(agenda.firings[0].row, 1);
    EXPECT_EQ(ComputeAgenda(programs, kNewYearsEve, 1000).days, kMaxAgendaDays);
    EXPECT_TRUE(ComputeAgenda(programs, QDate(), 7).firings.isEmpty());
}

TEST(Agenda, ActionsInWordsListTheUsedSlots)
{
    // Only the used slots are worded, one string each. Code 3 with parameter 1 reads as a Play
    // command, and an activation names its target in three digits, 12 as 012.
    const TimerProgram p = Prog(1, 1, 8, 0, {{3, 1}, {kActivate, 12}});
    EXPECT_EQ(ActionsInWords(p, kEnglish), (QStringList{QStringLiteral("Command : Play"), QStringLiteral("Activate Prog 012")}));
}

TEST(Agenda, PrintableTitlesHoldNoControlCharacter)
{
    // The explicit length 10 keeps the embedded NUL and the final z. The control bytes and 0x81
    // each become U+FFFD, while 0xE9 and 0x80 come out as the characters expected.
    EXPECT_EQ(PrintableTitle(QByteArray("a\x01\x1B[\x7F\x81\xE9\x80\0z", 10)),
              QString::fromUtf8("a\uFFFD\uFFFD[\uFFFD\uFFFD\u00E9\u20AC\uFFFDz"));
}

TEST(AgendaTexts, IsComplete) { EXPECT_TRUE(IsComplete(agenda_text::kAll)); }


// A school week: 07:30 "caretaker in" switches the hourly chime on, 17:30
// "caretaker out" switches it off; the chime is saved active, as the user left it.
ProgramList Chime()
{
    return {Prog(1, 1, 7, 30, {{kActivate, 3}}), Prog(2, 1, 17, 30, {{kDeactivate, 3}}), Prog(3, 3, 0, 0)};
}

// Keeps lines on or after a date. The fixed-width yyyy-MM-dd prefix makes string order follow time
// order, so "2026-12-21" selects that day onward.
std::vector<std::string> Slice(const std::vector<std::string> &lines, const std::string &from)
{
    std::vector<std::string> out;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(out), [&](const std::string &l) { return l >= from; });
    return out;
}

TEST(AgendaFromAStart, TheThirdWeekIsTheSameWhereverTheWindowStarts)
{
    const QDate monday(2026, 12, 7);
    const QDate third = monday.addDays(14);
    // The fourth argument is the start from which switching is simulated. The 21-day run and the
    // third week alone both start from monday, so their firings must match line for line.
    const auto whole = Lines(ComputeAgenda(Chime(), monday, 21, monday));
    const auto thirdWeek = Lines(ComputeAgenda(Chime(), third, 7, monday));
    EXPECT_EQ(Slice(whole, "2026-12-21"), thirdWeek);
    // 07:30, the chime 08:00 to 17:00, 17:30: twelve firings a day, none at night.
    EXPECT_EQ(thirdWeek.size(), 7u * 12u);
    EXPECT_EQ(thirdWeek.front(), "2026-12-21 07:30 001");
    // Loaded at the window's first minute, the chime rings from 00:00 the first night.
    const auto loadedThen = Lines(ComputeAgenda(Chime(), third, 7));
    EXPECT_EQ(loadedThen.front(), "2026-12-21 00:00 003");
    // Without a start date, the chime saved as active adds eight firings, 00:00 to 07:00 of the
    // first day, before 17:30 switches it off.
    EXPECT_EQ(loadedThen.size(), 7u * 12u + 8u);
    EXPECT_EQ(ComputeAgenda(Chime(), third, 7, monday).since, monday);
}

TEST(AgendaFromAStart, FlagsAtAMinuteFollowTheSwitchesYearsLater)
{
    const QDate monday(2026, 12, 7);
    struct Case {
        QDateTime at;
        bool chime;
    };
    // The chime is on from the start until 17:30 and off from 17:31. It comes back on at 07:31 the
    // next day, since an activation counts from the minute after. Nine years on it is still on at
    // noon, and the day before the start it shows its saved state.
    const Case chime[] = {{QDateTime(monday, QTime(0, 0)), true},        {QDateTime(monday, QTime(7, 30)), true},
                          {QDateTime(monday, QTime(17, 31)), false},      {QDateTime(monday.addDays(1), QTime(7, 30)), false},
                          {QDateTime(monday.addDays(1), QTime(7, 31)), true}, {QDateTime(monday.addDays(1), QTime(17, 31)), false},
                          {QDateTime(monday.addYears(9), QTime(12, 0)), true}, {QDateTime(monday.addDays(-1), QTime(12, 0)), true}};
    for (const Case &c : chime)
        EXPECT_EQ(ActiveFlagsAt(Chime(), monday, c.at)[3], c.chime) << c.at.toString().toStdString();

    // A flip-flop two weeks long: on Mondays at 06:00, 1 hands over to 2 and 2
    // back to 1, until a dated program stops both, four years on.
    const QDate stop(2030, 12, 4);
    const ProgramList flipFlop{Weekly(1, 1, 6, 0), Inactive(Weekly(2, 1, 6, 0)),
                               [&] { auto p = Dated(3, stop, 9, 0); p.ActionCount = 2;
                                     p.ActionCode = {kDeactivate, kDeactivate, 1, 1, 1, 1};
                                     p.ActionParam = {1, 2, 0, 0, 0, 0}; return p; }()};
    ProgramList withSwitches = flipFlop;
    // Each Monday at 06:00, program 1 switches itself off and 2 on, and 2 does the reverse. The
    // program switched on shares that minute, so it waits a week: week 0 ends with 2 on and 1 off.
    withSwitches[0].ActionCount = 2;
    withSwitches[0].ActionCode = {kDeactivate, kActivate, 1, 1, 1, 1};
    withSwitches[0].ActionParam = {1, 2, 0, 0, 0, 0};
    withSwitches[1].ActionCount = 2;
    withSwitches[1].ActionCode = {kDeactivate, kActivate, 1, 1, 1, 1};
    withSwitches[1].ActionParam = {2, 1, 0, 0, 0, 0};
    // Weeks 157 and 158 fall about three years on, still before stop. Week 209 falls after it,
    // when both programs stay off and the week has no firing.
    for (const int week : {0, 1, 2, 157, 158, 209}) {
        const QDate day = monday.addDays(7 * week);
        const auto flags = ActiveFlagsAt(withSwitches, monday, QDateTime(day, QTime(12, 0)));
        const bool beforeStop = day < stop;
        EXPECT_EQ(flags[1], beforeStop && week % 2 == 1) << week;
        EXPECT_EQ(flags[2], beforeStop && week % 2 == 0) << week;
        const auto week1 = Lines(ComputeAgenda(withSwitches, day, 7, monday));
        // Each line starts with 17 characters of date and time, so substr(17) leaves the number of
        // the week's first firing.
        const std::string expected = beforeStop ? (week % 2 == 0 ? "001" : "002") : "";
        EXPECT_EQ(week1.empty() ? "" : week1.front().substr(17), expected) << week;
    }
}

// Skipping ahead must land where simulating every day lands: a busy project of
// every mode, with programs switching one another and dated switches on the
// way, simulated over a year, against its last weeks computed on their own.
TEST(AgendaFromAStart, SkippingAheadAgreesWithTheWholeYear)
{
    ProgramList programs;
    // Program n gets mode n%4 and time (n*5)%24:(n*7)%60. Its second slot activates 1+(n*37)%255
    // when n is a multiple of 3 and deactivates it otherwise. For n=3 that is hourly at 15:21,
    // activating 112, with WeekDay 4 and date 4 April 2027; every n with n%4 == 1 starts inactive.
    for (int n = 1; n <= 255; ++n) {
        TimerProgram p = Prog(n, n % 4, (n * 5) % 24, (n * 7) % 60,
                              {{3, 1}, {quint8(n % 3 == 0 ? kActivate : kDeactivate), quint8(1 + (n * 37) % 255)}});
        p.WeekDay = quint8(1 + n % 7);
        p.SetDate(EncodeDate(2027, 1 + n % 12, 1 + n % 28));
        p.Active = n % 4 == 1 ? 0 : 1;
        programs.append(p);
    }
    const QDate since(2027, 1, 1);
    const Agenda year = ComputeAgenda(programs, since, 366, since);
    ASSERT_GT(year.firings.size(), 10000);
    for (const int day : {100, 300, 359}) {
        const QList<Firing> week = ComputeAgenda(programs, since.addDays(day), 7, since).firings;
        EXPECT_GT(week.size(), 100);
        QList<Firing> expected;
        // The year's firings in the 7 days from day are shifted to count minutes from that day,
        // where the short run starts.
        for (Firing f : year.firings)
            if (f.day() >= day && f.day() < day + 7) {
                f.minute -= day * kMinutesPerDay;
                expected.append(f);
            }
        EXPECT_EQ(week, expected) << day;
    }
}

TEST(AgendaFromAStart, RefusesAStartAfterTheWindowOrTenYearsBeforeItsEnd)
{
    const QDate from(2027, 1, 4);
    struct Case {
        QDate since;
        int days;
        bool allowed;
    };
    // The window from 4 January 2027 over 7 days ends on 10 January. So 10 January 2017, ten years
    // before that end, is refused, while 11 January is allowed. Over 6 days the end is 9 January,
    // which allows 10 January 2017. A start after the window's first day and an invalid date are
    // refused.
    const Case cases[] = {{from, 7, true},
                          {from.addDays(1), 7, false},
                          {QDate(2017, 1, 11), 7, true},
                          {QDate(2017, 1, 10), 7, false},
                          {QDate(2017, 1, 10), 6, true},
                          {QDate(), 7, false}};
    for (const Case &c : cases) {
        EXPECT_EQ(AgendaStartAllowed(c.since, from, c.days), c.allowed) << c.since.toString().toStdString();
        const Agenda agenda = ComputeAgenda({Prog(1, 3, 0, 0)}, from, c.days, c.since);
        EXPECT_EQ(agenda.refused, !c.allowed);
        // An hourly program yields 24 firings a day when the start is allowed, and none when the
        // agenda is refused.
        EXPECT_EQ(agenda.firings.size(), c.allowed ? 24 * c.days : 0);
    }
}

TEST(AgendaFromAStart, ViewsStartTodayOrAtAnEarlierWindow)
{
    // With the clock fixed at 13 December 2026, 15:00, a later window's view starts today and an
    // earlier window's view at its own first day.
    ScopedClock clock(EncodeDate(2026, 12, 13) + EncodeTime(15, 0, 0, 0));
    EXPECT_EQ(DefaultAgendaStart(QDate(2026, 12, 28)), QDate(2026, 12, 13));
    EXPECT_EQ(DefaultAgendaStart(QDate(2026, 12, 7)), QDate(2026, 12, 7));
}

} // namespace
