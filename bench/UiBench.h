#pragma once
// What the window benchmarks share: prompts that answer without a person, and
// a full project on disk named as the last project of a settings file.

#include "model/ProgramList.h"
#include "storage/ProjectFile.h"
#include "storage/SettingsFile.h"
#include "ui/Prompts.h"

#include <QTemporaryDir>

namespace horalis::bench {

// Answers every question with No and every open dialog with `file`; an error
// box means the benchmark measures something else than it claims, so it stops.
class BenchPrompts : public Prompts {
public:
    QString file;
    bool askYesNo(QWidget *, const QString &) override { return false; }
    void warn(QWidget *, const QString &) override {}
    void error(QWidget *, const QString &text) override { qFatal("unexpected error: %s", qPrintable(text)); }
    QString openFile(QWidget *, const QString &, const QString &) override { return file; }
    QString saveFile(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString chooseDirectory(QWidget *, const QString &) override { return {}; }
    QAction *execMenu(QMenu *, const QPoint &) override { return nullptr; }
    int execDialog(QDialog *) override { return 0; }
};

// 255 programs of every timer mode with one to six actions each.
struct FullProjectFiles {
    QTemporaryDir dir;
    QString project = dir.filePath(QStringLiteral("full.prg"));
    QString settings = dir.filePath(QStringLiteral("bench.CFG"));

    FullProjectFiles()
    {
        ProjectData data;
        data.Project.ProjectName = "Full";
        for (int i = 0; i < kMaxPrograms; ++i) {
            TimerProgram p;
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
        if (!WriteProjectFile(project, data, DateFormat{}).ok)
            qFatal("cannot write the project");
        Settings s;
        s.ProjectFileName = project;
        if (!WriteSettings(settings, s).ok)
            qFatal("cannot write the settings");
    }
};

} // namespace horalis::bench
