// A change of interface language in the main window, offscreen, with 255
// programs in the list and one of them in the editor panel. Target: the
// language item's handler (menus, hints, every strip, editor panel, the
// action menu with its 271 output entries, the day list, the action rows)
// under 20 ms.
//
// Counters: repaint_us, the window's repaint that follows, averaged per switch.

#include "model/ProjectDocument.h"
#include "UiBench.h"
#include "ui/UiLanguage.h"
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
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace horalis;

namespace {

void BM_SwitchLanguageWithFullList(benchmark::State &state)
{
    bench::FullProjectFiles scratch;
    bench::BenchPrompts prompts;
    auto window = std::make_unique<MainWindow>(&prompts, scratch.settings, scratch.dir.path());
    window->session()->setDateFormat(DateFormat{});
    window->progressDialog()->setCloseDelay(0);
    window->show();
    while (window->FirstActivation())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (window->document()->count() != kMaxPrograms || window->session()->current() < 0) {
        state.SkipWithError("the project did not load");
        return;
    }
    window->programSelection()->selectProgram(kMaxPrograms / 2);
    QCoreApplication::processEvents();

    // Alternates French and German, so each switch changes every text.
    bool german = false;
    QElapsedTimer clock;
    qint64 repaintNs = 0;
    for (auto _ : state) {
        german = !german;
        if (german)
            window->optionsCommands()->chooseGerman();
        else
            window->optionsCommands()->chooseFrench();
        state.PauseTiming();
        clock.start();
        QCoreApplication::processEvents();
        repaintNs += clock.nsecsElapsed();
        state.ResumeTiming();
    }
    if (uiLanguage() != (german ? kGerman : kFrench))
        state.SkipWithError("the language did not change");
    state.counters["repaint_us"] = benchmark::Counter(double(repaintNs) / 1000, benchmark::Counter::kAvgIterations);
    window->close();
}
BENCHMARK(BM_SwitchLanguageWithFullList)->Unit(benchmark::kMillisecond);

} // namespace
