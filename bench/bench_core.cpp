// The work the player link and the modified check do on a full project:
// 255 programs to blocks, 255 blocks back to programs, and a 255-program
// project compared with its saved copy.

#include "model/DeviceBlock.h"
#include "model/ProgramList.h"

#include <benchmark/benchmark.h>

using namespace horalis;

namespace {

// A full project whose programs use every field the block carries and carry
// a few commentary lines, so the comparison has real work to do.
ProgramList fullProject()
{
    ScopedClock clock(EncodeDate(2026, 12, 7) + EncodeTime(9, 30, 0, 0));
    ProgramList programs;
    for (int n = 1; n <= kMaxPrograms; ++n) {
        TimerProgram p;
        p.Number = quint8(n);
        p.TimerMode = quint8(n % 4);
        p.WeekDay = quint8(1 + n % 7);
        p.SetHour(n % 24);
        p.SetMinute(n % 60);
        p.ActionCount = 3;
        p.ActionCode = {3, 9, 6, 1, 1, 1};
        p.ActionParam = {1, quint8(n), quint8(n), 0, 0, 0};
        p.ActionValue = {255, 255, quint8(n), 255, 255, 255};
        p.Title = "Program " + QByteArray::number(n);
        p.Commentary = {"Morning announcement for the east hall", "Played before opening",
                        "Check the volume of zone " + QByteArray::number(n), "..."};
        programs.append(p);
    }
    return programs;
}

void BM_EncodeSchedule(benchmark::State &state)
{
    const ProgramList programs = fullProject();
    BlockBytes frames;
    frames.reserve(kBlockSize);
    for (auto _ : state) {
        for (const TimerProgram &p : programs) {
            frames.clear();
            ProgramToBlock(p, frames, false);
            benchmark::DoNotOptimize(frames.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * programs.size());
}
BENCHMARK(BM_EncodeSchedule);

void BM_DecodeSchedule(benchmark::State &state)
{
    std::vector<BlockBytes> blocks;
    for (const TimerProgram &p : fullProject()) {
        BlockBytes frames;
        ProgramToBlock(p, frames, false);
        blocks.push_back(std::move(frames));
    }
    TimerProgram target;
    for (auto _ : state) {
        for (const BlockBytes &block : blocks) {
            if (!IsFreeSlot(block))
                benchmark::DoNotOptimize(BlockToProgram(target, block));
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(blocks.size()));
}
BENCHMARK(BM_DecodeSchedule);

// The unchanged case is the expensive one: every field of every program is
// compared. The saved copy is built on its own rather than copied, so no
// implicitly shared list or text can short-cut the comparison (as after a
// session of edits, when every program has detached from its saved copy).
void BM_IsModifiedFullProject(benchmark::State &state)
{
    const ProjectData project{ProjectProperties::NewProject(), fullProject()};
    const ProjectData saved{ProjectProperties::NewProject(), fullProject()};
    if (IsModified(project.Project, saved.Project, project.Programs, saved.Programs)) {
        state.SkipWithError("the saved copy differs from the project");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(IsModified(project.Project, saved.Project, project.Programs, saved.Programs));
    state.SetItemsProcessed(state.iterations() * project.Programs.size());
}
BENCHMARK(BM_IsModifiedFullProject);

} // namespace
