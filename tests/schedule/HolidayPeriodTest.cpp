// Holiday periods: the programs the plan creates, what the agenda then says,
// and the refusals that create nothing.

#include "schedule/Agenda.h"
#include "schedule/HolidayPeriod.h"
#include "schedule/HolidayTexts.h"

#include <gtest/gtest.h>

using namespace horalis;

namespace {

TOrvikProg prog(quint8 number, quint8 mode, int hour, int minute, quint8 active = 1)
{
    TOrvikProg p;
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
    for (quint8 n : {1, 2, 3, 4, 5, 7, 9, 10})
        list.append(prog(n, 1, 8 + n % 8, 0));                    // daily
    list.append(prog(12, 2, 10, 15));                             // Mondays
    list.append(prog(13, 3, 0, 30));                              // every hour at :30
    list.append(prog(14, 1, 9, 0, 0));                            // inactive
    TOrvikProg dated = prog(15, 0, 7, 0);
    dated.SetDate(EncodeDate(2027, 2, 1));                        // after the period
    list.append(dated);
    list.append(prog(16, 0, 11, 0));                              // 24/12/2026, within
    return list;
}

const QDate kFirst(2026, 12, 20);
const QDate kLast(2027, 1, 4);

QDateTime at(const Agenda &agenda, const Firing &f) { return agenda.timeOf(f); }

} // namespace

TEST(HolidayTexts, IsComplete) { EXPECT_TRUE(IsComplete(holiday_text::kAll)); }

TEST(HolidayPeriod, TwoWeeksCreateTheSwitchProgramsWithTheLowestFreeNumbers)
{
    const ProgramList list = school();
    const QList<quint8> firing = ProgramsFiringWithin(list, kFirst, kLast);
    EXPECT_EQ(firing, (QList<quint8>{1, 2, 3, 4, 5, 7, 9, 10, 12, 13, 16}));

    const HolidayPeriod period{kFirst, kLast, QTime(0, 0), firing, PaletteColor(5)};
    const HolidayPlan plan = PlanHolidayPeriod(list, period, kEnglish);
    ASSERT_EQ(plan.problem, HolidayProblem::None);
    ASSERT_EQ(plan.perSide, 2);
    ASSERT_EQ(plan.programs.size(), 4);

    struct Expected {
        quint8 number;
        QDate day;
        quint8 code;
        QList<quint8> targets;
        QByteArray title;
    };
    const Expected expected[] = {
        {6, kFirst, 10, {1, 2, 3, 4, 5, 7}, "Holidays 20/12\x96" "04/01: off 1/2"},
        {8, kFirst, 10, {9, 10, 12, 13, 16}, "Holidays 20/12\x96" "04/01: off 2/2"},
        {11, QDate(2027, 1, 5), 9, {1, 2, 3, 4, 5, 7}, "Holidays 20/12\x96" "04/01: on 1/2"},
        {17, QDate(2027, 1, 5), 9, {9, 10, 12, 13, 16}, "Holidays 20/12\x96" "04/01: on 2/2"},
    };
    for (int i = 0; i < 4; ++i) {
        const TOrvikProg &p = plan.programs[i];
        const Expected &e = expected[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(p.Number, e.number);
        EXPECT_EQ(p.TimerMode, 0);
        EXPECT_EQ(QDate(p.GetYear(), p.GetMonth(), p.GetDay()), e.day);
        EXPECT_EQ(p.GetHour(), 0);
        EXPECT_EQ(p.GetMinute(), 0);
        EXPECT_EQ(p.Active, 1);
        EXPECT_EQ(p.OnOff, 1);
        EXPECT_EQ(p.ActionCount, e.targets.size());
        for (int k = 0; k < kActionSlots; ++k) {
            const bool used = k < e.targets.size();
            EXPECT_EQ(p.ActionCode[std::size_t(k)], used ? e.code : 1) << k;
            EXPECT_EQ(p.ActionParam[std::size_t(k)], used ? e.targets[k] : 0) << k;
            EXPECT_EQ(p.ActionValue[std::size_t(k)], 255) << k;
        }
        EXPECT_EQ(p.Title, e.title);
        EXPECT_EQ(p.Color, PaletteColor(5));
        EXPECT_EQ(p.Commentary, TextLines{"Holiday period from 20/12/2026 to 04/01/2027"});
    }
    EXPECT_EQ(HolidaySummary(plan, period, kEnglish),
              QStringLiteral("2 programs on 20/12/2026 deactivate 11 programs; 2 programs on 05/01/2027 "
                             "activate them again."));
}

TEST(HolidayPeriod, AgendaIsSilentWithinThePeriodAndFiresAgainAfter)
{
    ProgramList list = school();
    const QList<quint8> silenced{1, 7, 12, 13, 16}; // 2, 3... keep their bells
    const HolidayPeriod period{kFirst, kLast, QTime(0, 0), silenced, PaletteColor(2)};
    const HolidayPlan plan = PlanHolidayPeriod(list, period, kEnglish);
    ASSERT_EQ(plan.problem, HolidayProblem::None);
    list.append(plan.programs);

    const QDateTime offFrom(kFirst, QTime(0, 1));   // the switch takes effect the minute after
    const QDateTime onFrom(QDate(2027, 1, 5), QTime(0, 1));
    const Agenda agenda = ComputeAgenda(list, QDate(2026, 12, 13), 35);
    for (quint8 n : silenced) {
        int before = 0, within = 0, after = 0;
        for (const Firing &f : agenda.firings) {
            if (f.number != n)
                continue;
            const QDateTime t = at(agenda, f);
            (t < offFrom ? before : t < onFrom ? within : after) += 1;
        }
        EXPECT_EQ(within, 0) << int(n);
        if (n != 16) { // the dated one rings on 24/12 only
            EXPECT_GT(before, 0) << int(n);
            EXPECT_GT(after, 0) << int(n);
        }
    }
    // Programs left unchecked go on ringing through the holidays.
    int unchecked = 0;
    for (const Firing &f : agenda.firings)
        if (f.number == 2 && at(agenda, f) >= offFrom && at(agenda, f) < onFrom)
            ++unchecked;
    EXPECT_EQ(unchecked, 16);
}

TEST(HolidayPeriod, TooFewFreeNumbersCreatesNothing)
{
    struct Case {
        const char *name;
        int programs;        // numbered 1..n, or twice over 1..n/2 when `twice`
        bool twice;
        int silenced;
        int needed;
        int available;
    };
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
        const HolidayPlan plan = PlanHolidayPeriod(list, {kFirst, kLast, QTime(0, 0), silenced}, kEnglish);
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
    EXPECT_EQ(HolidaySummary(PlanHolidayPeriod(list, period, kEnglish), period, kEnglish),
              QStringLiteral("8 free program numbers are needed, only 5 are left: nothing was created."));
}

TEST(HolidayPeriod, ExactlyEnoughNumbersFillsTheList)
{
    ProgramList list;
    for (int n = 1; n <= 249; ++n)
        list.append(prog(quint8(n), 1, 8, 0));
    QList<quint8> silenced;
    for (int n = 1; n <= 18; ++n)
        silenced.append(quint8(n));
    const HolidayPlan plan = PlanHolidayPeriod(list, {kFirst, kLast, QTime(7, 45), silenced}, kEnglish);
    ASSERT_EQ(plan.problem, HolidayProblem::None);
    ASSERT_EQ(plan.programs.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(plan.programs[i].Number, 250 + i);
        EXPECT_EQ(plan.programs[i].ActionCount, 6);
        EXPECT_EQ(plan.programs[i].GetHour(), 7);
        EXPECT_EQ(plan.programs[i].GetMinute(), 45);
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
    const Case cases[] = {
        {{kLast, kFirst, QTime(0, 0), {1}}, kEnglish, HolidayProblem::LastBeforeFirst,
         "The last day comes before the first."},
        {{kFirst, kLast, QTime(0, 0), {}}, kGerman, HolidayProblem::NothingToSilence,
         "Markieren Sie mindestens ein stummzuschaltendes Programm."},
        {{kFirst, QDate(2099, 12, 31), QTime(0, 0), {1}}, kEnglish, HolidayProblem::OutOfRange,
         "The player knows only the years 2000 to 2099."},
        {{kFirst, kLast, QTime(0, 0), {7, 7}}, kFrench, HolidayProblem::None,
         "1 programme le 20/12/2026 désactive le programme 007 ; 1 programme le 05/01/2027 le réactive."},
        {{kFirst, kLast, QTime(0, 0), {1, 2, 3}}, kGerman, HolidayProblem::None,
         "1 Programm am 20.12.2026 deaktiviert 3 Programme; 1 Programm am 05.01.2027 aktiviert sie wieder."},
        {{kFirst, kLast, QTime(0, 0), {1, 2, 3, 4, 5, 7, 9}}, kSpanish, HolidayProblem::None,
         "2 programas el 20/12/2026 desactivan 7 programas; 2 programas el 05/01/2027 los vuelven a activar."},
    };
    for (const Case &c : cases) {
        const HolidayPlan plan = PlanHolidayPeriod(list, c.period, c.language);
        EXPECT_EQ(plan.problem, c.problem) << c.sentence;
        EXPECT_EQ(plan.programs.isEmpty(), c.problem != HolidayProblem::None) << c.sentence;
        EXPECT_EQ(HolidaySummary(plan, c.period, c.language), QString::fromUtf8(c.sentence));
    }
    // German titles: their own date pattern, the en dash in Windows-1252.
    const HolidayPlan german = PlanHolidayPeriod(list, {kFirst, kLast, QTime(0, 0), {1}}, kGerman);
    ASSERT_EQ(german.programs.size(), 2);
    EXPECT_EQ(german.programs[0].Title, QByteArray("Ferien 20.12.\x96" "04.01.: aus 1/1"));
    EXPECT_EQ(german.programs[1].Title, QByteArray("Ferien 20.12.\x96" "04.01.: an 1/1"));
}
