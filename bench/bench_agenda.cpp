// The agenda of a full project. Targets: 7 days under 5 ms, 366 days under 200 ms;
// a week that starts 366 days after the schedule was loaded under 20 ms.
//
// "Mixed" is 255 programs of every timer mode (a quarter of them hourly), some
// of which switch others on and off; "AllHourly" is the worst case, 255 hourly
// programs, so 6120 firings a day.

#include "schedule/Agenda.h"

#include <benchmark/benchmark.h>

using namespace horalis;

namespace {

ProgramList fullProject(bool allHourly)
{
    ScopedClock clock(EncodeDate(2026, 12, 7) + EncodeTime(9, 30, 0, 0));
    ProgramList programs;
    for (int n = 1; n <= kMaxPrograms; ++n) {
        TimerProgram p;
        p.Number = quint8(n);
        p.TimerMode = allHourly ? 3 : quint8(n % 4);
        p.WeekDay = quint8(1 + n % 7);
        p.SetDate(EncodeDate(2027, 1 + n % 12, 1 + n % 28));
        p.SetHour(n % 24);
        p.SetMinute((n * 7) % 60);
        p.Active = n % 5 == 0 ? 0 : 1;
        p.ActionCount = 3;
        p.ActionCode = {3, quint8(n % 10 == 1 ? 9 : 6), quint8(n % 10 == 1 ? 10 : 1), 1, 1, 1};
        p.ActionParam = {1, quint8(1 + (n + 4) % 255), quint8(1 + (n + 9) % 255), 0, 0, 0};
        p.Title = "Program " + QByteArray::number(n);
        programs.append(p);
    }
    return programs;
}

void BM_Agenda(benchmark::State &state, bool allHourly)
{
    const ProgramList programs = fullProject(allHourly);
    const int days = int(state.range(0));
    qsizetype firings = 0;
    for (auto _ : state) {
        const Agenda agenda = ComputeAgenda(programs, QDate(2026, 12, 28), days);
        firings = agenda.firings.size();
        benchmark::DoNotOptimize(firings);
    }
    state.counters["firings"] = double(firings);
}

// A week a year and a day after the schedule was loaded: the flags must be
// carried over the year before it.
void BM_AgendaYearAfterLoading(benchmark::State &state, bool allHourly)
{
    const ProgramList programs = fullProject(allHourly);
    const QDate since(2026, 12, 28);
    qsizetype firings = 0;
    for (auto _ : state) {
        const Agenda agenda = ComputeAgenda(programs, since.addDays(366), 7, since);
        firings = agenda.firings.size();
        benchmark::DoNotOptimize(firings);
    }
    state.counters["firings"] = double(firings);
}

// The firings of a year handed over one by one, none kept (what the tool streams).
void BM_AgendaStreamedYear(benchmark::State &state)
{
    const ProgramList programs = fullProject(true);
    const QDate since(2026, 12, 28);
    qint64 firings = 0;
    for (auto _ : state) {
        firings = 0;
        ForEachFiring(programs, since, 366, since, [&](const Firing &f) { firings += f.number != 0; });
        benchmark::DoNotOptimize(firings);
    }
    state.counters["firings"] = double(firings);
}

} // namespace

BENCHMARK_CAPTURE(BM_Agenda, Mixed, false)->Arg(7)->Arg(366)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Agenda, AllHourly, true)->Arg(7)->Arg(366)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AgendaYearAfterLoading, Mixed, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AgendaYearAfterLoading, AllHourly, true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgendaStreamedYear)->Unit(benchmark::kMillisecond);
