// Where the week view and the findings window open: fully on the main
// window's screen, then where the user left them.

#include "MainWindowFixture.h"

#include "ui/WindowPlacement.h"
#include "ui/schedule/FindingsWindow.h"
#include "ui/schedule/WeekWindow.h"

#include <QScreen>

#include <gtest/gtest.h>

namespace horalis {
namespace {

TEST(FitOnScreen, MovesAndCutsDownFramesOntoTheScreen)
{
    const QRect screen(0, 0, 1700, 1000);
    const QRect right(1700, 0, 1280, 1024);
    struct Case {
        const char *what;
        QRect frame, available;
        QSize minimum;
        QRect expected;
    };
    const Case cases[] = {
        {"already inside", {100, 100, 980, 720}, screen, {}, {100, 100, 980, 720}},
        {"15 px below the bottom", {360, 295, 980, 720}, screen, {}, {360, 280, 980, 720}},
        {"past the top left", {-50, -20, 400, 300}, screen, {}, {0, 0, 400, 300}},
        {"past the right", {1500, 400, 400, 300}, screen, {}, {1300, 400, 400, 300}},
        {"larger than the screen", {100, 100, 2000, 1200}, screen, {}, {0, 0, 1700, 1000}},
        {"its minimum is wider: the title bar stays on", {100, 100, 2000, 1200}, screen, {1800, 900},
         {0, 0, 1800, 1000}},
        {"a second screen to the right", {1500, 100, 400, 300}, right, {}, {1700, 100, 400, 300}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FitOnScreen(c.frame, c.available, c.minimum), c.expected) << c.what;
}

class WindowPlacementTest : public MainWindowTest {
protected:
    void SetUp() override { ForgetWindowPlaces(); }
    void TearDown() override
    {
        ForgetWindowPlaces();
        MainWindowTest::TearDown();
    }

    // The main window low on its screen, as a user leaves it.
    MainWindow &startLow()
    {
        MainWindow &w = start(QSize(600, 250));
        const QRect screen = w.screen()->availableGeometry();
        w.move(screen.left() + 100, screen.bottom() - 260);
        return w;
    }

    // Wholly on the main window's screen; a window whose least width is wider
    // than the screen keeps its left edge, and its title bar, on it.
    static void expectOnScreen(const QWidget *window, const QWidget *main)
    {
        const QRect screen = main->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        const std::string where = window->objectName().toStdString() + " at " + std::to_string(frame.x()) + "," +
                                  std::to_string(frame.y()) + " " + std::to_string(frame.width()) + "x" +
                                  std::to_string(frame.height());
        EXPECT_GE(frame.top(), screen.top()) << where;
        EXPECT_LE(frame.bottom(), screen.bottom()) << where;
        EXPECT_GE(frame.left(), screen.left()) << where;
        if (window->minimumWidth() < screen.width())
            EXPECT_LE(frame.right(), screen.right()) << where;
        else
            EXPECT_EQ(frame.left(), screen.left()) << where;
    }
};

TEST_F(WindowPlacementTest, WeekAndFindingsWindowsOpenWhollyOnTheMainWindowsScreen)
{
    MainWindow &w = startLow();
    trigger("WeekAtAGlance1");
    ASSERT_NE(w.viewCommands()->weekWindow(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.viewCommands()->weekWindow()));
    expectOnScreen(w.viewCommands()->weekWindow(), &w);

    trigger("CheckSchedule1");
    ASSERT_NE(w.editCommands()->findingsWindow(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.editCommands()->findingsWindow()));
    expectOnScreen(w.editCommands()->findingsWindow(), &w);
    // Over the main window, as far as the screen lets it: here it fits beside the bottom edge.
    EXPECT_NEAR(w.editCommands()->findingsWindow()->frameGeometry().center().x(), w.frameGeometry().center().x(), 2);
    EXPECT_EQ(w.editCommands()->findingsWindow()->frameGeometry().bottom(), w.screen()->availableGeometry().bottom());
}

TEST_F(WindowPlacementTest, AWindowReopensWhereTheUserLeftItEvenAsANewWindow)
{
    MainWindow &w = startLow();
    trigger("CheckSchedule1");
    FindingsWindow *findings = w.editCommands()->findingsWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(findings));
    const QRect screen = w.screen()->availableGeometry();
    const QRect left(QPoint(screen.left() + 20, screen.top() + 30), findings->minimumSize().expandedTo(findings->minimumSizeHint()) + QSize(10, 20));
    findings->resize(left.size());
    findings->move(left.topLeft());
    findings->close();

    trigger("CheckSchedule1");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(findings));
    EXPECT_EQ(findings->pos(), left.topLeft());
    EXPECT_EQ(findings->size(), left.size());
    findings->close();

    // Another window of the same kind, for the life of the program.
    FindingsWindow another(w.document(), &w);
    another.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&another));
    EXPECT_EQ(another.pos(), left.topLeft());
    EXPECT_EQ(another.size(), left.size());
}

} // namespace
} // namespace horalis
