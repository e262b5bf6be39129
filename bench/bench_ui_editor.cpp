// The editor panel, offscreen. Targets: BuildActionMenus (some 2,400 menu
// entries, run once at start-up) under 30 ms; LoadEditorPanel for one
// program under 1 ms.

#include "model/ProjectDocument.h"
#include "UiBench.h"
#include "ui/main/ActionEditor.h"
#include "ui/main/ColumnMenu.h"
#include "ui/main/EditorPanel.h"

#include <QApplication>
#include <QMenu>
#include <benchmark/benchmark.h>
#include <memory>

using namespace horalis;

namespace {

// The action editor's construction is its six rows and BuildActionMenus; the
// rows are a dozen widgets, the menus nearly all of the time.
void BM_BuildActionMenus(benchmark::State &state)
{
    ProjectDocument doc;
    bench::BenchPrompts prompts;
    std::size_t entries = 0;
    for (auto _ : state) {
        auto editor = std::make_unique<ActionEditor>(&doc, &prompts);
        benchmark::DoNotOptimize(editor.get());
        state.PauseTiming();
        entries = std::size_t(editor->findChildren<QAction *>().size()
                              + editor->actionMenu()->findChildren<QAction *>().size()
                              + editor->valueMenu()->findChildren<QAction *>().size()
                              + editor->numberMenu()->findChildren<QAction *>().size()
                              + editor->colorMenu()->findChildren<QAction *>().size());
        editor.reset();
        state.ResumeTiming();
    }
    state.counters["entries"] = double(entries);
}
BENCHMARK(BM_BuildActionMenus)->Unit(benchmark::kMillisecond);

void BM_LoadEditorPanel(benchmark::State &state)
{
    ProjectDocument doc;
    bench::BenchPrompts prompts;
    const int row = doc.appendNewProgram();
    doc.modifyProgram(row, [](TOrvikProg &p) {
        p.ActionCount = 4;
        p.ActionCode = {3, 9, 10, 3, 1, 1};
        p.ActionParam = {1, 12, 40, 3, 0, 0};
        p.Commentary = {"Opening announcement", "then the doors"};
    });
    EditorPanel panel(&doc, &prompts);
    panel.resize(960, EditorPanel::kExpandedHeight);
    panel.show();
    panel.setCurrentRow(row);
    for (auto _ : state)
        panel.LoadEditorPanel();
}
BENCHMARK(BM_LoadEditorPanel)->Unit(benchmark::kMicrosecond);

} // namespace
