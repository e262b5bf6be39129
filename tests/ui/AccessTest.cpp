// Every task by keyboard and by screen reader: names and roles of every
// control, the spoken rows of the painted views, Tab orders, Enter and Escape,
// the menus' access keys, and text that stays readable on any colour.

#include "MainWindowFixture.h"

#include "model/Palette.h"
#include "ui/access/AccessTexts.h"
#include "ui/access/AccessibleNames.h"
#include "ui/access/Contrast.h"
#include "ui/access/KeyboardAccess.h"
#include "ui/access/Palettes.h"
#include "ui/access/SpokenNames.h"
#include "storage/ProgramTable.h"
#include "ui/bulk/CopyToDaysDialog.h"
#include "ui/bulk/CsvImportDialog.h"
#include "ui/bulk/SeriesDialog.h"
#include "ui/bulk/ShiftDialog.h"
#include "ui/dialogs/AboutBox.h"
#include "ui/dialogs/ComPortDialog.h"
#include "ui/dialogs/CommentaryDialog.h"
#include "ui/dialogs/PropertiesDialog.h"
#include "ui/dialogs/TitleDialog.h"
#include "ui/dialogs/VerificationWindow.h"
#include "ui/main/EditCommands.h"
#include "ui/main/EditorPanel.h"
#include "ui/main/FrameContent.h"
#include "ui/main/FrameDelegate.h"
#include "ui/main/OptionsCommands.h"
#include "ui/main/ProgramListView.h"
#include "ui/main/ProgramSelection.h"
#include "ui/main/ViewCommands.h"
#include "ui/print/WeekDialog.h"
#include "ui/schedule/FindingsWindow.h"
#include "ui/schedule/HolidayCalendarDialog.h"
#include "ui/schedule/HolidayDialog.h"
#include "ui/schedule/WeekView.h"
#include "ui/schedule/WeekWindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace horalis;

namespace {

// Monday 14 December 2026, 07:00.
const TDateTime kMonday = EncodeDate(2026, 12, 14) + EncodeTime(7, 0, 0, 0);

// Sets only the number, title, mode, hour and minute. Every other field keeps the TimerProgram
// default, so a test that needs a date or action sets it itself.
TimerProgram program(int number, const char *title, int mode, int hour, int minute)
{
    TimerProgram p;
    p.Number = quint8(number);
    p.Title = title;
    p.TimerMode = quint8(mode);
    p.SetHour(hour);
    p.SetMinute(minute);
    return p;
}

// Builds the object-name lists that are compared with the Tab orders.
QStringList names(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *n : list)
        out << QLatin1String(n);
    return out;
}

// Returns an empty string when Qt has no accessible interface for the object, so such a widget
// fails the non-empty name check instead of crashing.
QString accessibleName(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The widgets Tab stops at, in the order Tab visits them, from `start`.
QStringList tabStops(QWidget *window, QWidget *start)
{
    QStringList names;
    std::set<QWidget *> seen;
    // The focus chain is a ring, so the seen set ends the walk after one lap. A null successor
    // ends it too.
    for (QWidget *w = start; w && !seen.count(w); w = w->nextInFocusChain()) {
        seen.insert(w);
        // A widget in another top-level window, or one that is hidden, disabled, refuses Tab focus
        // or forwards focus to a proxy, is passed over, but the walk still goes on through it.
        if (w->window() == window && w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
            && !w->focusProxy())
            names << w->objectName();
    }
    return names;
}

} // namespace

TEST(AccessTexts, EveryEntryIsInTheFourLanguages) { EXPECT_TRUE(IsComplete(access_text::kAll)); }

TEST(Contrast, MatchesTheFormulaAndEveryPaletteColourGetsReadableText)
{
    // Known points of the formula.
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    // A colour on itself gives the lowest ratio, 1.
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    // These two greys sit just above and just below 4.5 on white, the threshold every check below
    // uses, so the formula must tell them apart.
    EXPECT_NEAR(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);

    // Groups run from 1 up to and including kColorGroupCount.
    for (int group = 1; group <= kColorGroupCount; ++group) {
        const QColor fill = QColor::fromRgb(ToRgb(PaletteColor(group)));
        EXPECT_GE(ContrastRatio(ReadableTextOn(fill), fill), 4.5) << "group " << group << " " << fill.name().toStdString();
    }
    // The palette's own colour is kept where it reads, replaced where it does not.
    EXPECT_EQ(TextOn(Qt::white, QColor(0x30, 0x30, 0x30)), QColor(0x30, 0x30, 0x30));
    EXPECT_EQ(TextOn(QColor(0x35, 0x35, 0x35), QColor(0x40, 0x40, 0x40)), QColor(Qt::white));
}

TEST(Contrast, WeekMarksOfEveryColourCarryTextThatReads)
{
    // A dark palette, and one mark of each colour: inside each mark, the pixel
    // that stands out most from the fill is the number's ink.
    ScopedClock clock(kMonday);
    // One program per colour group, each at hour group % 24. Groups of 24 and more move to the
    // next day, so no two marks share a time and each group fires once in the week.
    ProgramList programs;
    for (int group = 1; group <= kColorGroupCount; ++group) {
        TimerProgram p = program(group, "Mark", 0, group % 24, 0);
        p.SetYear(2026);
        p.SetMonth(12);
        p.SetDay(14 + group / 24);
        p.Color = PaletteColor(group);
        programs.append(p);
    }
    WeekView view;
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, Qt::white);
    view.setPalette(dark);
    view.resize(view.sizeHint());
    // The agenda covers seven days from the fixed Monday, and mode 0 fires once on its date, so
    // the count below must equal the number of colour groups.
    view.setAgenda(ComputeAgenda(programs, QDate(2026, 12, 14), 7), programs, QDate(2026, 12, 14));
    ASSERT_EQ(view.agenda().firings.size(), kColorGroupCount);
    const QImage image = view.grab().toImage();
    for (int i = 0; i < view.agenda().firings.size(); ++i) {
        // Shrinking one pixel on every side leaves the mark's border out of the scan.
        const QRect mark = view.markRect(i).adjusted(1, 1, -1, -1);
        ASSERT_FALSE(mark.isEmpty());
        // The firing's row indexes the view's program list, which gives the colour the mark was
        // filled with.
        const QColor fill = QColor::fromRgb(ToRgb(view.programs()[view.agenda().firings[i].row].Color));
        // Starting at 1, the ratio of a colour to itself, means a mark with no contrasting pixel
        // fails.
        double best = 1;
        for (int y = mark.top(); y <= mark.bottom(); ++y)
            for (int x = mark.left(); x <= mark.right(); ++x)
                best = std::max(best, ContrastRatio(image.pixelColor(x, y), fill));
        EXPECT_GE(best, 4.5) << "mark of " << fill.name().toStdString();
    }
}

TEST(Contrast, StripTextReadsOnEveryPaletteSelectedOrNot)
{
    // Each text of a strip, in the light default, the dark and the
    // high-contrast palette, selected or not: in the text's own area, the
    // pixel that stands out most from the strip's face is its ink.
    TimerProgram p = program(12, "Lunch", 1, 12, 0);
    const FrameContent content = FillFrame(p, kEnglish);
    FrameDelegate delegate;
    const QFont font = QApplication::font();
    // The layout comes from the same font the delegate paints with, so the areas below cover the
    // painted texts.
    const FrameLayout layout = FrameLayout::forFont(QFontMetrics(font));
    const struct {
        const char *name;
        QRect area;
    } texts[] = {
        {"number", layout.numberBox.adjusted(2, 2, -2, -2)},
        {"schedule", QRect(layout.scheduleLeft, 4, layout.firstActionLeft - layout.scheduleLeft - 4, frame::kHeight - 8)},
        {"first action", QRect(layout.firstActionLeft, 4, layout.actionWidth, frame::kHeight - 8)},
    };
    const std::pair<const char *, QPalette> palettes[] = {
        {"default", QPalette()}, {"dark", DarkPalette()}, {"high contrast", HighContrastPalette()}};
    for (const auto &[paletteName, palette] : palettes) {
        for (const bool selected : {false, true}) {
            QImage image(layout.width, frame::kHeight, QImage::Format_RGB32);
            // Magenta marks any pixel the delegate leaves unpainted.
            image.fill(Qt::magenta);
            QPainter painter(&image);
            delegate.paintFrame(&painter, image.rect(), palette, font, content, selected);
            painter.end();
            for (const auto &[textName, area] : texts) {
                // The area's commonest colour is what the text stands on.
                std::map<QRgb, int> counts;
                for (int y = area.top(); y <= area.bottom(); ++y)
                    for (int x = area.left(); x <= area.right(); ++x)
                        ++counts[image.pixel(x, y)];
                // If two colours tie, max_element keeps the first, which is the one with the lower
                // RGB value in the ordered map.
                const QColor ground = QColor::fromRgb(
                    std::max_element(counts.begin(), counts.end(), [](auto &a, auto &b) { return a.second < b.second; })
                        ->first);
                double best = 1;
                // Every colour in the area is compared with the ground, so the ink's strongest
                // pixel decides and anti-aliased edges cannot lower the result.
                for (const auto &[rgb, n] : counts)
                    best = std::max(best, ContrastRatio(QColor::fromRgb(rgb), ground));
                EXPECT_GE(best, 4.5) << paletteName << (selected ? " selected " : " ") << textName;
            }
        }
    }
}

TEST(SpokenNames, ReadAsAPersonWouldSayThem)
{
    // Action 0 with parameter 5 is spoken as Timer File : T005. The other programs keep the
    // default first action, which is spoken as Command : Play.
    TimerProgram lunch = program(12, "Lunch", 1, 12, 0);
    lunch.ActionCode[0] = 0;
    lunch.ActionParam[0] = 5;
    TimerProgram off = program(7, "Bell", 2, 9, 5);
    off.WeekDay = 1;
    off.Active = 0;
    // In hourly mode only the minute is spoken, so the hour 0 never appears.
    const TimerProgram hourly = program(200, "Chime", 3, 0, 30);
    const struct {
        TimerProgram p;
        Language language;
        const char *expected;
    } cases[] = {
        {lunch, kEnglish, "Program 012, Lunch, every day at 12:00, Timer File : T005, active"},
        {lunch, kFrench, "Programme 012, Lunch, tous les jours à 12:00, Fichier Timer : T005, actif"},
        {off, kEnglish, "Program 007, Bell, every Monday at 09:05, Command : Play, inactive"},
        {hourly, kGerman, "Programm 200, Chime, jede Stunde zur Minute 30, Befehl : Play, aktiv"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SpokenProgram(c.p, c.language).toStdString(), c.expected);

    // The weekday and time come from the firing passed in, not from the program. The second call
    // speaks 08:05 although Lunch is set for 12:00.
    EXPECT_EQ(SpokenFiring(QDateTime(QDate(2026, 12, 14), QTime(12, 0)), lunch, kEnglish),
              QStringLiteral("Monday 12:00, program 012, Lunch"));
    EXPECT_EQ(SpokenFiring(QDateTime(QDate(2026, 12, 15), QTime(8, 5)), lunch, kSpanish),
              QStringLiteral("Martes 08:05, programa 012, Lunch"));
}

// The main window, its panel and its own windows.
class AccessWindowTest : public MainWindowTest {
protected:
    // Writes a three-program project and points the settings at it before start(), so the window
    // opens with these programs in list order 12, 7, 3, not in number order.
    void startWithProject()
    {
        ProjectData data;
        TimerProgram lunch = program(12, "Lunch", 1, 12, 0);
        lunch.ActionCode[0] = 0;
        lunch.ActionParam[0] = 5;
        TimerProgram bell = program(7, "Bell", 1, 8, 0);
        bell.Active = 0;
        data.Programs = {lunch, bell, program(3, "Close", 1, 18, 30)};
        writeSettings(writeProject("access.hpj", data));
        start();
    }
};

TEST_F(AccessWindowTest, TheStripsAreRowsWithSpokenNamesAndStates)
{
    startWithProject();
    // Row 1 is Bell, the only inactive program.
    window->programSelection()->selectProgram(1);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(window->programListView());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Program list"));
    ASSERT_EQ(list->childCount(), 3);
    const char *names[] = {"Program 012, Lunch, every day at 12:00, Timer File : T005, active",
                           "Program 007, Bell, every day at 08:00, Command : Play, inactive",
                           "Program 003, Close, every day at 18:30, Command : Play, active"};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface *row = list->child(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->role(), QAccessible::ListItem);
        EXPECT_EQ(row->text(QAccessible::Name).toStdString(), names[i]);
        // Only row 1 is selected, and checked follows Active, so Bell is the one unchecked row.
        EXPECT_EQ(row->state().selected, i == 1) << i;
        EXPECT_EQ(row->state().checked, i != 1) << i;
        EXPECT_EQ(list->indexOfChild(row), i);
        EXPECT_EQ(row->parent(), list);
    }
    // A press on a row picks that program, as a click does.
    list->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window->session()->current(), 2);
    EXPECT_TRUE(list->child(2)->state().selected);

    // A new language is spoken at once.
    window->optionsCommands()->chooseFrench();
    EXPECT_TRUE(list->child(0)->text(QAccessible::Name).startsWith(QStringLiteral("Programme 012, Lunch, tous les jours")));
}

TEST_F(AccessWindowTest, EveryControlAndCommandHasANameInEachLanguage)
{
    // The clock is pinned so that the windows and dialogs opened below show the same week on every
    // run.
    ScopedClock clock(kMonday);
    startWithProject();
    window->programSelection()->selectProgram(0);
    // Both side windows are opened so their controls are checked with the main window's.
    window->editCommands()->checkSchedule();
    window->viewCommands()->showWeekAtAGlance();
    ProgramList programs = doc().programs();

    // The dialogs, each built as the editor builds it.
    const std::function<QWidget *()> dialogs[] = {
        [&] { return new PropertiesDialog(window.get()); },
        [&] { return new ComPortDialog(window.get()); },
        [&] { return new TitleDialog(window.get()); },
        [&] { return new CommentaryDialog(window.get()); },
        [&] { return new AboutBox(window.get()); },
        [&] { return new HolidayDialog(window.get(), programs, QDate(2026, 12, 14)); },
        [&] { return new WeekDialog(window.get(), QDate(2026, 12, 14)); },
        [&] {
            return new HolidayCalendarDialog(window.get(), programs, {{QDate(2026, 12, 19), QDate(2027, 1, 3), QStringLiteral("Winter")}},
                                             QDate(2026, 12, 14), QStringLiteral("school.ics"));
        },
        [&] { return new VerificationWindow(window.get()); },
        [&] { return new CopyToDaysDialog(1, window.get()); },
        [&] { return new SeriesDialog(programs, 0, window.get()); },
        [&] { return new ShiftDialog(window.get()); },
        [&] { return new CsvImportDialog(ProgramsFromCsv(ProgramsToCsv(programs, ','), ','), programs, window.get()); },
    };
    for (const Language language : {kFrench, kEnglish, kSpanish, kGerman}) {
        SCOPED_TRACE(language);
        setUiLanguage(language);
        QList<QWidget *> windows{window.get(), window->editCommands()->findingsWindow(), window->viewCommands()->weekWindow()};
        // The unique_ptrs delete the dialogs at the end of each language's pass, so no dialog of
        // one language is checked in the next.
        std::vector<std::unique_ptr<QWidget>> opened;
        for (const auto &make : dialogs) {
            opened.emplace_back(make());
            opened.back()->show();
            windows << opened.back().get();
        }
        for (QWidget *top : windows) {
            QList<QWidget *> widgets = top->findChildren<QWidget *>();
            for (QWidget *w : widgets) {
                // A widget that hands its focus on is heard through the one that takes it.
                if (w->window() != top || !w->isVisibleTo(top) || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
                    continue;
                EXPECT_FALSE(accessibleName(w).trimmed().isEmpty())
                    << top->objectName().toStdString() << " / " << w->metaObject()->className() << " "
                    << w->objectName().toStdString();
            }
            for (QAction *a : top->findChildren<QAction *>()) {
                // Qt's own inner parts (a calendar's month menu) are Qt's to name.
                if (a->isSeparator() || !a->isVisible() || a->associatedObjects().isEmpty()
                    || a->associatedObjects().first()->objectName().startsWith(QLatin1String("qt_")))
                    continue;
                // Ampersands are removed first, so a caption that is only an access-key marker
                // counts as empty.
                EXPECT_FALSE(a->text().remove(QLatin1Char('&')).trimmed().isEmpty())
                    << top->objectName().toStdString() << " / " << a->objectName().toStdString() << " in "
                    << a->associatedObjects().first()->metaObject()->className() << " "
                    << a->associatedObjects().first()->objectName().toStdString() << " of "
                    << (a->parent() ? a->parent()->metaObject()->className() : "");
            }
        }
        // The panel's caption-less fields, by what they are.
        auto *number = window->editorPanel()->findChild<QWidget *>(QStringLiteral("Panel2"));
        auto *swatch = window->editorPanel()->findChild<QWidget *>(QStringLiteral("Shape8"));
        EXPECT_EQ(accessibleName(number), Tr(access_text::kProgramNumber, language));
        EXPECT_EQ(accessibleName(swatch), Tr(access_text::kColour, language).arg(QStringLiteral("01")));
    }
}

TEST_F(AccessWindowTest, TabVisitsTheMainWindowAndThePanelInTheOrderOfTheEye)
{
    startWithProject();
    window->programSelection()->selectProgram(0);
    // Only a prefix of the Tab order is fixed: the list compared below is cut to this length, and
    // later stops may follow in any order.
    const QStringList expected = names({
        "ScrollBox1",  // the strips
        "Image16", "Image19", // collapse and expand the panel
        "StaticText1",        // title
        "mxFlatCheckBox1", "Panel2", "Shape8", "Memo1",
        // The timer box, row by row (the minute field is off outside the hourly mode).
        "mxFlatDateTimePicker1", "mxFlatRadioButton1", "mxFlatDateTimePicker2", "mxFlatRadioButton2",
        "mxFlatRadioButton3", "mxFlatComboBox1", "mxFlatRadioButton4",
        // The action rows: the first one's value button shows only for actions that take one.
        "SpeedButton12", "SpeedButton13"});
    const QStringList stops = tabStops(window.get(), window->programListView());
    // Both sides are joined into one string so a failure prints the whole order at once.
    EXPECT_EQ(stops.mid(0, expected.size()).join(QLatin1Char(' ')).toStdString(),
              expected.join(QLatin1Char(' ')).toStdString());
}

TEST_F(AccessWindowTest, EnterAndSpacePressThePanelsClickOnlyFields)
{
    startWithProject();
    window->programSelection()->selectProgram(0);
    auto *number = window->editorPanel()->findChild<QWidget *>(QStringLiteral("Panel2"));
    auto *title = window->editorPanel()->findChild<QWidget *>(QStringLiteral("StaticText1"));
    // The queued answers pick nothing from the menu and reject the dialog, so neither key changes
    // the project. The log must hold exactly one menu and one dialog.
    prompts.menus.push_back([](QMenu *) { return nullptr; });
    prompts.dialogs.push_back([](QDialog *) { return int(QDialog::Rejected); });
    number->setFocus();
    QTest::keyClick(number, Qt::Key_Return);
    title->setFocus();
    QTest::keyClick(title, Qt::Key_Space);
    EXPECT_EQ(prompts.log.filter(QStringLiteral("menu: ")).size(), 1) << prompts.log.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(prompts.log.filter(QStringLiteral("dialog: ")).size(), 1) << prompts.log.join(QLatin1Char(',')).toStdString();
}

TEST_F(AccessWindowTest, EnterOnAnAgendaRowOrAWeekMarkSelectsItsProgram)
{
    ScopedClock clock(kMonday);
    // The old default locale is kept to be restored at the end. United Kingdom English starts the
    // week on Monday, which fixes the grid's columns.
    const QLocale old;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); // weeks from Monday
    startWithProject();
    window->programSelection()->selectProgram(1);
    window->viewCommands()->showWeekAtAGlance();
    WeekWindow *week = window->viewCommands()->weekWindow();

    // Bell is off: each day fires 12:00 Lunch (row 0), then 18:30 Close (row 2).
    week->tabs()->setCurrentIndex(1);
    QTableView *table = week->agendaTable();
    table->setFocus();
    table->setCurrentIndex(table->model()->index(1, 0));
    QTest::keyClick(table, Qt::Key_Enter);
    EXPECT_EQ(window->session()->current(), 2);

    // The grid: the arrows walk the marks in time order, Enter picks one.
    week->tabs()->setCurrentIndex(0);
    WeekView *grid = week->weekView();
    grid->setFocus();
    ASSERT_EQ(grid->currentMark(), 0);
    // From mark 0, three steps right reach 3 and one step left returns to 2, Tuesday's 12:00
    // Lunch.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left})
        QTest::keyClick(grid, key);
    EXPECT_EQ(grid->currentMark(), 2);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(window->session()->current(), 0); // Tuesday 12:00, Lunch
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(window->session()->current(), 2); // Tuesday 18:30, Close
    QTest::keyClick(grid, Qt::Key_End);
    // Seven days with two firings each give 14 marks, numbered 0 to 13.
    EXPECT_EQ(grid->currentMark(), 13);
    QTest::keyClick(grid, Qt::Key_Right); // stays on the last
    EXPECT_EQ(grid->currentMark(), 13);
    QTest::keyClick(grid, Qt::Key_Home);
    EXPECT_EQ(grid->currentMark(), 0);

    // The screen reader hears the marks the same way, the current one focused.
    QApplication::setActiveWindow(week);
    grid->setFocus();
    ASSERT_TRUE(grid->hasFocus());
    QAccessibleInterface *marks = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(marks, nullptr);
    EXPECT_EQ(marks->text(QAccessible::Name), QStringLiteral("Week grid"));
    ASSERT_EQ(marks->childCount(), 14);
    EXPECT_EQ(marks->child(0)->text(QAccessible::Name), QStringLiteral("Monday 12:00, program 012, Lunch"));
    EXPECT_EQ(marks->child(3)->text(QAccessible::Name), QStringLiteral("Tuesday 18:30, program 003, Close"));
    // Home left the current mark at 0, so child 0 is the focused one.
    EXPECT_TRUE(marks->child(0)->state().focused);
    EXPECT_FALSE(marks->child(3)->state().focused);
    EXPECT_EQ(marks->focusChild(), marks->child(0));
    // An accessible press on mark 3 both selects its program and moves the current mark there.
    marks->child(3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window->session()->current(), 2);
    EXPECT_EQ(grid->currentMark(), 3);
    QLocale::setDefault(old);
}

TEST_F(AccessWindowTest, EscapeClosesTheWindowsBesideTheEditor)
{
    startWithProject();
    window->editCommands()->checkSchedule();
    window->viewCommands()->showWeekAtAGlance();
    // Escape is sent to a widget inside each window, so the window must close even when focus is
    // not on the window itself.
    const std::pair<QWidget *, QWidget *> cases[] = {
        {window->editCommands()->findingsWindow(), window->editCommands()->findingsWindow()->list()},
        {window->viewCommands()->weekWindow(), window->viewCommands()->weekWindow()->agendaTable()},
    };
    for (const auto &[top, inner] : cases) {
        ASSERT_TRUE(top->isVisible()) << top->objectName().toStdString();
        QTest::keyClick(inner, Qt::Key_Escape);
        EXPECT_FALSE(top->isVisible()) << top->objectName().toStdString();
    }
}

TEST_F(AccessWindowTest, OwnMenuEntriesHaveShortcutsAndFreeAccessKeysInEachLanguage)
{
    start();
    for (const char *name : {"WeekAtAGlance1", "PrintSchedule1", "ExportSchedulePdf1"})
        EXPECT_FALSE(action(name)->shortcut().isEmpty()) << name;

    // No two shortcuts of the window are the same keys.
    std::map<QString, QString> owners;
    for (QAction *a : window->findChildren<QAction *>())
        for (const QKeySequence &keys : a->shortcuts()) {
            const auto [it, fresh] = owners.emplace(keys.toString(), a->objectName());
            EXPECT_TRUE(fresh || it->second == a->objectName())
                << keys.toString().toStdString() << ": " << it->second.toStdString() << " and "
                << a->objectName().toStdString();
        }

    for (const Language language : {kFrench, kEnglish, kSpanish, kGerman}) {
        setUiLanguage(language);
        for (QMenu *menu : window->findChildren<QMenu *>()) {
            // aboutToShow is emitted so a menu that fills or renames its entries on opening shows
            // its final captions.
            emit menu->aboutToShow();
            std::map<QChar, QString> keys;
            for (QAction *a : menu->actions()) {
                const QString text = a->text();
                // The access key is the letter after the first ampersand. Own entries must have
                // one. Captions with none, or with the ampersand last, are left out of the clash
                // check.
                const qsizetype amp = text.indexOf(QLatin1Char('&'));
                if (IsOwnMenuEntry(a->objectName())) {
                    EXPECT_GE(amp, 0) << text.toStdString();
                }
                if (amp < 0 || amp + 1 >= text.size())
                    continue;
                const QChar key = text[amp + 1].toLower();
                // The keys map is rebuilt for each menu. A clash fails only when the entry found
                // second is one of the own entries. Two other entries may share a letter.
                const auto [it, fresh] = keys.emplace(key, text);
                // Only the design's own captions may share a key among themselves.
                if (!fresh && IsOwnMenuEntry(a->objectName()))
                    ADD_FAILURE() << "language " << language << ": " << text.toStdString() << " takes the key of "
                                  << it->second.toStdString();
            }
        }
    }
    // A second opening keeps every key where it was.
    QMenu *file = window->findChild<QMenu *>(QStringLiteral("File1"));
    // Reopening the File menu must leave the Print caption, and so its access key, as it was.
    const QString print = action("PrintSchedule1")->text();
    emit file->aboutToShow();
    EXPECT_EQ(action("PrintSchedule1")->text(), print);
}

TEST(AccessDialogs, TabFollowsTheEyeInEachDialog)
{
    // This test has no main-window fixture, so the accessibility support is installed here.
    InstallAccessibility();
    ProgramList programs{program(1, "One", 1, 8, 0), program(2, "Two", 1, 9, 0)};
    const struct {
        std::function<QWidget *()> make;
        QStringList order;
    } cases[] = {
        {[&] { return new HolidayDialog(nullptr, programs, QDate(2026, 12, 14)); },
         names({"HolidayFirstDay", "HolidayLastDay", "HolidaySwitchTime", "HolidayColorGroup", "HolidayCheckAll",
                "HolidayCheckNone", "HolidayPrograms", "Button1", "Button2"})},
        {[&] {
             return new HolidayCalendarDialog(nullptr, programs, {{QDate(2026, 12, 19), QDate(2027, 1, 3), QString()}},
                                              QDate(2026, 12, 14), QStringLiteral("school.ics"));
         },
         names({"HolidayCalendarSwitchTime", "HolidayCalendarColorGroup", "HolidayCalendarPeriods",
                "HolidayCalendarPrograms", "Button1", "Button2"})},
        {[] { return new PropertiesDialog; },
         names({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Memo1", "Button1", "Button2"})},
        {[] { return new ComPortDialog; }, names({"PortList", "PortEdit", "CancelBtn"})},
    };
    for (const auto &c : cases) {
        std::unique_ptr<QWidget> dialog(c.make());
        dialog->show();
        // The walk starts after the dialog itself, so the dialog is not among the stops. The whole
        // order is compared, not a prefix.
        QStringList stops = tabStops(dialog.get(), dialog->nextInFocusChain());
        EXPECT_EQ(stops.join(QLatin1Char(' ')).toStdString(), c.order.join(QLatin1Char(' ')).toStdString())
            << dialog->objectName().toStdString();
    }
}
