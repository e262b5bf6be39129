// The project given on the editor's command line takes the place of the last
// one the settings name, and becomes the last one in turn.

#include "MainWindowFixture.h"

#include "ui/main/TForm1.h"

#include <QDir>
#include <QFile>

using namespace horalis;

TEST_F(MainWindowTest, StartupProjectIsOpenedInsteadOfTheLastOne)
{
    writeSettings(writeProject("last.prg", project(3)));
    ProjectData given = project(5);
    given.Project.ProjectName = "Given";
    const QString file = writeProject("given.prg", given);

    window = std::make_unique<TForm1>(&prompts, settingsPath(), dir.path());
    window->setDateFormat(DateFormat{});
    window->progressDialog()->setCloseDelay(0);
    window->setStartupProject(file);
    window->show();
    for (int i = 0; i < 200 && window->FirstActivation(); ++i)
        QTest::qWait(5);
    ASSERT_FALSE(window->FirstActivation());

    EXPECT_EQ(numbers(), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(": Given[*]")));
    EXPECT_EQ(window->ProjectFileName(), file);
    EXPECT_EQ(window->CurrentFrame(), 0);
    EXPECT_FALSE(window->IsModified());
    window->close();

    QFile settings(settingsPath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = settings.readAll().split('\n');
    ASSERT_GT(lines.size(), 6);
    EXPECT_EQ(lines[6].trimmed(), file.toLocal8Bit());
}

TEST_F(MainWindowTest, InstalledAmongTheSystemsProgramsTheFirstExportStartsAtHome)
{
    window = std::make_unique<TForm1>(&prompts, settingsPath(), QStringLiteral("/usr/bin"));
    EXPECT_EQ(window->ExportPath(), QDir::homePath() + QLatin1Char('/'));
}
