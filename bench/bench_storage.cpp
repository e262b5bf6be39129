// Files of a full project: 255 programs with 20 commentary lines each, and
// the player's schedule file. Each operation should stay under 5 ms.

#include "storage/ProjectFile.h"
#include "storage/ScheduleFile.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace horalis;

namespace {

// Builds the benchmark's project. Each of the kMaxPrograms programs gets its own title, and its
// date, hour, minute and timer mode cycle with n, so no two neighbours are alike. Every program
// has 20 commentary lines, and the project has 20 comment lines.
ProjectData fullProject()
{
    ProjectData d;
    d.Project.Comments = TextLines(20, QByteArray("A comment line of the project, of ordinary length."));
    for (int n = 1; n <= kMaxPrograms; ++n) {
        TimerProgram p;
        p.Number = quint8(n);
        p.SetDate(EncodeDate(2026, 1 + n % 12, 1 + n % 28));
        p.SetHour(n % 24);
        p.SetMinute(n % 60);
        p.TimerMode = quint8(n % 4);
        p.ActionCount = 3;
        p.Title = QByteArray("Program title ") + QByteArray::number(n);
        p.Commentary = TextLines(20, QByteArray("Commentary line: what this program announces and why."));
        d.Programs.append(p);
    }
    return d;
}

// One default date format is shared by every benchmark here, so writes and reads use the same date
// layout.
const DateFormat kFormat;

void BM_WriteProject(benchmark::State &state)
{
    const ProjectData d = fullProject();
    // The directory lives for the whole benchmark, so each iteration overwrites the same file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.prg"));
    for (auto _ : state) {
        const FileResult r = WriteProjectFile(path, d, kFormat);
        if (!r.ok)
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_WriteProject)->Unit(benchmark::kMillisecond);

// The same without the disk: QSaveFile's sync to disk is most of the wall time above.
void BM_ProjectFileBytes(benchmark::State &state)
{
    const ProjectData d = fullProject();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProjectFileBytes(d, kFormat));
}
BENCHMARK(BM_ProjectFileBytes)->Unit(benchmark::kMillisecond);

void BM_ReadProject(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.prg"));
    // The file is written once, before the timed loop. Only reading it is measured.
    WriteProjectFile(path, fullProject(), kFormat);
    for (auto _ : state) {
        ProjectData d;
        const FileResult r = ReadProjectFile(path, d, kFormat);
        // A read that succeeds but returns fewer than kMaxPrograms programs still fails the run.
        if (!r.ok || d.Programs.size() != kMaxPrograms)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_ReadProject)->Unit(benchmark::kMillisecond);

void BM_ExportSchedule(benchmark::State &state)
{
    const ProjectData d = fullProject();
    QTemporaryDir dir;
    // Each export gets the address of this one list, which lives across all iterations.
    QStringList verification;
    for (auto _ : state) {
        const FileResult r = ExportSchedule(d.Programs, dir.path(), kFormat, {}, &verification);
        if (!r.ok)
            state.SkipWithError("export failed");
    }
}
BENCHMARK(BM_ExportSchedule)->Unit(benchmark::kMillisecond);

void BM_ImportSchedule(benchmark::State &state)
{
    QTemporaryDir dir;
    // The schedule is exported once, with the optional arguments left out. ScheduleFilePath then
    // gives where that export put the file in the directory.
    ExportSchedule(fullProject().Programs, dir.path(), kFormat);
    const QString path = ScheduleFilePath(dir.path());
    for (auto _ : state) {
        ProgramList programs;
        const FileResult r = ImportSchedule(path, programs);
        // As with reading a project, the import must succeed and return every one of the
        // kMaxPrograms programs.
        if (!r.ok || programs.size() != kMaxPrograms)
            state.SkipWithError("import failed");
        benchmark::DoNotOptimize(programs);
    }
}
BENCHMARK(BM_ImportSchedule)->Unit(benchmark::kMillisecond);

} // namespace
