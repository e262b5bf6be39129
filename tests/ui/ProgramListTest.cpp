// The program list without the window: what each strip shows, the list
// model against the document, the navigation arithmetic, the progress dialog.

#include "model/DateTime.h"
#include "model/Palette.h"
#include "model/ProjectDocument.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/main/FrameContent.h"
#include "ui/main/FrameDelegate.h"
#include "ui/main/ListNavigation.h"
#include "ui/main/ProgramListModel.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace horalis;

namespace {

// 7 December 2026, 09:05.
const TDateTime kMoment = EncodeDate(2026, 12, 7) + EncodeTime(9, 5, 0, 0);

// Builds a program while the clock is pinned to kMoment, so a new program takes the fixed date
// 07/12/2026 and time 09:05 that the expected schedules read; the optional shape then edits the
// program before it is returned.
TimerProgram programAt(const std::function<void(TimerProgram &)> &shape = {})
{
    ScopedClock clock(kMoment);
    TimerProgram p;
    if (shape)
        shape(p);
    return p;
}

} // namespace

TEST(FillFrame, ShowsWhatTheProgramHolds)
{
    using Icon = FrameContent::ModeIcon;
    struct Case {
        const char *what;
        std::function<void(TimerProgram &)> shape;
        Language language;
        bool clock;
        Icon icon;
        QString schedule;
        QStringList actions;
    };
    // Each list has six entries, one per action slot; a new program shows PLAY in the first slot
    // only.
    const QStringList none{QString(), QString(), QString(), QString(), QString(), QString()};
    const QStringList play{QStringLiteral("PLAY"), QString(), QString(), QString(), QString(), QString()};
    // With OnOff at 0, the clock and the mode icon go and the schedule reads "..." whatever the
    // mode; an unknown mode gives no icon and an empty schedule.
    const Case cases[] = {
        {"a new program", {}, kEnglish, true, Icon::Date, QStringLiteral("Date : 07/12/2026 - At : 09:05"), play},
        {"every day", [](TimerProgram &p) { p.TimerMode = 1; }, kEnglish, true, Icon::EveryDay,
         QStringLiteral("Every day - At : 09:05"), play},
        {"sunday in German", [](TimerProgram &p) { p.TimerMode = 2; p.WeekDay = 7; }, kGerman, true, Icon::EveryWeek,
         QStringLiteral("Jeden: Sonntag - Um: 09:05"), play},
        {"every hour", [](TimerProgram &p) { p.TimerMode = 3; }, kFrench, true, Icon::EveryHour,
         QStringLiteral("Déclenché à : XX:05"), play},
        {"schedule switched off", [](TimerProgram &p) { p.OnOff = 0; p.TimerMode = 3; }, kEnglish, false, Icon::None,
         QStringLiteral("..."), play},
        {"a mode no editor makes", [](TimerProgram &p) { p.TimerMode = 9; }, kEnglish, true, Icon::None, QString(), play},
        {"no action", [](TimerProgram &p) { p.ActionCount = 0; }, kEnglish, true, Icon::Date,
         QStringLiteral("Date : 07/12/2026 - At : 09:05"), none},
        {"six actions, hidden slots beyond the count",
         [](TimerProgram &p) {
             // Slots five and six hold codes yet must show nothing, because they lie past
             // ActionCount.
             p.ActionCount = 4;
             p.ActionCode = {1, 1, 3, 7, 9, 9};
             p.ActionParam = {0, 5, 11, 1, 42, 42};
         },
         kEnglish, true, Icon::Date, QStringLiteral("Date : 07/12/2026 - At : 09:05"),
         {QStringLiteral("SONG"), QStringLiteral("F005"), QStringLiteral("---"), QString(), QString(), QString()}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const FrameContent content = FillFrame(programAt(c.shape), c.language);
        EXPECT_EQ(content.clock, c.clock);
        EXPECT_EQ(content.modeIcon, c.icon);
        EXPECT_EQ(content.schedule, c.schedule);
        // The actions are turned into a QStringList, so all six slots are compared with the case
        // at once.
        EXPECT_EQ(QStringList(content.actions.begin(), content.actions.end()), c.actions);
    }
}

TEST(FillFrame, NumberTitleColourAndPowerIcon)
{
    const FrameContent fresh = FillFrame(programAt(), kEnglish);
    // The number is zero-padded to three digits, so 1 becomes "001" and 42 becomes "042"; an empty
    // title shows as "...".
    EXPECT_EQ(fresh.number, QStringLiteral("001"));
    EXPECT_EQ(fresh.title, QStringLiteral("..."));
    EXPECT_EQ(fresh.swatch, QColor(0xFF, 0x80, 0x00)); // group 1 is orange
    EXPECT_TRUE(fresh.active);

    const FrameContent other = FillFrame(programAt([](TimerProgram &p) {
                                             p.Number = 42;
                                             // The title holds raw 8-bit bytes; the expected title
                                             // below gives the text FillFrame must make of them.
                                             p.Title = "Caf\xe9 \x80";
                                             p.Color = PaletteColor(26);
                                             p.Active = 0;
                                         }),
                                         kEnglish);
    EXPECT_EQ(other.number, QStringLiteral("042"));
    EXPECT_EQ(other.title, QStringLiteral("Café €"));
    EXPECT_EQ(other.swatch, QColor(0x00, 0x80, 0x80)); // dark cyan
    EXPECT_FALSE(other.active);
}

TEST(ProgramListModel, FollowsEveryChangeOfTheDocument)
{
    ProjectDocument doc;
    ProgramListModel model(&doc);
    // The tester checks the model's consistency on each signal it emits and aborts at the first
    // breach, so every document change below also tests the row signals.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The spy starts before the appends and the swap, yet it must hold a single entry after
    // modifyProgram, so appending and swapping must not report themselves through dataChanged.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    for (int i = 0; i < 4; ++i)
        doc.appendNewProgram();
    ASSERT_EQ(model.rowCount(), 4);
    // New programs are numbered 1 to 4 in order, so swapping rows 1 and 2 leaves the numbers 1, 3,
    // 2, 4.
    doc.swapWithNext(1);
    EXPECT_EQ(model.index(1).data(ProgramListModel::NumberRole).toInt(), 3);
    EXPECT_EQ(model.index(2).data(ProgramListModel::NumberRole).toInt(), 2);
    doc.modifyProgram(2, [](TimerProgram &p) { p.Title = "moved"; });
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 2);
    EXPECT_EQ(model.index(2).data(ProgramListModel::FrameContentRole).value<FrameContent>().title,
              QStringLiteral("moved"));
    // Removing row 0 leaves 3, 2, 4, so the first row now holds number 3.
    doc.removeProgram(0);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.index(0).data(ProgramListModel::NumberRole).toInt(), 3);
    ProjectData data;
    data.Programs.resize(2);
    // replaceAll takes the whole list at once: two default programs give two rows.
    doc.replaceAll(data);
    EXPECT_EQ(model.rowCount(), 2);
    doc.clearPrograms();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(ListNavigation, KeysMoveTheSelectionAndScrollByTheRules)
{
    // The expected scrolls are multiples of 28. Down from row 9, row 10 would end at 11*28=308,
    // past 304, so the view turns to 10*28=280 and the row sits at the top. Up from row 10 at
    // scroll 280, row 9 starts at 252, above the view, so the scroll drops by one row to 252.
    constexpr int h = 28, H = 304;
    struct Case {
        const char *what;
        int key, current, count, scroll;
        int row;
        std::optional<int> newScroll;
    };
    const Case cases[] = {
        {"down within the view", Qt::Key_Down, 8, 30, 0, 9, std::nullopt},
        {"down past the bottom turns a page", Qt::Key_Down, 9, 30, 0, 10, 280},
        {"up past the top scrolls one strip", Qt::Key_Up, 10, 30, 280, 9, 252},
        {"up within the view", Qt::Key_Up, 12, 30, 280, 11, std::nullopt},
        {"up on the first", Qt::Key_Up, 0, 30, 0, -1, std::nullopt},
        {"down on the last", Qt::Key_Down, 29, 30, 536, -1, std::nullopt},
        {"end", Qt::Key_End, 3, 30, 0, 29, 29 * h},
        {"home", Qt::Key_Home, 20, 30, 400, 0, 0},
        {"another key", Qt::Key_Left, 3, 30, 0, -1, std::nullopt},
        {"empty list", Qt::Key_Down, -1, 0, 0, -1, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A row of -1 means the selection stays, and an empty optional leaves the scroll as it is.
        const NavigationStep step = NavigateKey(c.key, c.current, c.count, c.scroll, H, h);
        EXPECT_EQ(step.row, c.row);
        EXPECT_EQ(step.scroll, c.newScroll);
    }
}

TEST(FrameLayout, KeepsTheDesignedPlacesWhenTheTextsFit)
{
    QFont small;
    small.setPixelSize(9);
    // With a 9-pixel font every text fits, so forFont must return the fixed places of the strip.
    const FrameLayout l = FrameLayout::forFont(QFontMetrics(small));
    EXPECT_EQ(l.numberBox, QRect(58, 5, 32, 17));
    EXPECT_EQ(l.titleBox, QRect(98, 5, 311, 17));
    EXPECT_EQ(l.modeIcon, QRect(420, 2, 17, 17));
    EXPECT_EQ(l.scheduleLeft, 450);
    EXPECT_EQ(l.firstActionLeft, 613);
    EXPECT_EQ(l.actionPitch, 57);
    EXPECT_EQ(l.width, 958);

    QFont large;
    large.setPixelSize(20);
    const QFontMetrics metrics(large);
    const FrameLayout wide = FrameLayout::forFont(metrics);
    // With a 20-pixel font the columns grow instead: the schedule column fits the longest schedule
    // text, an action slot fits "OFF 000", and the strip holds all six slots.
    EXPECT_GE(wide.firstActionLeft - wide.scheduleLeft,
              metrics.horizontalAdvance(QStringLiteral("Every : Wednesday - At : 00:00")));
    EXPECT_GE(wide.actionWidth, metrics.horizontalAdvance(QStringLiteral("OFF 000")));
    EXPECT_GE(wide.width, wide.firstActionLeft + 6 * wide.actionWidth);
}

TEST(ProgressDialog, RunsItsOperationOnceShownThenClosesItself)
{
    QWidget list;
    list.show();
    ProgressDialog dialog;
    // A close delay of 0 lets run return as soon as the operation ends.
    dialog.setCloseDelay(0);
    // The list widget is what the loading modes hide while they run.
    dialog.setProgramList(&list);

    struct Case {
        ProgressDialog::Mode mode;
        bool hidesList;
        int maximum;
    };
    // One dialog serves all four modes in turn, so each run must reset what the last one left.
    // Export sets the bar to 254 steps; the other modes set it to 1.
    for (const Case &c : {Case{ProgressDialog::Export, false, 254}, Case{ProgressDialog::LoadProject, true, 1},
                          Case{ProgressDialog::ClearProject, true, 1}, Case{ProgressDialog::DeleteColorGroup, true, 1}}) {
        SCOPED_TRACE(int(c.mode));
        bool ran = false, wasVisible = false, listVisible = true;
        int maximum = -1;
        // The operation records the dialog's state from inside, which proves it runs only once the
        // dialog is visible. It returns 7, which run and LastResult must both pass back.
        dialog.setOperation(c.mode, [&](ProgressDialog &d) -> quint8 {
            ran = true;
            wasVisible = d.isVisible();
            listVisible = list.isVisible();
            maximum = d.progressBar->maximum();
            return 7;
        });
        EXPECT_EQ(dialog.run(), 7);
        EXPECT_TRUE(ran);
        EXPECT_TRUE(wasVisible);
        EXPECT_EQ(listVisible, !c.hidesList);
        EXPECT_EQ(maximum, c.maximum);
        EXPECT_EQ(dialog.LastResult(), 7);
        EXPECT_FALSE(dialog.isVisible());
        // Whatever the mode hid, the list is visible again after run.
        EXPECT_TRUE(list.isVisible());
    }
}

TEST(ProgressDialog, The255StepDisplayCountsProgramsThenShowsTheLastStep)
{
    ProgressDialog dialog;
    dialog.setCloseDelay(0);
    QStringList captions;
    QList<bool> barShown;
    dialog.setOperation(ProgressDialog::Export, [&](ProgressDialog &d) -> quint8 {
        // start255 shows the bar and hides the status label, and showFinalization swaps them,
        // which gives the expected true, false, false, true.
        d.start255();
        barShown << d.progressBar->isVisible() << d.statusLabel->isVisible();
        for (int n = 1; n <= 255; ++n) {
            // Each step names the program reached in the caption, "Program(s) : n to 255 "; after
            // step 255 the bar reads 254, the Export maximum.
            d.advance255(n);
            if (n == 1 || n == 255)
                captions << d.windowTitle();
        }
        EXPECT_EQ(d.progressBar->value(), 254);
        d.showFinalization();
        barShown << d.progressBar->isVisible() << d.statusLabel->isVisible();
        EXPECT_EQ(d.statusLabel->text(), QStringLiteral("Finalization Step..."));
        return 0;
    });
    EXPECT_EQ(dialog.run(), 0);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Program(s) : 1 to 255 "), QStringLiteral("Program(s) : 255 to 255 ")}));
    EXPECT_EQ(barShown, (QList<bool>{true, false, false, true}));
    // The caption of the last step stays after the dialog has closed.
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Program(s) : 255 to 255 "));
}
