// A change of interface language in the main window, offscreen, with 255
// programs in the list and one of them in the editor panel. Target: the
// language item's handler (menus, hints, every strip, editor panel, the
// action menu with its 271 output entries, the day list, the action rows)
// under 20 ms.
//
// Counters: repaint_us, the window's repaint that follows, averaged per switch.

#include "model/ProjectDocument.h"
#include "storage/ProjectFile.h"
#include "storage/SettingsFile.h"
#include "ui/Prompts.h"
#include "ui/UiLanguage.h"
#include "ui/main/TForm1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace horalis;

namespace {

// A window that loads a project at start needs no answer from the operator.
class SilentPrompts : public Prompts {
public:
    bool askYesNo(QWidget *, const QString &) override { return false; }
    void warn(QWidget *, const QString &) override {}
    void error(QWidget *, const QString &text) override { qFatal("unexpected error: %s", qPrintable(text)); }
    QString openFile(QWidget *, const QString &) override { return {}; }
    QString saveFile(QWidget *, const QString &, const QString &) override { return {}; }
    QString chooseDirectory(QWidget *, const QString &) override { return {}; }
    QAction *execMenu(QMenu *, const QPoint &) override { return nullptr; }
    int execDialog(QDialog *) override { return 0; }
};

// 255 programs of every timer mode with up to six actions each, named as the
// last project of the settings file.
struct Scratch {
    QTemporaryDir dir;
    QString settings = dir.filePath(QStringLiteral("bench.CFG"));

    Scratch()
    {
        ProjectData data;
        data.Project.ProjectName = "Full";
        for (int i = 0; i < kMaxPrograms; ++i) {
            TOrvikProg p;
            p.Number = quint8(i + 1);
            p.TimerMode = quint8(i % 4);
            p.WeekDay = quint8(1 + i % 7);
            p.ActionCount = quint8(1 + i % 6);
            for (int k = 0; k < p.ActionCount; ++k) {
                p.ActionCode[std::size_t(k)] = quint8(k % 2 == 0 ? 3 : 6);
                p.ActionParam[std::size_t(k)] = quint8(1 + k);
            }
            p.Title = "Program " + QByteArray::number(i + 1);
            data.Programs.append(p);
        }
        const QString project = dir.filePath(QStringLiteral("full.prg"));
        if (!WriteProjectFile(project, data, DateFormat{}).ok)
            qFatal("cannot write the project");
        Settings s;
        s.ProjectFileName = project;
        if (!WriteSettings(settings, s).ok)
            qFatal("cannot write the settings");
    }
};

void BM_SwitchLanguageWithFullList(benchmark::State &state)
{
    Scratch scratch;
    SilentPrompts prompts;
    auto window = std::make_unique<TForm1>(&prompts, scratch.settings, scratch.dir.path());
    window->setDateFormat(DateFormat{});
    window->progressDialog()->setCloseDelay(0);
    window->show();
    while (window->FirstActivation())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (window->document()->count() != kMaxPrograms || window->CurrentFrame() < 0) {
        state.SkipWithError("the project did not load");
        return;
    }
    window->ActiveSelected(kMaxPrograms / 2);
    QCoreApplication::processEvents();

    // Alternates French and German, so each switch changes every text.
    bool german = false;
    QElapsedTimer clock;
    qint64 repaintNs = 0;
    for (auto _ : state) {
        german = !german;
        if (german)
            window->Deutsch1Click();
        else
            window->French1Click();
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
