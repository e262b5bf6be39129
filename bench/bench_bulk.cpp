// The way back from a spreadsheet. Target: `build` of a 255-program CSV (read,
// check every cell, write the project file) under 10 ms.

#include "model/DateTime.h"
#include "storage/ProgramTable.h"
#include "storage/ProjectFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace horalis;

namespace {

QByteArray fullCsv()
{
    ProgramList programs;
    for (int i = 0; i < kMaxPrograms; ++i) {
        TimerProgram p;
        p.Number = quint8(i + 1);
        p.TimerMode = quint8(i % 4);
        p.WeekDay = quint8(1 + i % 7);
        p.Time = EncodeTime(i % 24, i % 60, 0, 0);
        p.Date = EncodeDate(2026, 1 + i % 12, 1 + i % 28);
        p.ActionCount = quint8(1 + i % 6);
        p.ActionCode = {3, 4, 6, 9, 10, 0};
        p.ActionParam = {1, 20, 3, 7, 8, 12};
        p.Title = "Bell \"" + QByteArray::number(i) + "\"; yard, hall";
        p.Commentary = {"first line", "second; line"};
        programs.append(p);
    }
    return ProgramsToCsv(programs, ';');
}

void BM_BuildFrom255ProgramCsv(benchmark::State &state)
{
    const QByteArray csv = fullCsv();
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("built.prg"));
    for (auto _ : state) {
        const TableRead read = ProgramsFromCsv(csv, ';');
        if (!read.ok()) {
            state.SkipWithError("the table did not read");
            break;
        }
        ProjectData data;
        data.Programs = read.programs();
        if (!WriteProjectFile(out, data, DateFormat{}).ok) {
            state.SkipWithError("the project was not written");
            break;
        }
    }
}
BENCHMARK(BM_BuildFrom255ProgramCsv)->Unit(benchmark::kMillisecond);

// The part of the build that is this program's own: reading and checking the
// cells, without the file write (whose flush to the disk the system decides).
void BM_ReadAndCheck255ProgramCsv(benchmark::State &state)
{
    const QByteArray csv = fullCsv();
    for (auto _ : state) {
        const TableRead read = ProgramsFromCsv(csv, ';');
        if (!read.ok())
            state.SkipWithError("the table did not read");
        benchmark::DoNotOptimize(read.rows.size());
    }
}
BENCHMARK(BM_ReadAndCheck255ProgramCsv)->Unit(benchmark::kMillisecond);

} // namespace
