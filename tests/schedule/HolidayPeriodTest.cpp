// Holiday periods: the programs the plan creates, what the agenda then says
// (silence within, the normal schedule after), and the refusals that create nothing.

#include "schedule/AgendaFixture.h"
#include "schedule/HolidayPeriod.h"
#include "schedule/HolidayTexts.h"

#include <bitset>
#include <gtest/gtest.h>

using namespace horalis;

namespace {

// Builds a program whose date (24 December 2026) and weekday matter only for the modes that read
// them; by the uses below, mode 0 fires on its date, 1 daily, 2 weekly and 3 hourly.
TimerProgram prog(quint8 number, quint8 mode, int hour, int minute, quint8 active = 1)
{
    TimerProgram p;
    p.Number = number;
    p.TimerMode = mode;
    p.Active = active;
    p.SetDate(EncodeDate(2026, 12, 24));
    p.WeekDay = 1; // Monday
    p.SetHour(hour);
    p.SetMinute(minute);
    return p;
}

// A school's bells: daily, weekly and hourly programs with gaps in the
// numbering, an inactive one, and a dated one outside the period.
ProgramList school()
{
    ProgramList list;
    // Numbers 6, 8 and 11 stay free, so the plan must fill gaps; hours are 8 + n % 8, such as 9:00
    // for program 1 and 10:00 for program 10.
    for (quint8 n : {1, 2, 3, 4, 5, 7, 9, 10})
        list.append(prog(n, 1, 8 + n % 8, 0));                    // daily
    list.append(prog(12, 2, 10, 15));                             // Mondays
    list.append(prog(13, 3, 0, 30));                              // every hour at :30
    list.append(prog(14, 1, 9, 0, 0));                            // inactive
    TimerProgram dated = prog(15, 0, 7, 0);
    // Moved past kLast, so this dated program never fires within the period and is not silenced.
    dated.SetDate(EncodeDate(2027, 2, 1));                        // after the period
    list.append(dated);
    // Keeps the 24 December date from prog, within the period, so this dated program does fire
    // there.
    list.append(prog(16, 0, 11, 0));                              // 24/12/2026, within
    return list;
}

const QDate kFirst(2026, 12, 20);
const QDate kLast(2027, 1, 4);
const QDate kToday(2026, 12, 1);
// Action codes as the switch programs use them: 9 activates its target and 10 deactivates it, as
// the expected codes below show.
constexpr quint8 kOn = 9;
constexpr quint8 kOff = 10;

} // namespace

// Every holiday text must exist in every language.
TEST(HolidayTexts, IsComplete) { EXPECT_TRUE(IsComplete(holiday_text::kAll)); }

TEST(HolidayPeriod, TwoWeeksCreateTheSwitchProgramsWithTheLowestFreeNumbers)
{
    const ProgramList list = school();
    // Inactive program 14 and dated program 15, which fires only in February, are left out: 11
    // programs fire within.
    const QList<quint8> firing = ProgramsFiringWithin(list, kFirst, kLast, kToday);
    EXPECT_EQ(firing, (QList<quint8>{1, 2, 3, 4, 5, 7, 9, 10, 12, 13, 16}));

    const HolidayPeriod period{kFirst, kLast, QTime(0, 0), firing, PaletteColor(5)};
    const HolidayPlan plan = PlanHolidayPeriod(list, period, kToday, kEnglish);
    ASSERT_EQ(plan.problem, HolidayProblem::None);
    // Eleven targets need two programs each way, six in the first and five in the second.
    ASSERT_EQ(plan.offPrograms, 2);
    ASSERT_EQ(plan.onPrograms, 2);
    ASSERT_EQ(plan.programs.size(), 4);
    // Nothing switches them: all come back.
    EXPECT_EQ(plan.restored, firing);

    struct Expected {
        quint8 number;
        QDate day;
        quint8 code;
        QList<quint8> targets;
        QByteArray title;
    };
    // A switch counts from the next minute: 23:59 the day before the first day and the day after the last.
    const QDate off = kFirst.addDays(-1);
    // Numbers 6, 8, 11 and 17 are the lowest ones free in school(). The off programs fire on 19
    // December at 23:59 and the on programs on 4 January at 23:59, so they take effect from 00:00
    // on 20 December and on 5 January.
    const Expected expected[] = {
        {6, off, 10, {1, 2, 3, 4, 5, 7}, "Holidays 20/12\x96" "04/01: off 1/2"},
        {8, off, 10, {9, 10, 12, 13, 16}, "Holidays 20/12\x96" "04/01: off 2/2"},
        {11, kLast, 9, {1, 2, 3, 4, 5, 7}, "Holidays 20/12\x96" "04/01: on 1/2"},
        {17, kLast, 9, {9, 10, 12, 13, 16}, "Holidays 20/12\x96" "04/01: on 2/2"},
    };
    for (int i = 0; i < 4; ++i) {
        const TimerProgram &p = plan.programs[i];
        const Expected &e = expected[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(p.Number, e.number);
        EXPECT_EQ(p.TimerMode, 0);
        EXPECT_EQ(QDate(p.GetYear(), p.GetMonth(), p.GetDay()), e.day);
        EXPECT_EQ(p.WeekDay, e.day.dayOfWeek());
        EXPECT_EQ(p.GetHour(), 23);
        EXPECT_EQ(p.GetMinute(), 59);
        EXPECT_EQ(p.Active, 1);
        EXPECT_EQ(p.OnOff, 1);
        EXPECT_EQ(p.ActionCount, e.targets.size());
        // Unused action slots keep code 1 and parameter 0; every slot, used or not, has the value
        // 255.
        for (int k = 0; k < kActionSlots; ++k) {
            const bool used = k < e.targets.size();
            EXPECT_EQ(p.ActionCode[std::size_t(k)], used ? e.code : 1) << k;
            EXPECT_EQ(p.ActionParam[std::size_t(k)], used ? e.targets[k] : 0) << k;
            EXPECT_EQ(p.ActionValue[std::size_t(k)], 255) << k;
        }
        EXPECT_EQ(p.Title, e.title);
        EXPECT_EQ(p.Color, PaletteColor(5));
        // The commentary gives the full dates, while the title abbreviates them.
        EXPECT_EQ(p.Commentary, TextLines{"Holiday period from 20/12/2026 to 04/01/2027"});
    }
    // The summary names the day the switch takes effect, 5 January, not the day its program fires.
    EXPECT_EQ(HolidaySummary(plan, period, kEnglish),
              QStringLiteral("2 programs on 20/12/2026 deactivate 11 programs; 2 programs on 05/01/2027 "
                             "activate them again."));
}

TEST(HolidayPeriod, TooFewFreeNumbersCreatesNothing)
{
    struct Case {
        const char *name;
        // With `twice`, every number appears two times, so the list fills up while numbers stay
        // free.
        int programs;        // numbered 1..n, or twice over 1..n/2 when `twice`
        bool twice;
        int silenced;
        int needed;
        int available;
    };
    // 250 programs leave 255 − 250 = 5 numbers, and 20 targets at six per program need 4 off and 4
    // on, 8 in all. A full list of 255 leaves none. 254 entries numbered 1 to 127 twice leave 128
    // numbers free but room for only one more entry, and available counts the smaller. 251
    // programs leave 4, while 13 targets need 3 each way, 6 in all.
    const Case cases[] = {
        {"five numbers left, eight needed", 250, false, 20, 8, 5},
        {"full list", 255, false, 1, 2, 0},
        {"free numbers but no room in the list", 254, true, 1, 2, 1},
        {"exactly enough", 251, false, 13, 6, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProgramList list;
        for (int i = 0; i < c.programs; ++i)
            list.append(prog(quint8(c.twice ? i % (c.programs / 2) + 1 : i + 1), 1, 8, 0));
        QList<quint8> silenced;
        for (int n = 1; n <= c.silenced; ++n)
            silenced.append(quint8(n));
        // A refusal must create nothing, not just the programs that would fit.
        const HolidayPlan plan = PlanHolidayPeriod(list, {kFirst, kLast, QTime(0, 0), silenced}, kToday, kEnglish);
        EXPECT_EQ(plan.problem, HolidayProblem::NotEnoughNumbers);
        EXPECT_TRUE(plan.programs.isEmpty());
        EXPECT_EQ(plan.needed, c.needed);
        EXPECT_EQ(plan.available, c.available);
    }
    ProgramList list;
    for (int n = 1; n <= 250; ++n)
        list.append(prog(quint8(n), 1, 8, 0));
    QList<quint8> twenty;
    for (int n = 1; n <= 20; ++n)
        twenty.append(quint8(n));
    const HolidayPeriod period{kFirst, kLast, QTime(0, 0), twenty};
    // The refusal sentence gives both counts from the plan.
    EXPECT_EQ(HolidaySummary(PlanHolidayPeriod(list, period, kToday, kEnglish), period, kEnglish),
              QStringLiteral("8 free program numbers are needed, only 5 are left: nothing was created."));
}

TEST(HolidayPeriod, ExactlyEnoughNumbersFillsTheList)
{
    // 249 programs leave numbers 250 to 255, six in all; 18 targets need exactly 3 off and 3 on.
    ProgramList list;
    for (int n = 1; n <= 249; ++n)
        list.append(prog(quint8(n), 1, 8, 0));
    QList<quint8> silenced;
    for (int n = 1; n <= 18; ++n)
        silenced.append(quint8(n));
    // A period that starts at 07:45 gets switch programs at 07:44, since a switch counts from the
    // next minute.
    const HolidayPlan plan = PlanHolidayPeriod(list, {kFirst, kLast, QTime(7, 45), silenced}, kToday, kEnglish);
    ASSERT_EQ(plan.problem, HolidayProblem::None);
    ASSERT_EQ(plan.programs.size(), 6);
    for (int i = 0; i < 6; ++i) {
        // The new programs take the free numbers in order, up to the highest, 255.
        EXPECT_EQ(plan.programs[i].Number, 250 + i);
        EXPECT_EQ(plan.programs[i].ActionCount, 6);
        EXPECT_EQ(plan.programs[i].GetHour(), 7);
        EXPECT_EQ(plan.programs[i].GetMinute(), 44);
    }
}

TEST(HolidayPeriod, OtherRefusalsAndSentences)
{
    const ProgramList list = school();
    struct Case {
        HolidayPeriod period;
        Language language;
        HolidayProblem problem;
        const char *sentence;
    };
    // At 00:01 the switch back after 31 December 2099 would fire at 00:00 on 1 January 2100, out
    // of range. At 00:00 it fires at 23:59 on 31 December itself, so the same last day is allowed.
    // The duplicate target 7 counts once. Seven targets need two programs each way, and the verb
    // agrees with the count in each language.
    const Case cases[] = {
        {{kLast, kFirst, QTime(0, 0), {1}}, kEnglish, HolidayProblem::LastBeforeFirst,
         "The last day comes before the first."},
        {{kFirst, kLast, QTime(0, 0), {}}, kGerman, HolidayProblem::NothingToSilence,
         "Markieren Sie mindestens ein stummzuschaltendes Programm."},
        {{kFirst, QDate(2099, 12, 31), QTime(0, 1), {1}}, kEnglish, HolidayProblem::OutOfRange,
         "The player knows only the years 2000 to 2099."},
        // 00:00 on the first day of 2000 means 23:59 on the last of 1999.
        {{QDate(2000, 1, 1), QDate(2000, 1, 2), QTime(0, 0), {1}}, kEnglish, HolidayProblem::OutOfRange,
         "The player knows only the years 2000 to 2099."},
        // At 00:00, the switch back for the last day of 2099 fires at 23:59 that day.
        {{QDate(2099, 12, 31), QDate(2099, 12, 31), QTime(0, 0), {1}}, kEnglish, HolidayProblem::None,
         "1 program on 31/12/2099 deactivates program 001; 1 program on 01/01/2100 activates it again."},
        {{kFirst, kLast, QTime(0, 0), {7, 7}}, kFrench, HolidayProblem::None,
         "1 programme le 20/12/2026 désactive le programme 007 ; 1 programme le 05/01/2027 le réactive."},
        {{kFirst, kLast, QTime(0, 0), {1, 2, 3}}, kGerman, HolidayProblem::None,
         "1 Programm am 20.12.2026 deaktiviert 3 Programme; 1 Programm am 05.01.2027 aktiviert sie wieder."},
        {{kFirst, kLast, QTime(0, 0), {1, 2, 3, 4, 5, 7, 9}}, kSpanish, HolidayProblem::None,
         "2 programas el 20/12/2026 desactivan 7 programas; 2 programas el 05/01/2027 los vuelven a activar."},
    };
    for (const Case &c : cases) {
        const HolidayPlan plan = PlanHolidayPeriod(list, c.period, kToday, c.language);
        EXPECT_EQ(plan.problem, c.problem) << c.sentence;
        // A plan holds programs exactly when it has no problem.
        EXPECT_EQ(plan.programs.isEmpty(), c.problem != HolidayProblem::None) << c.sentence;
        EXPECT_EQ(HolidaySummary(plan, c.period, c.language), QString::fromUtf8(c.sentence));
    }
    // German titles: their own date pattern, the en dash in Windows-1252.
    const HolidayPlan german = PlanHolidayPeriod(list, {kFirst, kLast, QTime(0, 0), {1}}, kToday, kGerman);
    ASSERT_EQ(german.programs.size(), 2);
    // German titles use day.month. and the words aus and an.
    EXPECT_EQ(german.programs[0].Title, QByteArray("Ferien 20.12.\x96" "04.01.: aus 1/1"));
    EXPECT_EQ(german.programs[1].Title, QByteArray("Ferien 20.12.\x96" "04.01.: an 1/1"));
}

namespace {

using horalis::test::Dated;
using horalis::test::Inactive;
using horalis::test::Prog;
using horalis::test::Weekly;

// One firing of the agenda: when it fires and which program; defaulted equality lets whole lists
// be compared.
struct Stamp {
    QDateTime at;
    quint8 number;
    friend bool operator==(const Stamp &, const Stamp &) = default;
};

// Lets gtest print a Stamp in failure messages, to the minute.
std::ostream &operator<<(std::ostream &out, const Stamp &s)
{
    return out << s.at.toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString() << ' ' << int(s.number);
}

// The firings of the agenda from `from` (the schedule loaded on `since`), but those of `left`.
QList<Stamp> firings(const ProgramList &programs, QDate from, int days, QDate since, std::bitset<256> left = {})
{
    // Bits of `left` are indexed by program number, 0 to 255, so a quint8 number always fits.
    QList<Stamp> out;
    const Agenda agenda = ComputeAgenda(programs, from, days, since);
    for (const Firing &f : agenda.firings)
        if (!left.test(f.number))
            out.append({agenda.timeOf(f), f.number});
    return out;
}

// A school week: the caretaker's arrival switches the hourly chime on, his
// leaving switches it off; a morning bell every day.
ProgramList caretaker()
{
    // By the comment above, program 1 at 07:30 switches the hourly chime, program 3, on, program 2
    // at 17:30 switches it off, and program 4 rings at 08:00; the chime starts inactive.
    return {Prog(1, 1, 7, 30, {{kOn, 3}}), Prog(2, 1, 17, 30, {{kOff, 3}}), Inactive(Prog(3, 3, 0, 0)),
            Prog(4, 1, 8, 0)};
}

} // namespace

// The period silences what it should and nothing else, and from the first
// minute back the project fires as if the holiday had never been.
TEST(HolidayPeriod, TheAgendaIsSilentWithinAndTheNormalScheduleComesBack)
{
    // A chime switched on by two programs and off by two others.
    const ProgramList twoSwitches{Prog(1, 1, 7, 30, {{kOn, 5}}),   Prog(2, 1, 12, 0, {{kOff, 5}}),
                                  Prog(3, 1, 13, 30, {{kOn, 5}}),  Prog(4, 1, 17, 30, {{kOff, 5}}),
                                  Inactive(Prog(5, 3, 0, 0)),      Prog(6, 1, 12, 0)};
    const ProgramList weekly{Weekly(1, 1, 10, 15), Weekly(2, 5, 6, 45), Prog(3, 1, 6, 45), Prog(4, 1, 9, 0)};
    const QDate dayOfDated(2027, 2, 8);
    const ProgramList dated{Dated(1, dayOfDated, 0, 0), Dated(2, dayOfDated, 9, 0), Prog(3, 1, 0, 0),
                            Dated(4, dayOfDated.addDays(7), 0, 0)};
    struct Case {
        const char *name;
        ProgramList programs;
        QDate first;
        QDate last;
        QTime at;
        QList<quint8> silenced;
        QList<quint8> restored;
    };
    // Restored lists what is active at the moment of return without the holiday. At 00:00 the
    // chime was switched off the evening before and is not restored; at 12:00 it is on and comes
    // back. The same holds at 06:45 for the chime switched by two programs.
    const Case cases[] = {
        {"caretaker and chime, 00:00", caretaker(), QDate(2026, 12, 21), QDate(2027, 1, 3), QTime(0, 0), {1, 2, 3, 4},
         {1, 2, 4}},
        {"caretaker and chime, 12:00: the chime was on at noon", caretaker(), QDate(2026, 12, 21),
         QDate(2027, 1, 3), QTime(12, 0), {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"caretaker left on, only the bell", caretaker(), QDate(2026, 12, 21), QDate(2027, 1, 3), QTime(0, 0), {4},
         {4}},
        {"chime switched by two programs, 12:00", twoSwitches, QDate(2027, 2, 13), QDate(2027, 2, 28), QTime(12, 0),
         {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
        {"chime switched by two programs, 06:45", twoSwitches, QDate(2027, 2, 13), QDate(2027, 2, 28),
         QTime(6, 45), {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 6}},
        {"weekly programs, 06:45", weekly, QDate(2027, 4, 12), QDate(2027, 4, 23), QTime(6, 45), {1, 2, 3}, {1, 2, 3}},
        {"starts on the day of a dated program, 00:00", dated, dayOfDated, dayOfDated.addDays(6), QTime(0, 0),
         {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"one day, 06:45", weekly, QDate(2027, 4, 16), QDate(2027, 4, 16), QTime(6, 45), {2, 3}, {2, 3}},
        {"one day, 00:00", dated, dayOfDated, dayOfDated, QTime(0, 0), {1, 2, 3}, {1, 2, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const HolidayPeriod period{c.first, c.last, c.at, c.silenced};
        const HolidayPlan plan = PlanHolidayPeriod(c.programs, period, kToday, kEnglish);
        ASSERT_EQ(plan.problem, HolidayProblem::None);
        EXPECT_EQ(plan.restored, c.restored);
        // Each case silences every program that could switch a silenced one back on within the
        // period.
        EXPECT_TRUE(ReactivatingPrograms(c.programs, period, kToday).isEmpty());

        ProgramList with = c.programs;
        with.append(plan.programs);
        // Marks the plan's own programs, so their firings are left out and the two agendas can be
        // compared firing by firing.
        std::bitset<256> created;
        for (const TimerProgram &p : plan.programs)
            created.set(p.Number);
        // Starts a week before the period and ends three weeks after it, so the return is seen as
        // well.
        const QDate from = c.first.addDays(-7);
        const int days = int(from.daysTo(c.last)) + 22;
        const QList<Stamp> holiday = firings(with, from, days, kToday, created);
        const QList<Stamp> normal = firings(c.programs, from, days, kToday);
        // Firings are silenced from the period's time on its first day until that same time on the
        // day after its last.
        const QDateTime silentFrom(c.first, c.at);
        const QDateTime backFrom(c.last.addDays(1), c.at);

        QList<Stamp> beforeAndAfter;
        // The expectation is the normal schedule with the silenced programs removed inside that
        // window and nothing else changed.
        for (const Stamp &s : normal)
            if (s.at < silentFrom || s.at >= backFrom || !c.silenced.contains(s.number))
                beforeAndAfter.append(s);
        EXPECT_EQ(holiday, beforeAndAfter);
        // The period did silence something, and the schedule does fire after it.
        EXPECT_LT(holiday.size(), normal.size());
        EXPECT_TRUE(std::any_of(holiday.begin(), holiday.end(), [&](const Stamp &s) {
            return s.at >= backFrom && c.silenced.contains(s.number);
        }));
    }
}

// ReactivatingPrograms finds a program not itself silenced that fires within the period and
// activates a silenced one.
TEST(HolidayPeriod, AProgramLeftOnThatSwitchesASilencedOneIsFound)
{
    const ProgramList list = caretaker();
    struct Case {
        const char *name;
        QList<quint8> silenced;
        QTime at;
        QList<quint8> reactivating;
    };
    // With the arrival silenced too, nothing is found. At 12:00 the leaving at 17:30 is still
    // unsilenced but only deactivates. Program 4 is not switched by anything.
    const Case cases[] = {
        {"the chime alone: the arrival brings it back", {3}, QTime(0, 0), {1}},
        {"the chime and the bell", {3, 4}, QTime(0, 0), {1}},
        {"the arrival silenced too", {1, 3}, QTime(0, 0), {}},
        {"the leaving only deactivates", {1, 3}, QTime(12, 0), {}},
        {"nothing the caretaker switches", {4}, QTime(0, 0), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const HolidayPeriod period{QDate(2026, 12, 21), QDate(2027, 1, 3), c.at, c.silenced};
        EXPECT_EQ(ReactivatingPrograms(list, period, kToday), c.reactivating);
    }
    // The arrival fires on the day after the last only: not within the period.
    ProgramList later = list;
    // The arrival now fires only on 4 January, the day after the last, so it cannot bring the
    // chime back within the period.
    later[0] = Dated(1, QDate(2027, 1, 4), 7, 30);
    later[0].ActionCode[0] = kOn;
    later[0].ActionParam[0] = 3;
    EXPECT_TRUE(ReactivatingPrograms(later, {QDate(2026, 12, 21), QDate(2027, 1, 3), QTime(0, 0), {3}}, kToday)
                    .isEmpty());
}

TEST(HolidayPeriod, WhatComesBackDependsOnTheLoadDayAndOnTheSwitches)
{
    // Loaded today, the chime is off at midnight (switched off at 17:30 the day
    // before); its saved flag says on, but the agenda knows better.
    ProgramList list = caretaker();
    // The saved flag says on, but restored still leaves the chime out, since the agenda has it off
    // at midnight.
    list[2].Active = 1;
    HolidayPeriod period{QDate(2026, 12, 21), QDate(2027, 1, 3), QTime(0, 0), {3, 4}};
    HolidayPlan plan = PlanHolidayPeriod(list, period, kToday, kEnglish);
    EXPECT_EQ(plan.restored, (QList<quint8>{4}));
    EXPECT_EQ(plan.onPrograms, 1);
    // When some silenced programs are not restored, the summary switches to this longer sentence,
    // which explains the others.
    EXPECT_EQ(HolidaySummary(plan, period, kEnglish),
              QStringLiteral("On 21/12/2026: 2 programs silenced; on 04/01/2027: 1 of them activated again, those "
                             "that would be active without the holiday (the others come back through their own "
                             "switches)."));
    // A period planned after it began counts from its first day: still off at
    // midnight, the caretaker has left every evening since.
    plan = PlanHolidayPeriod(list, period, QDate(2026, 12, 25), kEnglish);
    EXPECT_EQ(plan.restored, (QList<quint8>{4}));
    // Nothing brings the chime back: only the restoring program will.
    EXPECT_EQ(ReactivatingPrograms(list, period, kToday), (QList<quint8>{1}));

    // A silenced program that nothing switches comes back even when its flag was off.
    period.silenced = {2, 4};
    list[3].Active = 0;
    plan = PlanHolidayPeriod(list, period, kToday, kEnglish);
    EXPECT_EQ(plan.restored, (QList<quint8>{2, 4}));

    // No silenced program would be active then: no switch-on program at all.
    list = caretaker();
    period.silenced = {3};
    plan = PlanHolidayPeriod(list, period, kToday, kEnglish);
    EXPECT_TRUE(plan.restored.isEmpty());
    EXPECT_EQ(plan.offPrograms, 1);
    EXPECT_EQ(plan.onPrograms, 0);
    EXPECT_EQ(plan.programs.size(), 1);
}

TEST(HolidayPeriod, SeveralPeriodsTakeTheNumbersInTurnOrNoneAtAll)
{
    const ProgramList list = school();
    // The two periods share their targets, and each needs one program each way, four in all.
    const QList<HolidayPeriod> periods{{QDate(2026, 12, 20), QDate(2027, 1, 3), QTime(0, 0), {1, 2}},
                                       {QDate(2027, 2, 13), QDate(2027, 2, 28), QTime(0, 0), {1, 2}}};
    const HolidayPlan plan = PlanHolidayPeriods(list, periods, kToday, kEnglish);
    ASSERT_EQ(plan.problem, HolidayProblem::None);
    EXPECT_EQ(plan.needed, 4);
    ASSERT_EQ(plan.programs.size(), 4);
    // Off and on days for the first period, then for the second, with the numbers taken in that
    // order.
    const QDate days[] = {QDate(2026, 12, 19), QDate(2027, 1, 3), QDate(2027, 2, 12), QDate(2027, 2, 28)};
    const quint8 numbers[] = {6, 8, 11, 17};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(plan.programs[i].Number, numbers[i]);
        EXPECT_EQ(QDate(plan.programs[i].GetYear(), plan.programs[i].GetMonth(), plan.programs[i].GetDay()), days[i]);
    }

    ProgramList nearlyFull;
    for (int n = 1; n <= 252; ++n)
        nearlyFull.append(Prog(n, 1, 8, 0));
    // 252 programs leave 3 numbers for 4 needed, so neither period gets any program, not even the
    // first.
    const HolidayPlan refused = PlanHolidayPeriods(nearlyFull, periods, kToday, kEnglish);
    EXPECT_EQ(refused.problem, HolidayProblem::NotEnoughNumbers);
    EXPECT_EQ(refused.needed, 4);
    EXPECT_EQ(refused.available, 3);
    EXPECT_TRUE(refused.programs.isEmpty());
}
