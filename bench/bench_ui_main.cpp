// The main window built for real, offscreen. Targets: construction plus the
// load of a 255-program project until the list is first painted under 150 ms
// with a peak resident size under 80 MiB; opening a 255-program project into an
// open window under 50 ms; moving the selection one program down under 2 ms;
// shifting the times of 255 selected programs, with the repaint, under 30 ms.
//
// Counters: peak_rss_MiB (VmHWM of the process after the run).

#include "document/BulkEdits.h"
#include "model/ProjectDocument.h"
#include "UiBench.h"
#include "ui/bulk/BulkEditCommands.h"
#include "ui/main/ProgramListView.h"
#include "ui/main/MainWindow.h"
#include "document/ProjectSession.h"
#include "ui/main/EditCommands.h"
#include "ui/main/FileCommands.h"
#include "ui/main/OptionsCommands.h"
#include "ui/main/ProgramSelection.h"
#include "ui/main/SendReceiveCommands.h"
#include "ui/main/ViewCommands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace horalis;

namespace {

bench::FullProjectFiles &scratch()
{
    static bench::FullProjectFiles s;
    return s;
}

// Counts paints of the list so that "until the first paint" can be waited for.
class PaintWatch : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

double peakRssMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

std::unique_ptr<MainWindow> openWindow(bench::BenchPrompts &prompts)
{
    auto window = std::make_unique<MainWindow>(&prompts, scratch().settings, scratch().dir.path());
    window->session()->setDateFormat(DateFormat{});
    window->progressDialog()->setCloseDelay(0);
    PaintWatch watch;
    window->programListView()->viewport()->installEventFilter(&watch);
    window->show();
    while (window->FirstActivation() || watch.paints == 0 || window->document()->count() != kMaxPrograms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    window->programListView()->viewport()->removeEventFilter(&watch);
    return window;
}

void BM_StartWithFullProjectUntilFirstPaint(benchmark::State &state)
{
    bench::BenchPrompts prompts;
    for (auto _ : state) {
        auto window = openWindow(prompts);
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["peak_rss_MiB"] = peakRssMiB();
}
BENCHMARK(BM_StartWithFullProjectUntilFirstPaint)->Unit(benchmark::kMillisecond);

void BM_OpenFullProjectIntoOpenWindow(benchmark::State &state)
{
    bench::BenchPrompts prompts;
    prompts.file = scratch().project;
    auto window = openWindow(prompts);
    for (auto _ : state) {
        window->fileCommands()->openProject();
        QCoreApplication::processEvents();
        if (window->document()->count() != kMaxPrograms)
            state.SkipWithError("the project did not load");
    }
    state.counters["peak_rss_MiB"] = peakRssMiB();
}
BENCHMARK(BM_OpenFullProjectIntoOpenWindow)->Unit(benchmark::kMillisecond);

void BM_MoveSelectionOneDown(benchmark::State &state)
{
    bench::BenchPrompts prompts;
    auto window = openWindow(prompts);
    window->programSelection()->selectFirst();
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    qint64 selectNs = 0, paintNs = 0;
    for (auto _ : state) {
        clock.start();
        if (window->session()->current() == kMaxPrograms - 1)
            window->programSelection()->navigateByKey(Qt::Key_Home);
        else
            window->programSelection()->navigateByKey(Qt::Key_Down);
        selectNs += clock.nsecsElapsed();
        // Until the window has repainted.
        clock.start();
        QCoreApplication::processEvents();
        paintNs += clock.nsecsElapsed();
    }
    // Where the time goes: the selection (list, editor panel) and the repaint.
    state.counters["select_us"] = benchmark::Counter(double(selectNs) / 1000, benchmark::Counter::kAvgIterations);
    state.counters["paint_us"] = benchmark::Counter(double(paintNs) / 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MoveSelectionOneDown)->Unit(benchmark::kMicrosecond);

void BM_ShiftAllSelectedWithRepaint(benchmark::State &state)
{
    bench::BenchPrompts prompts;
    auto window = openWindow(prompts);
    window->programSelection()->selectFirst();
    window->bulkCommands()->selectAll();
    QCoreApplication::processEvents();
    int minutes = 1;
    for (auto _ : state) {
        const BulkResult shifted = ShiftTimes(*window->session(), window->bulkCommands()->selectedRows(), minutes);
        if (!shifted.result.ok() || shifted.selected.size() != kMaxPrograms)
            state.SkipWithError("the shift did not reach every program");
        // Until the window has repainted.
        QCoreApplication::processEvents();
        minutes = -minutes;
    }
}
BENCHMARK(BM_ShiftAllSelectedWithRepaint)->Unit(benchmark::kMillisecond);

} // namespace
