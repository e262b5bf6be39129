// The schedule checks on a full project: they run on every edit while the
// findings window is open and before every export and transmission.

#include "schedule/Checks.h"

#include <benchmark/benchmark.h>

using namespace horalis;

namespace {

const TDateTime kNow = EncodeDate(2026, 12, 7) + EncodeTime(9, 30, 0, 0);

// 255 programs of every timer mode with one to six actions, Go To chains,
// Activate and Deactivate actions; `minutes` distinct minutes, so a smaller
// value puts more programs into the same minute.
ProgramList fullProject(int minutes)
{
    ProgramList programs;
    for (int n = 1; n <= kMaxPrograms; ++n) {
        TimerProgram p;
        p.Number = quint8(n);
        p.Active = quint8(n % 9 != 0);
        p.TimerMode = quint8(n % 4);
        p.WeekDay = quint8(1 + n % 7);
        p.Date = EncodeDate(2026, 12, 1 + n % 28);
        p.Time = EncodeTime(n % 24, n % minutes, 0, 0);
        p.ActionCount = quint8(1 + n % 6);
        for (int k = 0; k < kActionSlots; ++k) {
            const auto i = std::size_t(k);
            p.ActionCode[i] = quint8(k == 0 ? 3 : (k % 3 == 1 ? 9 : (k % 3 == 2 ? 10 : 6)));
            p.ActionParam[i] = quint8(1 + (n * 7 + k) % kMaxPrograms);
        }
        // Every fifth program ends on a Go To to the next one.
        if (n % 5 == 0)
            p.ActionCode[std::size_t(p.ActionCount - 1)] = 8, p.ActionParam[std::size_t(p.ActionCount - 1)] = quint8(n % 255 + 1);
        programs.append(p);
    }
    return programs;
}

void BM_CheckFullProject(benchmark::State &state)
{
    const ProgramList programs = fullProject(int(state.range(0)));
    int findings = 0;
    for (auto _ : state) {
        const QList<Finding> result = CheckSchedule(programs, kNow, kEnglish);
        findings = int(result.size());
        benchmark::DoNotOptimize(result.constData());
    }
    state.counters["findings"] = findings;
}
// 60 distinct minutes is a busy but ordinary project; 1 puts every program in the same minute.
BENCHMARK(BM_CheckFullProject)->Arg(60)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
