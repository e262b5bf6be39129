// The week at a glance: it follows the document, and a click names the program.

#include "MainWindowFixture.h"

#include "ui/main/EditorPanel.h"
#include "ui/schedule/WeekView.h"
#include "ui/schedule/WeekWindow.h"

#include <QLabel>
#include <QLocale>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace horalis;

namespace {

// Wednesday 16 December 2026, 10:00.
const TDateTime kWednesday = EncodeDate(2026, 12, 16) + EncodeTime(10, 0, 0, 0);

// Sets a default QLocale for one scope and puts the previous one back on exit, so one test's
// locale does not leak into the next.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_old); }

private:
    // Built before the constructor body runs, so it holds the default locale in effect before
    // setDefault replaces it.
    QLocale m_old;
};

// Builds program `number` at hour:minute with TimerMode 1; the tests count it once on each of the
// seven days, e.g. three such programs give 21 agenda rows.
TimerProgram daily(int number, int hour, int minute)
{
    TimerProgram p;
    p.Number = quint8(number);
    p.TimerMode = 1;
    p.SetHour(hour);
    p.SetMinute(minute);
    p.Title = "Daily " + QByteArray::number(number);
    return p;
}

// Returns the index in the window's agenda of program `number` firing on the week's day `day` (0
// is the first day shown), or -1 when it does not fire that day.
int firingOf(const WeekWindow &w, int number, int day)
{
    const auto &firings = w.agenda().firings;
    for (int i = 0; i < firings.size(); ++i)
        if (firings[i].number == number && firings[i].day() == day)
            return i;
    return -1;
}

TEST(WeekWindow, AnEditMovesTheMarkAndASwitchedOffProgramDisappears)
{
    ScopedClock clock(kWednesday);
    LocaleScope locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    ProjectDocument doc;
    ProjectData data;
    data.Programs = {daily(1, 8, 0), daily(2, 9, 30)};
    doc.replaceAll(data);
    WeekWindow window(&doc);
    window.resize(900, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // With United Kingdom weeks starting on Monday, Wednesday 16 December falls in the week of 14
    // December.
    EXPECT_EQ(window.firstDay(), QDate(2026, 12, 14)); // Monday
    WeekView *view = window.weekView();
    // Day 2 is Wednesday, and program 1's 08:00 mark lies inside the cell of column 2, hour 8.
    const QRect before = view->markRect(firingOf(window, 1, 2));
    ASSERT_TRUE(before.isValid());
    EXPECT_TRUE(view->cellRect(2, 8).contains(before));

    // The edit goes only to the document; the window's marks must follow it without any call on
    // the window.
    doc.modifyProgram(0, [](TimerProgram &p) { p.SetHour(14); });
    const QRect after = view->markRect(firingOf(window, 1, 2));
    EXPECT_TRUE(view->cellRect(2, 14).contains(after));
    // A later hour draws lower, so the move from 08:00 to 14:00 raises the mark's top.
    EXPECT_GT(after.top(), before.top());
    // Hit-testing the mark's centre finds the same firing, which is what a click relies on.
    EXPECT_EQ(view->firingAt(after.center()), firingOf(window, 1, 2));

    // From Friday 12:00 on, 1 switches 2 off: Saturday and Sunday lose their 09:30 mark.
    doc.modifyProgram(0, [](TimerProgram &p) {
        p.TimerMode = 2;
        p.WeekDay = 5;
        p.SetHour(12);
        p.ActionCount = 1;
        p.ActionCode[0] = 10;
        p.ActionParam[0] = 2;
    });
    // Days 0 to 4, Monday to Friday, keep program 2, since Friday's 09:30 comes before the 12:00
    // switch-off.
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(firingOf(window, 2, day) >= 0, day <= 4) << day;
    // 6 rows: the five firings of program 2 plus program 1's single firing on Friday.
    EXPECT_EQ(window.agendaTable()->model()->rowCount(), 6);

    // Index 1 is program 2; only program 1's Friday firing remains.
    doc.removeProgram(1);
    EXPECT_EQ(window.agendaTable()->model()->rowCount(), 1);
}

TEST(WeekWindow, WeeksStartOnTheLocalesFirstDayAndStepByWeeks)
{
    ScopedClock clock(kWednesday);
    ProjectDocument doc;
    {
        LocaleScope locale(QLocale(QLocale::English, QLocale::UnitedStates));
        WeekWindow window(&doc);
        // United States weeks start on Sunday, so Wednesday 16 December belongs to the week of the
        // 13th.
        EXPECT_EQ(window.firstDay(), QDate(2026, 12, 13)); // Sunday
        window.nextWeek();
        EXPECT_EQ(window.firstDay(), QDate(2026, 12, 20));
        window.previousWeek();
        window.previousWeek();
        // Each step moves seven days: one forward from the 13th gives the 20th, and two back from
        // there give the 6th.
        EXPECT_EQ(window.firstDay(), QDate(2026, 12, 6));
        window.thisWeek();
        EXPECT_EQ(window.firstDay(), QDate(2026, 12, 13));
    }
    // Across a year end, with a week that starts on Saturday.
    EXPECT_EQ(WeekWindow::WeekStart(QDate(2027, 1, 1), Qt::Saturday), QDate(2026, 12, 26));
    // A date that is already the week's first day is its own week start.
    EXPECT_EQ(WeekWindow::WeekStart(QDate(2026, 12, 26), Qt::Saturday), QDate(2026, 12, 26));
}

// The chime: 07:30 switches the hourly chime on, 17:30 off; saved active.
TEST(WeekWindow, CountsTheFlagsFromTodayAndSaysSo)
{
    ScopedClock clock(kWednesday);
    LocaleScope locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    ProjectDocument doc;
    ProjectData data;
    TimerProgram in = daily(1, 7, 30), out = daily(2, 17, 30), chime = daily(3, 0, 0);
    in.ActionCount = out.ActionCount = 1;
    in.ActionCode[0] = 9;
    out.ActionCode[0] = 10;
    in.ActionParam[0] = out.ActionParam[0] = 3;
    chime.TimerMode = 3;
    data.Programs = {in, out, chime};
    doc.replaceAll(data);
    WeekWindow window(&doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto *stateFrom = window.findChild<QLabel *>(QStringLiteral("StateFrom"));
    ASSERT_NE(stateFrom, nullptr);

    // This week began before today: it counts from its own Monday, and the
    // chime rings through that first night.
    EXPECT_EQ(stateFrom->text(), QStringLiteral("State from 14/12/2026"));
    // Each day gives 12 firings: the two switches plus hourly chimes from 08:00 to 17:00. The
    // extra 8 are Monday's chimes from 00:00 to 07:00, while the saved active state still holds.
    EXPECT_EQ(window.agenda().firings.size(), 7 * 12 + 8);

    // Next week counts from today: by Monday night 17:30 has switched the chime off.
    window.nextWeek();
    EXPECT_EQ(stateFrom->text(), QStringLiteral("State from 16/12/2026"));
    EXPECT_EQ(window.agenda().since, QDate(2026, 12, 16));
    EXPECT_EQ(window.agenda().firings.size(), 7 * 12);
    // Counting from today, the chime starts the week off, so the first firing is Monday's 07:30
    // switch-on.
    EXPECT_EQ(window.agenda().firings.front().minute, 7 * 60 + 30);
}

// A French editor on a system whose short date names the month (C gives
// "d MMM yyyy"): the names are French, the order stays the system's.
TEST(WeekWindow, DayAndMonthNamesFollowTheEditorsLanguage)
{
    // Wednesday 6 January 2027, so the week shown starts on Monday the 4th.
    ScopedClock clock(EncodeDate(2027, 1, 6) + EncodeTime(10, 0, 0, 0));
    LocaleScope locale(QLocale::c());
    ProjectDocument doc;
    ProjectData data;
    data.Programs = {daily(1, 8, 0)};
    doc.replaceAll(data);
    struct Case {
        Language language;
        const char *range, *firstRow, *stateFrom;
    };
    const Case cases[] = {
        {kFrench, "Du 4 janv. 2027 au 10 janv. 2027", "lun. 4 janv. 2027  08:00", "État depuis le 4 janv. 2027"},
        {kSpanish, "Del 4 ene 2027 al 10 ene 2027", "lun 4 ene 2027  08:00", "Estado desde el 4 ene 2027"},
        {kGerman, "Vom 4 Jan. 2027 bis 10 Jan. 2027", "Mo. 4 Jan. 2027  08:00", "Zustand ab 4 Jan. 2027"},
        {kEnglish, "From 4 Jan 2027 to 10 Jan 2027", "Mon 4 Jan 2027  08:00", "State from 4 Jan 2027"},
    };
    for (const Case &c : cases) {
        setUiLanguage(c.language);
        // A new window for each language, built after setUiLanguage, so every label is made in
        // that language.
        WeekWindow window(&doc);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("WeekRange"))->text(), QString::fromUtf8(c.range));
        EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("StateFrom"))->text(), QString::fromUtf8(c.stateFrom));
        EXPECT_EQ(window.agendaTable()->model()->index(0, 0).data().toString(), QString::fromUtf8(c.firstRow));
    }
    // Puts English back for the tests that follow.
    setUiLanguage(kEnglish);
}

class WeekWindowInEditor : public MainWindowTest {};

TEST_F(WeekWindowInEditor, AClickOnAMarkOrAnAgendaRowSelectsTheProgram)
{
    ScopedClock clock(kWednesday);
    LocaleScope locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    ProjectData data;
    data.Programs = {daily(1, 8, 0), daily(2, 9, 0), daily(3, 10, 0)};
    writeSettings(writeProject("week.prg", data));
    MainWindow &w = start();
    // The project opens with its first program selected.
    ASSERT_EQ(w.session()->current(), 0);

    trigger("WeekAtAGlance1");
    WeekWindow *week = w.viewCommands()->weekWindow();
    ASSERT_NE(week, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(week));
    EXPECT_EQ(week->windowTitle(), QStringLiteral("Week at a glance"));

    // Program 3's Friday 10:00 mark; clicking it selects index 2 in both the session and the
    // editor list.
    const QRect mark = week->weekView()->markRect(firingOf(*week, 3, 4));
    QTest::mouseClick(week->weekView(), Qt::LeftButton, {}, mark.center());
    EXPECT_EQ(w.session()->current(), 2);
    EXPECT_EQ(w.editorPanel()->currentRow(), 2);

    // A click beside the marks changes nothing.
    QTest::mouseClick(week->weekView(), Qt::LeftButton, {}, week->weekView()->cellRect(4, 3).center());
    EXPECT_EQ(w.session()->current(), 2);

    week->tabs()->setCurrentIndex(1);
    QTableView *table = week->agendaTable();
    // Rows run in time order: Monday 08:00 (1), 09:00 (2), 10:00 (3), Tuesday 08:00 (1)...
    ASSERT_EQ(table->model()->rowCount(), 21);
    // Column 1 shows the program number padded to three digits.
    EXPECT_EQ(table->model()->index(1, 1).data().toString(), QStringLiteral("002"));
    const QRect row = table->visualRect(table->model()->index(1, 2));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row.center());
    // Clicking the row for program 2 selects its index, 1.
    EXPECT_EQ(w.session()->current(), 1);

    // The window speaks the editor's language.
    trigger("French1");
    // Switching the editor to French retitles the window that is already open.
    EXPECT_EQ(week->windowTitle(), QString::fromUtf8("Semaine en un coup d'œil"));
    EXPECT_EQ(week->tabs()->tabText(1), QStringLiteral("Agenda"));
}

} // namespace
