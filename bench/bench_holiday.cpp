// What the holiday dialogs compute on each change: for a school year of six
// periods over a project of 231 programs (a quarter hourly, some switching
// others), the programs that would fire in each period, the programs left on
// that would switch silenced ones back, and the plan with what comes back.

#include "schedule/HolidayPeriod.h"

#include <benchmark/benchmark.h>

using namespace horalis;

namespace {

const QDate kToday(2026, 9, 1);

ProgramList project()
{
    ProgramList programs;
    for (int n = 1; n <= 231; ++n) {
        TimerProgram p;
        p.Number = quint8(n);
        p.TimerMode = quint8(1 + n % 3);
        p.WeekDay = quint8(1 + n % 7);
        p.SetHour(n % 24);
        p.SetMinute((n * 7) % 60);
        p.Active = n % 5 == 0 ? 0 : 1;
        p.ActionCount = 3;
        p.ActionCode = {3, quint8(n % 10 == 1 ? 9 : 6), quint8(n % 10 == 1 ? 10 : 1), 1, 1, 1};
        p.ActionParam = {1, quint8(1 + (n + 4) % 231), quint8(1 + (n + 9) % 231), 0, 0, 0};
        programs.append(p);
    }
    return programs;
}

QList<HolidayPeriod> schoolYear()
{
    const QList<std::pair<QDate, QDate>> days{
        {QDate(2026, 10, 17), QDate(2026, 11, 1)}, {QDate(2026, 12, 19), QDate(2027, 1, 3)},
        {QDate(2027, 2, 13), QDate(2027, 2, 28)},  {QDate(2027, 4, 10), QDate(2027, 4, 25)},
        {QDate(2027, 5, 6), QDate(2027, 5, 9)},    {QDate(2027, 7, 3), QDate(2027, 8, 31)}};
    QList<HolidayPeriod> periods;
    for (const auto &[first, last] : days)
        periods.append({first, last, QTime(0, 0), {}});
    return periods;
}

void BM_HolidayCalendarDialogUpdate(benchmark::State &state)
{
    const ProgramList programs = project();
    QList<HolidayPeriod> periods = schoolYear();
    QList<quint8> silenced;
    for (int n = 1; n <= 60; ++n)
        silenced.append(quint8(n));
    for (HolidayPeriod &p : periods)
        p.silenced = silenced;
    for (auto _ : state) {
        int count = 0;
        for (const HolidayPeriod &p : periods) {
            count += int(ProgramsFiringWithin(programs, p.first, p.last, kToday).size());
            count += int(ReactivatingPrograms(programs, p, kToday).size());
        }
        const HolidayPlan plan = PlanHolidayPeriods(programs, periods, kToday, kEnglish);
        benchmark::DoNotOptimize(count);
        benchmark::DoNotOptimize(plan.programs.size());
    }
}

} // namespace

BENCHMARK(BM_HolidayCalendarDialogUpdate)->Unit(benchmark::kMillisecond);
