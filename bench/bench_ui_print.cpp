// The printed schedule of a full project: the whole PDF (layout pass, drawing
// pass, the week's agenda) from the programs to the file's bytes. Drawing text
// needs the application object that the window benchmarks' main() creates.

#include "model/Palette.h"
#include "print/ScheduleDocument.h"

#include <benchmark/benchmark.h>

using namespace horalis;

namespace {

// 255 programs of every timer mode, one to six actions, three commentary lines.
ProjectData fullProject()
{
    ProjectData data;
    data.Project.ProjectName = "Full project";
    data.Project.Comments = {"First comment line", "Second comment line"};
    for (int i = 0; i < kMaxPrograms; ++i) {
        TimerProgram p;
        p.Number = quint8(i + 1);
        p.TimerMode = quint8(i % 4);
        p.SetDate(EncodeDate(2026, 12, 14 + i % 7));
        p.WeekDay = quint8(1 + i % 7);
        p.SetHour(i % 24);
        p.SetMinute(i % 60);
        p.ActionCount = quint8(1 + i % 6);
        for (std::size_t k = 0; k < kActionSlots; ++k) {
            p.ActionCode[k] = quint8((i + int(k)) % 13);
            p.ActionParam[k] = quint8(1 + (i + int(k)) % 200);
        }
        p.Title = "Program title " + QByteArray::number(i + 1);
        p.Color = PaletteColor(1 + i % kColorGroupCount);
        p.Commentary = {"Commentary line one", "Commentary line two", "Commentary line three"};
        data.Programs.append(p);
    }
    return data;
}

void BM_SchedulePdfFullProject(benchmark::State &state)
{
    const ProjectData data = fullProject();
    PrintOptions options;
    options.locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
    options.week = QDate(2026, 12, 16);
    options.printedAt = QDateTime(QDate(2026, 12, 12), QTime(10, 0));
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray pdf = SchedulePdf(data, options);
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.constData());
    }
    state.counters["pdf_bytes"] = double(bytes);
}
BENCHMARK(BM_SchedulePdfFullProject)->Unit(benchmark::kMillisecond);

} // namespace
