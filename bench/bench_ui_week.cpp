// The week at a glance with a full project, offscreen. Target: a full repaint
// of the week view under 16 ms. Also measured: what one edit costs the open
// window (the agenda recomputed, the marks laid out again, the agenda tab reset).

#include "UiBench.h"
#include "model/ProjectDocument.h"
#include "storage/ProjectFile.h"
#include "ui/schedule/WeekView.h"
#include "ui/schedule/WeekWindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace horalis;

namespace {

struct OpenWeek {
    bench::FullProjectFiles files;
    ProjectDocument doc;
    WeekWindow window{&doc};

    OpenWeek()
    {
        ProjectData data;
        if (!ReadProjectFile(files.project, data, DateFormat{}).ok)
            qFatal("cannot read the project");
        doc.replaceAll(data);
        window.resize(980, 720);
        window.show();
        window.showWeekOf(QDate(2026, 12, 16));
        QApplication::processEvents();
    }
};

OpenWeek &week()
{
    static OpenWeek w;
    return w;
}

void BM_WeekViewFullRepaint(benchmark::State &state)
{
    WeekView *view = week().window.weekView();
    for (auto _ : state)
        view->repaint();
    state.counters["firings"] = double(week().window.agenda().firings.size());
    state.counters["view_px"] = double(view->width() * view->height());
}
BENCHMARK(BM_WeekViewFullRepaint)->Unit(benchmark::kMillisecond);

void BM_WeekWindowFollowsAnEdit(benchmark::State &state)
{
    ProjectDocument &doc = week().doc;
    int minute = 0;
    for (auto _ : state) {
        doc.modifyProgram(3, [&](TimerProgram &p) { p.SetMinute(minute); });
        minute = (minute + 1) % 60;
    }
}
BENCHMARK(BM_WeekWindowFollowsAnEdit)->Unit(benchmark::kMillisecond);

} // namespace
