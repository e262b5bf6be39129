#pragma once
// A main window built the way the editor builds it, in a scratch directory,
// with scripted prompts, a fixed date format and a progress dialog that closes
// at once.

#include "ScriptedPrompts.h"

#include "link/PlayerLink.h"
#include "model/Palette.h"
#include "model/ProjectDocument.h"
#include "storage/ProjectFile.h"
#include "storage/SettingsFile.h"
#include "ui/UiLanguage.h"
#include "ui/main/MainWindow.h"
#include "document/ProjectSession.h"
#include "ui/main/EditCommands.h"
#include "ui/main/FileCommands.h"
#include "ui/main/OptionsCommands.h"
#include "ui/main/ProgramSelection.h"
#include "ui/main/SendReceiveCommands.h"
#include "ui/main/ViewCommands.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace horalis {

class MainWindowTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    std::unique_ptr<MainWindow> window;

    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
    QString settingsPath() const { return path("horalis-programmer.CFG"); }

    // A settings file naming `project` as the last project, in `language`.
    void writeSettings(const QString &project, Language language = kEnglish)
    {
        Settings s;
        s.language = language;
        s.ProjectFileName = project;
        s.ExportPath = dir.path() + QLatin1Char('/');
        ASSERT_TRUE(WriteSettings(settingsPath(), s).ok);
    }

    // `count` programs numbered 1..count, colour groups and titles given by the callers' pattern.
    static ProjectData project(int count, const std::function<void(int, TimerProgram &)> &shape = {})
    {
        ProjectData data;
        data.Project.ProjectName = "Demo";
        for (int i = 0; i < count; ++i) {
            TimerProgram p;
            p.Number = quint8(i + 1);
            p.Title = "Program " + QByteArray::number(i + 1);
            if (shape)
                shape(i, p);
            data.Programs.append(p);
        }
        return data;
    }

    QString writeProject(const char *name, const ProjectData &data)
    {
        const QString file = path(name);
        EXPECT_TRUE(WriteProjectFile(file, data, DateFormat{}).ok);
        return file;
    }

    // Builds and shows the window and waits for its first activation. Unless
    // told otherwise, a settings file fixes the language to English first.
    MainWindow &start(QSize size = QSize(1100, 700), bool defaultSettings = true)
    {
        if (defaultSettings && !QFile::exists(settingsPath()))
            writeSettings(QString());
        window = std::make_unique<MainWindow>(&prompts, settingsPath(), dir.path());
        window->session()->setDateFormat(DateFormat{});
        window->progressDialog()->setCloseDelay(0);
        window->resize(size);
        window->show();
        for (int i = 0; i < 200 && window->FirstActivation(); ++i)
            QTest::qWait(5);
        EXPECT_FALSE(window->FirstActivation());
        return *window;
    }

    // Adds `count` programs through the New Program command.
    void addPrograms(int count)
    {
        for (int i = 0; i < count; ++i)
            window->editCommands()->newProgram();
    }

    QAction *action(const char *name) const
    {
        auto *a = window->findChild<QAction *>(QLatin1String(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // A transfer it starts runs on the link's thread: waits until it is over
    // and the window has taken its outcome, as a user would before looking.
    void trigger(const char *name) const
    {
        const bool idle = !window->sendReceiveCommands()->playerLink()->isRunning();
        action(name)->trigger();
        if (idle)
            waitForTransfer();
    }
    void waitForTransfer() const
    {
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return !window->sendReceiveCommands()->playerLink()->isRunning() && !window->progressDialog()->isVisible(); }, 60000))
            << "the transfer never ended";
    }

    ProjectDocument &doc() const { return *window->document(); }
    QList<int> numbers() const
    {
        QList<int> out;
        for (const TimerProgram &p : doc().programs())
            out << p.Number;
        return out;
    }

    void TearDown() override
    {
        prompts.expectAllUsed();
        window.reset();
        setUiLanguage(kEnglish);
    }
};

} // namespace horalis
