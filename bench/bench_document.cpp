// The undo stack on a full project: taking back and doing again one program
// edit, undoing a 200-program colour-group delete, and what 1,000 steps keep
// in memory.

#include "document/ProjectSession.h"
#include "model/Palette.h"

#include <QUndoStack>
#include <benchmark/benchmark.h>
#include <malloc.h>

using namespace horalis;

namespace {

// 255 programs with real titles and commentary, in colour group 1; with
// `spreadGroup`, 200 of them, spread through the list, in group 3.
ProjectData fullProject(bool spreadGroup = false)
{
    ScopedClock clock(EncodeDate(2026, 12, 7) + EncodeTime(9, 30, 0, 0));
    ProjectData data;
    for (int n = 1; n <= kMaxPrograms; ++n) {
        TimerProgram p;
        p.Number = quint8(n);
        p.SetHour(n % 24);
        p.ActionCount = 3;
        p.ActionCode = {3, 9, 6, 1, 1, 1};
        p.ActionParam = {1, quint8(n), quint8(n), 0, 0, 0};
        p.Title = "Program " + QByteArray::number(n);
        p.Commentary = {"Morning announcement for the east hall", "Played before opening",
                        "Check the volume of zone " + QByteArray::number(n)};
        // Every fifth program and the last four stay in group 1: 55 stay, 200 go.
        const bool stays = n % 5 == 1 || n > 250;
        p.Color = PaletteColor(spreadGroup && !stays ? 3 : 1);
        data.Programs.append(p);
    }
    return data;
}

void load(ProjectSession &session, const ProjectData &data)
{
    session.newProject(data.Project);
    session.document()->replaceAll(data);
    session.document()->takeSavedCopy();
}

void BM_UndoRedoProgramEdit(benchmark::State &state)
{
    ProjectSession session;
    load(session, fullProject());
    session.setTitle(128, "Evening bell");
    for (auto _ : state) {
        session.undoStack()->undo();
        session.undoStack()->redo();
    }
}
BENCHMARK(BM_UndoRedoProgramEdit)->Unit(benchmark::kMicrosecond);

// Target: under 20 ms.
void BM_UndoColorGroupDelete200(benchmark::State &state)
{
    ProjectData data = fullProject(true);
    ProjectSession session;
    load(session, data);
    if (session.document()->countOfColor(PaletteColor(3)) != 200)
        state.SkipWithError("fixture does not hold 200 programs of group 3");
    for (auto _ : state) {
        state.PauseTiming();
        session.deleteColorGroup(3);
        state.ResumeTiming();
        session.undoStack()->undo();
    }
}
BENCHMARK(BM_UndoColorGroupDelete200)->Unit(benchmark::kMillisecond);

std::size_t heapInUse()
{
    malloc_trim(0);
    return mallinfo2().uordblks;
}

// Target: under 5 MiB for 1,000 steps. The figure is the heap that the steps
// hold once made (measured with mallinfo2), in the counter "MiB".
void memoryOfSteps(benchmark::State &state, const std::function<void(ProjectSession &, int)> &step)
{
    const ProjectData data = fullProject();
    double mib = 0;
    for (auto _ : state) {
        ProjectSession session;
        load(session, data);
        const std::size_t before = heapInUse();
        for (int i = 0; i < kUndoLimit; ++i)
            step(session, i);
        const std::size_t after = heapInUse();
        if (session.undoStack()->count() != kUndoLimit)
            state.SkipWithError("the steps merged or were refused");
        mib = double(after - before) / (1024.0 * 1024.0);
    }
    state.counters["MiB"] = mib;
}

// Program edits of every kind, never merging: titles, colours, actions, renumbering.
void BM_MemoryOf1000ProgramEdits(benchmark::State &state)
{
    memoryOfSteps(state, [](ProjectSession &s, int i) {
        const int row = i % kMaxPrograms;
        switch (i % 4) {
        case 0: s.setTitle(row, "Edited title " + QByteArray::number(i)); break;
        case 1: s.setColorGroup(row, ColorGroupOf(s.document()->program(row).Color) % kColorGroupCount + 1); break;
        case 2: s.chooseAction(row, 2, ActionCode::Activate, quint8(s.document()->program(row).ActionParam[1] + 1)); break;
        default: s.setCommentary(row, {"Changed line " + QByteArray::number(i)}); break;
        }
    });
}
BENCHMARK(BM_MemoryOf1000ProgramEdits)->Unit(benchmark::kMillisecond)->Iterations(3);

// List commands mixed with edits: delete, new, move, cut and paste.
void BM_MemoryOf1000MixedSteps(benchmark::State &state)
{
    memoryOfSteps(state, [](ProjectSession &s, int i) {
        const int row = (i * 7) % (s.document()->count() - 1);
        switch (i % 5) {
        case 0: s.deleteProgram(row); break;
        case 1: s.newProgram(); break;
        case 2: s.moveDown(row); break;
        case 3: s.cutProgram(row); break;
        default: s.paste(); break;
        }
    });
}
BENCHMARK(BM_MemoryOf1000MixedSteps)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
