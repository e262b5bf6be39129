// The editor panel, offscreen. Targets: the action editor with its menus
// (some 2,400 entries, built at the first menu) under 30 ms; LoadEditorPanel for one
// program under 1 ms; undo and redo of one panel edit, the repaint of the
// program's strip included, under 2 ms.

#include "document/ProjectSession.h"
#include "model/ProjectDocument.h"
#include "UiBench.h"
#include "ui/main/ActionEditor.h"
#include "ui/main/ColumnMenu.h"
#include "ui/main/EditorPanel.h"
#include "ui/main/FrameDelegate.h"
#include "ui/main/ProgramListModel.h"
#include "ui/main/ProgramListView.h"

#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QUndoStack>
#include <benchmark/benchmark.h>
#include <memory>

using namespace horalis;

namespace {

// The action editor's construction is its six rows; its menus are built the
// first time one is needed: the rows are a dozen widgets, the menus nearly
// all of the time.
void BM_BuildActionMenus(benchmark::State &state)
{
    ProjectSession session;
    bench::BenchPrompts prompts;
    std::size_t entries = 0;
    for (auto _ : state) {
        auto editor = std::make_unique<ActionEditor>(&session, &prompts);
        benchmark::DoNotOptimize(editor->actionMenu());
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
    ProjectSession session;
    ProjectDocument &doc = *session.document();
    bench::BenchPrompts prompts;
    const int row = doc.appendNewProgram();
    doc.modifyProgram(row, [](TimerProgram &p) {
        p.ActionCount = 4;
        p.ActionCode = {3, 9, 10, 3, 1, 1};
        p.ActionParam = {1, 12, 40, 3, 0, 0};
        p.Commentary = {"Opening announcement", "then the doors"};
    });
    EditorPanel panel(&session, &prompts);
    panel.resize(960, EditorPanel::kExpandedHeight);
    panel.show();
    session.setCurrent(row);
    for (auto _ : state)
        panel.LoadEditorPanel();
}
BENCHMARK(BM_LoadEditorPanel)->Unit(benchmark::kMicrosecond);

// One click on "Active" of the current program of a full project, then undo
// and redo of it, each with the list's repaint of that program's strip and
// the panel's reload: what the operator waits for after Ctrl+Z.
void BM_UndoRedoPanelEdit(benchmark::State &state)
{
    ProjectSession session;
    ProjectDocument &doc = *session.document();
    for (int i = 0; i < 255; ++i)
        doc.appendNewProgram();
    bench::BenchPrompts prompts;
    QWidget window;
    ProgramListModel model(&doc);
    auto *list = new ProgramListView(&window);
    list->setModel(&model);
    list->setItemDelegate(new FrameDelegate(list));
    list->setGeometry(0, 0, 960, 300);
    auto *panel = new EditorPanel(&session, &prompts, &window);
    panel->setGeometry(0, 300, 960, EditorPanel::kExpandedHeight);
    window.resize(960, 300 + EditorPanel::kExpandedHeight);
    window.show();
    const int row = 3;
    session.setCurrent(row);
    QApplication::processEvents();
    panel->findChild<QCheckBox *>(QStringLiteral("mxFlatCheckBox1"))->click();
    QUndoStack *stack = session.undoStack();
    const QRect strip = list->visualRect(model.index(row));
    for (auto _ : state) {
        stack->undo();
        list->viewport()->repaint(strip);
        stack->redo();
        list->viewport()->repaint(strip);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_UndoRedoPanelEdit)->Unit(benchmark::kMicrosecond);

} // namespace
