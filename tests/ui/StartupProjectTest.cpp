// The project given on the editor's command line takes the place of the last
// one the settings name, and becomes the last one in turn.

#include "MainWindowFixture.h"

#include "ui/main/MainWindow.h"
#include "document/ProjectSession.h"
#include "ui/main/EditCommands.h"
#include "ui/main/FileCommands.h"
#include "ui/main/OptionsCommands.h"
#include "ui/main/ProgramSelection.h"
#include "ui/main/SendReceiveCommands.h"
#include "ui/main/ViewCommands.h"

#include <QDir>
#include <QFile>

using namespace horalis;

TEST_F(MainWindowTest, StartupProjectIsOpenedInsteadOfTheLastOne)
{
    // The settings name a three-program project as the last one, while the given project has five
    // programs and its own name.
    writeSettings(writeProject("last.prg", project(3)));
    ProjectData given = project(5);
    given.Project.ProjectName = "Given";
    const QString file = writeProject("given.prg", given);

    window = std::make_unique<MainWindow>(&prompts, settingsPath(), dir.path());
    window->session()->setDateFormat(DateFormat{});
    window->progressDialog()->setCloseDelay(0);
    window->setStartupProject(file);
    window->show();
    // This polls up to 200 times at 5 ms, about one second, until the window reports its first
    // activation as done. Only then are the checks made.
    for (int i = 0; i < 200 && window->FirstActivation(); ++i)
        QTest::qWait(5);
    ASSERT_FALSE(window->FirstActivation());

    // Numbers 1 to 5 show the given five-program project was opened, not the three programs of
    // last.prg.
    EXPECT_EQ(numbers(), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(": Given[*]")));
    EXPECT_EQ(window->session()->fileName(), file);
    EXPECT_EQ(window->session()->current(), 0);
    // A project just opened from the command line is not marked modified.
    EXPECT_FALSE(window->document()->isModified());
    window->close();

    QFile settings(settingsPath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    // The settings file is read as plain lines. Index 6, the seventh line, must now hold the given
    // file's path in local 8-bit encoding.
    const QList<QByteArray> lines = settings.readAll().split('\n');
    ASSERT_GT(lines.size(), 6);
    EXPECT_EQ(lines[6].trimmed(), file.toLocal8Bit());
}

TEST_F(MainWindowTest, InstalledAmongTheSystemsProgramsTheFirstExportStartsAtHome)
{
    window = std::make_unique<MainWindow>(&prompts, settingsPath(), QStringLiteral("/usr/bin"));
    // With /usr/bin as the third argument, the export path falls back to the home directory with a
    // trailing separator.
    EXPECT_EQ(window->session()->exportPath(), QDir::homePath() + QLatin1Char('/'));
}

TEST_F(MainWindowTest, AStartPathThatCannotBeOpenedGivesAnEmptyProjectAndTheMessageOfOpen)
{
    const struct {
        const char *name;
        QString path;
    } cases[] = {
        {"moved file", path("moved.prg")},
        {"folder", dir.path()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The last project is there, but the user asked for another one.
        writeSettings(writeProject("last.prg", project(3)));
        window = std::make_unique<MainWindow>(&prompts, settingsPath(), dir.path());
        window->session()->setDateFormat(DateFormat{});
        window->progressDialog()->setCloseDelay(0);
        window->setStartupProject(c.path);
        window->show();
        for (int i = 0; i < 200 && window->FirstActivation(); ++i)
            QTest::qWait(5);
        ASSERT_FALSE(window->FirstActivation());

        // There must be exactly one message, an error. The window falls back to an empty document
        // rather than to last.prg.
        ASSERT_EQ(prompts.log.size(), 1);
        EXPECT_TRUE(prompts.log[0].startsWith(QStringLiteral("error: "))) << prompts.log[0].toStdString();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(doc().count(), 0);
        EXPECT_TRUE(window->session()->fileName().isEmpty());
        EXPECT_FALSE(window->document()->isModified());

        // File > Open of the same path says the same.
        prompts.files.push_back(c.path);
        trigger("Open1");
        // Open adds two log entries, and the last must repeat the start-up error word for word.
        ASSERT_EQ(prompts.log.size(), 3);
        EXPECT_EQ(prompts.log[2], prompts.log[0]);
        prompts.log.clear();
        // Clearing the log and destroying the window lets the next case start fresh; its settings
        // are rewritten at the top of the loop.
        window.reset();
    }
}
