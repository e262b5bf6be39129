// The editor panel and the action editor, driven as the operator drives them:
// clicks on the controls, choices in the popup menus, answers in the dialogs.

#include "ScriptedPrompts.h"

#include "document/ProjectSession.h"
#include "model/Palette.h"
#include "model/ProjectDocument.h"
#include "text/Cp1252.h"
#include "ui/UiLanguage.h"
#include "ui/dialogs/CommentaryDialog.h"
#include "ui/dialogs/TitleDialog.h"
#include "ui/main/ActionEditor.h"
#include "ui/main/ColumnMenu.h"
#include "ui/main/EditorPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QUndoStack>
#include <QTimer>
#include <QToolButton>

namespace horalis {
namespace {

// Types `text` key by key, as a keyboard layout would deliver it (QTest's
// key clicks know Latin-1 only).
void typeText(QWidget *w, const QString &text)
{
    // Unlike the Return mapping in the dialog tests, a '\n' reaches the widget only as text. Only
    // presses are sent, which is enough for an edit to insert or refuse the character.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

// Top-level entries of the action menu.
enum Entry { NoAction = 0, TimerFile, Directory, Sleep, Transport, Volume, Internal, External, GoTo, Activate,
             Deactivate, Ftp, Mail };

// Each test gets a fresh session, document and panel. A program always reaches the panel through
// select(), and answers to menus and dialogs are queued in prompts before the click that opens
// them.
class EditorPanelTest : public ::testing::Test {
protected:
    // Sunday 15 March 2026, 10:45:30.
    ScopedClock clock{EncodeDate(2026, 3, 15) + EncodeTime(10, 45, 30, 0)};
    // Members are built in declaration order. The clock is pinned before the session exists, doc
    // binds to the session's document, and the panel is built last from the session and prompts.
    ProjectSession session;
    ProjectDocument &doc = *session.document();
    ScriptedPrompts prompts;
    EditorPanel panel{&session, &prompts};

    void TearDown() override
    {
        // The UI language is global state, so a test that switches to French must not leak into
        // the next test.
        prompts.expectAllUsed();
        setUiLanguage(kEnglish);
    }

    template <typename W>
    W *find(const QString &name) const
    {
        W *w = panel.findChild<W *>(name);
        EXPECT_NE(w, nullptr) << qPrintable(name);
        return w;
    }
    // Slot k runs from 1 to kActionSlots. Its main button is SpeedButton(11+k) and its value
    // button is SpeedButton(17+k): slot 2 maps to SpeedButton13 and SpeedButton19.
    QToolButton *mainButton(int slot) const { return find<QToolButton>(QStringLiteral("SpeedButton%1").arg(11 + slot)); }
    QToolButton *valueButton(int slot) const { return find<QToolButton>(QStringLiteral("SpeedButton%1").arg(17 + slot)); }
    QString text(const char *name) const { return find<QLabel>(QLatin1String(name))->text(); }

    // A program as it may arrive from a file, selected and loaded.
    int select(const std::function<void(TimerProgram &)> &shape = {})
    {
        // Appends a program, optionally reshapes it through modifyProgram (a document write),
        // makes it current and reloads the panel. It returns the new row.
        const int row = doc.appendNewProgram();
        // An empty shape skips the write, so a plain select() leaves the new program's defaults in
        // place.
        if (shape)
            doc.modifyProgram(row, shape);
        session.setCurrent(row);
        panel.LoadEditorPanel();
        return row;
    }
    const TimerProgram &current() const { return doc.program(panel.currentRow()); }

    // What the six rows show: the caption of each visible main button.
    QStringList rows() const
    {
        QStringList out;
        for (int k = 1; k <= kActionSlots; ++k)
            if (mainButton(k)->isVisibleTo(&panel))
                out << mainButton(k)->text();
        return out;
    }

    // Scripts a choice in the action menu: entry `top`, and in its submenu the
    // entry whose tag is `tag`.
    void pickAction(Entry top, int tag = -1)
    {
        // Entry values are positions in the menu's action list, not action codes: TimerFile is
        // position 1 but stores code 0. An entry without a submenu, such as NoAction or Sleep, is
        // returned itself. A ColumnMenu submenu is searched by tag, and any other submenu is
        // searched by action data. A nullptr answer leaves the menu without a choice.
        prompts.menus.push_back([top, tag](QMenu *menu) -> QAction * {
            QAction *entry = menu->actions().at(top);
            if (!entry->menu())
                return entry;
            if (auto *columns = qobject_cast<ColumnMenu *>(entry->menu()))
                return columns->entryByTag(tag);
            for (QAction *a : entry->menu()->actions())
                if (a->data().toInt() == tag)
                    return a;
            return nullptr;
        });
    }
    void pickTag(int tag)
    {
        // Casts the popup to ColumnMenu without a check. It is used here for the value and colour
        // menus.
        prompts.menus.push_back([tag](QMenu *menu) { return static_cast<ColumnMenu *>(menu)->entryByTag(tag); });
    }
    void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }

    // Fills slots from index 0 and sets ActionCount to the number of pairs. Slots past them and
    // every ActionValue keep what they held. For example, {{3,1},{9,2}} gives a count of 2,
    // code[0]=3/param[0]=1 and code[1]=9/param[1]=2.
    static void setActions(TimerProgram &p, std::initializer_list<std::pair<int, int>> actions)
    {
        int i = 0;
        for (auto [code, param] : actions) {
            p.ActionCode[std::size_t(i)] = quint8(code);
            p.ActionParam[std::size_t(i)] = quint8(param);
            ++i;
        }
        p.ActionCount = quint8(i);
    }
};

TEST_F(EditorPanelTest, EmptyProjectDisablesThePanelAndANewProgramShowsItsDefaults)
{
    QSignalSpy focus(&panel, &EditorPanel::focusReleaseRequested);
    // A current row of -1 means no program, and loading then disables the whole panel.
    session.setCurrent(-1);
    panel.LoadEditorPanel();
    EXPECT_FALSE(panel.isEnabled());

    QSignalSpy changed(&doc, &ProjectDocument::programChanged);
    select();
    EXPECT_TRUE(panel.isEnabled());
    EXPECT_EQ(changed.count(), 0) << "loading a program must not write into it";
    // The two emissions match the two loads: the empty one above and the one inside select().
    EXPECT_EQ(focus.count(), 2);

    EXPECT_EQ(text("Panel2"), QStringLiteral("001"));
    EXPECT_EQ(text("StaticText1"), QStringLiteral("..."));
    EXPECT_EQ(find<QPlainTextEdit>(QStringLiteral("Memo1"))->toPlainText(), QStringLiteral("..."));
    EXPECT_TRUE(find<QCheckBox>(QStringLiteral("mxFlatCheckBox1"))->isChecked());
    EXPECT_TRUE(find<QRadioButton>(QStringLiteral("mxFlatRadioButton1"))->isChecked());
    EXPECT_EQ(find<QDateEdit>(QStringLiteral("mxFlatDateTimePicker2"))->date(), QDate(2026, 3, 15));
    EXPECT_EQ(find<QTimeEdit>(QStringLiteral("mxFlatDateTimePicker1"))->time(), QTime(10, 45, 30));
    EXPECT_EQ(find<QComboBox>(QStringLiteral("mxFlatComboBox1"))->currentText(), QStringLiteral("Monday"));
    EXPECT_EQ(text("mxFlatPanel1"), QStringLiteral("45"));
    EXPECT_EQ(find<QSpinBox>(QStringLiteral("mxFlatSpinEdit1"))->value(), 45);
    EXPECT_EQ(find<QWidget>(QStringLiteral("Shape8"))->palette().color(QPalette::Window), QColor(0xFF, 0x80, 0x00));
    // A new program holds one action, a Play command. The next row offers "No Action..." as the
    // place to add a second action.
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Command : Play"), QStringLiteral("No Action...")}));
    // The first row is a transport command, and its value button stays hidden. The value tests
    // show the button on code 6 rows.
    EXPECT_FALSE(valueButton(1)->isVisibleTo(&panel));
    EXPECT_TRUE(find<QLabel>(QStringLiteral("Label12"))->isEnabled());
    EXPECT_FALSE(find<QLabel>(QStringLiteral("Label13"))->isEnabled());

    // Priority and On/Off: loaded, but out of the operator's reach.
    for (const char *name : {"mxFlatCheckBox2", "mxFlatCheckBox3"}) {
        auto *box = find<QCheckBox>(QLatin1String(name));
        EXPECT_FALSE(box->isVisibleTo(&panel)) << name;
        EXPECT_FALSE(box->isEnabled()) << name;
        EXPECT_TRUE(box->isChecked()) << name;
    }
}

// Each case starts from a new program, scripts one menu choice, clicks the slot's main button, and
// checks the count, the slot's code and parameter, the rows shown, and which button the action
// editor targets. The program is removed afterwards, so the next case gets a clean row.
TEST_F(EditorPanelTest, StoringEachKindOfChoice)
{
    struct Case {
        const char *name;
        std::function<void(TimerProgram &)> shape;
        int slot;
        Entry entry;
        int tag;
        int count;       // ActionCount afterwards
        int code, param; // of the slot afterwards
        QStringList rows;
    };
    const auto fourActions = [](TimerProgram &p) { setActions(p, {{3, 1}, {9, 2}, {10, 3}, {3, 3}}); };
    const auto fiveActions = [](TimerProgram &p) { setActions(p, {{3, 1}, {9, 2}, {10, 3}, {3, 3}, {9, 9}}); };
    const QString play = QStringLiteral("Command : Play"), offer = QStringLiteral("No Action...");
    // A worked case: with four actions, NoAction on row 2 cuts the count to 1, leaving Play and
    // the offer row. GoTo on row 2 sets the count to 2 and shows no offer row after it, because it
    // ends the list. Transport with tag 12 stores code 3, parameter 12, which is shown as RESET.
    const std::vector<Case> cases = {
        {"activate on the offered row", {}, 2, Activate, 5, 2, 9, 5,
         {play, QStringLiteral("Activate Prog 005"), offer}},
        {"deactivate replaces an action", fourActions, 3, Deactivate, 200, 4, 10, 200,
         {play, QStringLiteral("Activate Prog 002"), QStringLiteral("Desactivate Prog 200"),
          QStringLiteral("Command : Stop"), offer}},
        {"stop on row 1", {}, 1, Transport, 3, 1, 3, 3, {QStringLiteral("Command : Stop"), offer}},
        {"no action on row 2 of four", fourActions, 2, NoAction, 0, 1, 1, 0, {play, offer}},
        {"no action on row 4 of five", fiveActions, 4, NoAction, 0, 3, 1, 0,
         {play, QStringLiteral("Activate Prog 002"), QStringLiteral("Desactivate Prog 003"), offer}},
        {"no action on the offered row", {}, 2, NoAction, 0, 1, 1, 0, {play, offer}},
        {"an ending action drops the rest", fourActions, 2, GoTo, 12, 2, 8, 12, {play, QStringLiteral("Go To Prog :  012")}},
        {"directory ends the list", fourActions, 1, Directory, 7, 1, 1, 7, {QStringLiteral("Directory : F007")}},
        {"song directory", {}, 1, Directory, 0, 1, 1, 0, {QStringLiteral("Directory : SONG")}},
        {"sleep ends the list", fourActions, 3, Sleep, -1, 3, 2, 0,
         {play, QStringLiteral("Activate Prog 002"), QStringLiteral("Sleep mode")}},
        {"ftp ends the list", {}, 2, Ftp, 3, 2, 11, 3, {play, QStringLiteral("FTP Client 3")}},
        {"timer file", {}, 2, TimerFile, 9, 2, 0, 9, {play, QStringLiteral("Timer File : T009"), offer}},
        {"volume", {}, 2, Volume, 12, 2, 4, 12, {play, QStringLiteral("Volume : -12 dB"), offer}},
        {"internal output", {}, 2, Internal, 15, 2, 5, 15, {play, QStringLiteral("Internal Output : 15"), offer}},
        {"external output", {}, 2, External, 7, 2, 6, 7, {play, QStringLiteral("Extrenal Output : 007"), offer}},
        {"mail", {}, 2, Mail, 42, 2, 12, 42, {play, QStringLiteral("Send EMail 042"), offer}},
        {"reset command", {}, 1, Transport, 12, 1, 3, 12, {QStringLiteral("Command : RESET"), offer}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int row = select(c.shape);
        pickAction(c.entry, c.tag);
        click(mainButton(c.slot));
        const TimerProgram &p = doc.program(row);
        EXPECT_EQ(p.ActionCount, c.count);
        EXPECT_EQ(p.ActionCode[std::size_t(c.slot - 1)], c.code);
        EXPECT_EQ(p.ActionParam[std::size_t(c.slot - 1)], c.param);
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(panel.actionEditor()->ActionTarget(), mainButton(c.slot));
        // After the reload every slot past the list is the filler, and only
        // an external output carries a value.
        for (int i = std::max<int>(p.ActionCount, 1); i < kActionSlots; ++i) {
            if (IsEndingAction(p.ActionCode[std::size_t(i - 1)])) {
                EXPECT_EQ(p.ActionCode[std::size_t(i)], 1) << "slot " << i + 1;
                EXPECT_EQ(p.ActionParam[std::size_t(i)], 0) << "slot " << i + 1;
            }
        }
        // Choosing an action never sets a value, even for the external output case, so every slot
        // stays at 255.
        for (int i = 0; i < kActionSlots; ++i)
            EXPECT_EQ(p.ActionValue[std::size_t(i)], 255) << "slot " << i + 1;
        doc.removeProgram(row);
    }
}

TEST_F(EditorPanelTest, NoActionIsDisabledOnRowOneAndTheMenuShowsOnlyTheOperatorsChoices)
{
    select([](TimerProgram &p) { setActions(p, {{3, 1}, {9, 4}}); });
    const TimerProgram before = current();
    // Each flag starts at the opposite of what is expected, so a handler that never runs fails the
    // test.
    bool enabledOnRow1 = true, enabledOnRow2 = false;
    prompts.menus.push_back([&](QMenu *menu) {
        enabledOnRow1 = menu->actions().at(NoAction)->isEnabled();
        return nullptr;
    });
    prompts.menus.push_back([&](QMenu *menu) {
        enabledOnRow2 = menu->actions().at(NoAction)->isEnabled();
        return nullptr;
    });
    click(mainButton(1));
    click(mainButton(2));
    EXPECT_FALSE(enabledOnRow1);
    EXPECT_TRUE(enabledOnRow2);
    EXPECT_EQ(prompts.log, (QStringList{QStringLiteral("menu: PopupMenu1"), QStringLiteral("menu: PopupMenu1")}));
    // Both handlers return nullptr, which closes the menu without a choice. So only the menu log
    // and the enabled states are checked here.
    EXPECT_TRUE(current() == before) << "closing the menu without a choice changes nothing";

    QMenu *menu = panel.actionEditor()->actionMenu();
    const QList<QAction *> top = menu->actions();
    // All 13 entries exist, and only four are visible to the operator. Hidden transport commands
    // stay reachable by tag, as the RESET case above shows.
    ASSERT_EQ(top.size(), 13);
    QStringList shown;
    for (QAction *a : top)
        if (a->isVisible())
            shown << a->text();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("No Action..."), QStringLiteral("Transport Command"),
                                  QStringLiteral("Activate Prog"), QStringLiteral("Desactivate Prog")}));
    EXPECT_FALSE(top[TimerFile]->isEnabled());
    QStringList transport;
    for (QAction *a : top[Transport]->menu()->actions())
        if (a->isVisible())
            transport << a->text();
    EXPECT_EQ(transport, (QStringList{QStringLiteral("Play"), QStringLiteral("Stop")}));

    // The hidden kinds are built and captioned all the same.
    struct Sub {
        Entry entry;
        int size;
        const char *first, *last;
    };
    // Directory has 256 entries because SONG comes before F001 to F255. Internal outputs start at
    // 00, while external outputs start at 001. Every submenu uses columns of 32 rows.
    for (const Sub &s : {Sub{TimerFile, 255, "T001", "T255"}, Sub{Directory, 256, "SONG", "F255"},
                         Sub{Volume, 72, "-00 dB", "-71 dB"}, Sub{Internal, 16, "Output 00", "Output 15"},
                         Sub{External, 255, "Output 001", "Output 255"}, Sub{GoTo, 255, "001", "255"},
                         Sub{Ftp, 8, "FTP 1", "FTP 8"}, Sub{Mail, 255, "EMail 001", "EMail 255"}}) {
        const auto *sub = qobject_cast<ColumnMenu *>(top[s.entry]->menu());
        ASSERT_NE(sub, nullptr) << s.entry;
        ASSERT_EQ(sub->entries().size(), s.size) << s.entry;
        EXPECT_EQ(sub->entries().first()->text(), QLatin1String(s.first));
        EXPECT_EQ(sub->entries().last()->text(), QLatin1String(s.last));
        EXPECT_EQ(sub->rowsPerColumn(), 32);
    }
}

TEST_F(EditorPanelTest, ReceivedProgramsAreRepairedOnlyWhereTheyMustBe)
{
    // Sleep in slot 2 while the count reaches slot 3; a stray value on a
    // non-output slot; an external output whose value must stay.
    QSignalSpy changed(&doc, &ProjectDocument::programChanged);
    // Sleep (code 2) sits in slot 2 while the count of 3 reaches slot 3. Slot 2 carries a stray
    // value of 5 and slot 6 a value of 3. The external output in slot 1 carries 77, which must
    // stay.
    const int row = select([](TimerProgram &p) {
        setActions(p, {{6, 4}, {2, 0}, {9, 8}});
        p.ActionValue = {77, 5, 255, 255, 255, 3};
    });
    const TimerProgram &p = doc.program(row);
    // One write comes from the shape and one from the repair made on load. A second load then
    // finds nothing to repair and writes nothing.
    EXPECT_EQ(changed.count(), 2); // the set-up, then the repair
    EXPECT_EQ(p.ActionCount, 3) << "the count is never changed by the repair";
    EXPECT_EQ(p.ActionCode[2], 1);
    EXPECT_EQ(p.ActionParam[2], 0);
    EXPECT_EQ(p.ActionValue, (std::array<quint8, 6>{77, 255, 255, 255, 255, 255}));
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Extrenal Output : 004"), QStringLiteral("Sleep mode"),
                                  QStringLiteral("Directory : SONG")}));
    EXPECT_TRUE(valueButton(1)->isVisibleTo(&panel));
    EXPECT_EQ(valueButton(1)->text(), QStringLiteral("Value : 077"));
    panel.LoadEditorPanel();
    EXPECT_EQ(changed.count(), 2) << "a repaired program loads without writing";
}

TEST_F(EditorPanelTest, EveryActionCodeIsShownAndKept)
{
    for (int code = 0; code <= 15; ++code) {
        SCOPED_TRACE(code);
        // Every code is kept as it was set, with parameter 200, even codes the panel cannot name.
        // Codes 7 and 13 to 15 are shown as "Unknown Command".
        const int row = select([code](TimerProgram &p) { setActions(p, {{code, 200}}); });
        EXPECT_EQ(doc.program(row).ActionCode[0], code);
        EXPECT_EQ(doc.program(row).ActionParam[0], 200);
        const QStringList shown = rows();
        ASSERT_FALSE(shown.isEmpty());
        if (code == 7 || code >= 13)
            EXPECT_EQ(shown.first(), QStringLiteral("Unknown Command"));
        else
            EXPECT_NE(shown.first(), QStringLiteral("Unknown Command"));
        // An ending action shows one row. Any other action shows its row plus the offer row.
        EXPECT_EQ(shown.size(), IsEndingAction(quint8(code)) ? 1 : 2);
        doc.removeProgram(row);
    }
}

TEST_F(EditorPanelTest, RowsFollowTheCount)
{
    struct Case {
        const char *name;
        std::function<void(TimerProgram &)> shape;
        QStringList rows;
    };
    const QString offer = QStringLiteral("No Action...");
    const std::vector<Case> cases = {
        {"no action counted", [](TimerProgram &p) { p.ActionCount = 0; }, {QStringLiteral("Directory : SONG")}},
        {"six actions fill every row",
         [](TimerProgram &p) { setActions(p, {{9, 1}, {9, 2}, {9, 3}, {9, 4}, {9, 5}, {9, 6}}); },
         {QStringLiteral("Activate Prog 001"), QStringLiteral("Activate Prog 002"), QStringLiteral("Activate Prog 003"),
          QStringLiteral("Activate Prog 004"), QStringLiteral("Activate Prog 005"), QStringLiteral("Activate Prog 006")}},
        {"a count above six",
         [](TimerProgram &p) {
             setActions(p, {{9, 1}, {9, 2}, {9, 3}, {9, 4}, {9, 5}, {9, 6}});
             p.ActionCount = 9;
         },
         {QStringLiteral("Activate Prog 001"), QStringLiteral("Activate Prog 002"), QStringLiteral("Activate Prog 003"),
          QStringLiteral("Activate Prog 004"), QStringLiteral("Activate Prog 005"), offer}},
        {"an unknown transport reads as the strip's ---, with its number", [](TimerProgram &p) { setActions(p, {{3, 11}}); },
         {QStringLiteral("Command : --- (11)"), offer}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int row = select(c.shape);
        EXPECT_EQ(rows(), c.rows);
        doc.removeProgram(row);
    }
}

TEST_F(EditorPanelTest, ValueMenuSetsOnlyTheValue)
{
    const int row = select([](TimerProgram &p) { setActions(p, {{3, 1}, {6, 9}}); });
    // The new program's value for slot 2 is 255. Choosing tag 128 from PopupMenu2 must change only
    // ActionValue[1].
    EXPECT_EQ(valueButton(2)->text(), QStringLiteral("Value : 255"));
    TimerProgram expected = doc.program(row);
    expected.ActionValue[1] = 128;

    pickTag(128);
    click(valueButton(2));
    EXPECT_TRUE(doc.program(row) == expected);
    EXPECT_EQ(valueButton(2)->text(), QStringLiteral("Value : 128"));
    EXPECT_EQ(prompts.log, QStringList{QStringLiteral("menu: PopupMenu2")});
}

TEST_F(EditorPanelTest, TheMinuteFieldFollowsTheClockAndItsArrowsStepTheClock)
{
    const int row = select([](TimerProgram &p) { p.Time = EncodeTime(10, 30, 0, 0); });
    auto *clockPicker = find<QTimeEdit>(QStringLiteral("mxFlatDateTimePicker1"));
    auto *spin = find<QSpinBox>(QStringLiteral("mxFlatSpinEdit1"));

    QUndoStack *stack = session.undoStack();
    const int stepsBefore = stack->count();

    // The clock changes to 10:45: "XX : 45", and the arrows go on from 45.
    clockPicker->setTime(QTime(10, 45));
    EXPECT_EQ(doc.program(row).GetMinute(), 45);
    EXPECT_EQ(text("mxFlatPanel1"), QStringLiteral("45"));
    EXPECT_EQ(spin->value(), 45);
    EXPECT_EQ(stack->count(), stepsBefore + 1) << "following the clock is no edit of its own";

    // One step up moves 10:45 to 10:46. The hour is kept, and the clock picker shows the new time.
    spin->stepUp();
    EXPECT_EQ(doc.program(row).GetHour(), 10);
    EXPECT_EQ(doc.program(row).GetMinute(), 46);
    EXPECT_EQ(clockPicker->time(), QTime(10, 46));
    EXPECT_EQ(text("mxFlatPanel1"), QStringLiteral("46"));

    // Undoing the clock's change shows its minute again.
    while (stack->index() > stepsBefore)
        stack->undo();
    EXPECT_EQ(text("mxFlatPanel1"), QStringLiteral("30"));
    EXPECT_EQ(spin->value(), 30);

    // The arrows stop at 59 and at 0.
    struct Step {
        int from, steps, expected;
    };
    // The minute is clamped and never carries into the hour: 58 plus 3 stops at 59, and 1 minus 3
    // stops at 0. The label is padded to two digits, so 0 shows as "00".
    for (const Step s : {Step{58, 3, 59}, Step{1, -3, 0}}) {
        doc.modifyProgram(row, [&](TimerProgram &p) { p.Time = EncodeTime(7, s.from, 0, 0); });
        panel.LoadEditorPanel();
        spin->stepBy(s.steps);
        EXPECT_EQ(doc.program(row).GetMinute(), s.expected);
        EXPECT_EQ(doc.program(row).GetHour(), 7);
        EXPECT_EQ(text("mxFlatPanel1"), QStringLiteral("%1").arg(s.expected, 2, 10, QLatin1Char('0')));
    }
}

TEST_F(EditorPanelTest, TimerModeButtonsChangeOnlyTheMode)
{
    const int row = select([](TimerProgram &p) {
        p.SetDate(EncodeDate(2027, 1, 2));
        p.WeekDay = 5;
    });
    const TimerProgram before = doc.program(row);
    // Radio button n sets TimerMode n-1. The order ends on button 1, so the program returns to
    // mode 0, and the date and weekday are untouched by every click.
    for (int tag : {2, 3, 4, 1}) {
        click(find<QRadioButton>(QStringLiteral("mxFlatRadioButton%1").arg(tag)));
        EXPECT_EQ(doc.program(row).TimerMode, tag - 1);
        EXPECT_TRUE(find<QDateEdit>(QStringLiteral("mxFlatDateTimePicker2"))->isEnabled());
        EXPECT_TRUE(find<QComboBox>(QStringLiteral("mxFlatComboBox1"))->isEnabled());
    }
    EXPECT_TRUE(doc.program(row) == before) << "back to Date: the schedule is the one before";

    // A mode outside the four shows "Date :" and stays as it is until changed.
    doc.modifyProgram(row, [](TimerProgram &p) { p.TimerMode = 9; });
    panel.LoadEditorPanel();
    EXPECT_TRUE(find<QRadioButton>(QStringLiteral("mxFlatRadioButton1"))->isChecked());
    EXPECT_EQ(doc.program(row).TimerMode, 9);
}

TEST_F(EditorPanelTest, DateDayAndActivateWriteTheirFields)
{
    const int row = select();
    // The leap day 29 February 2028 must be accepted. Date must hold no time-of-day part.
    find<QDateEdit>(QStringLiteral("mxFlatDateTimePicker2"))->setDate(QDate(2028, 2, 29));
    EXPECT_EQ(doc.program(row).GetYear(), 2028);
    EXPECT_EQ(doc.program(row).GetMonth(), 2);
    EXPECT_EQ(doc.program(row).GetDay(), 29);
    EXPECT_EQ(doc.program(row).Date, DatePart(doc.program(row).Date));

    auto *days = find<QComboBox>(QStringLiteral("mxFlatComboBox1"));
    // The combo index is WeekDay minus 1, so index 6 stores 7.
    days->setCurrentIndex(6);
    EXPECT_EQ(doc.program(row).WeekDay, 7);

    // A new program starts active, so one click clears Active to 0.
    click(find<QCheckBox>(QStringLiteral("mxFlatCheckBox1")));
    EXPECT_EQ(doc.program(row).Active, 0);

    // A weekday outside 1..7 selects no day.
    doc.modifyProgram(row, [](TimerProgram &p) { p.WeekDay = 9; });
    panel.LoadEditorPanel();
    EXPECT_EQ(days->currentIndex(), -1);
    EXPECT_EQ(doc.program(row).WeekDay, 9);
}

TEST_F(EditorPanelTest, NumberMenuOffersOnlyFreeNumbers)
{
    // Three programs are numbered 1, 2 and 5. The last one, row 2, is current.
    for (int n : {1, 2, 5})
        select([n](TimerProgram &p) { p.Number = quint8(n); });
    ASSERT_EQ(current().Number, 5);
    QList<int> disabled;
    QSignalSpy changed(&doc, &ProjectDocument::programChanged);
    prompts.menus.push_back([&](QMenu *menu) {
        auto *numbers = static_cast<ColumnMenu *>(menu);
        for (QAction *a : numbers->entries())
            if (!a->isEnabled())
                disabled << a->data().toInt();
        return numbers->entryByTag(3);
    });
    click(find<QLabel>(QStringLiteral("Panel2")));
    // The current program's own number is disabled too. Choosing 3 writes once, to row 2 only.
    EXPECT_EQ(disabled, (QList<int>{1, 2, 5}));
    EXPECT_EQ(current().Number, 3);
    EXPECT_EQ(text("Panel2"), QStringLiteral("003"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().first().toInt(), 2);

    // The numbers 1, 2, 4 ... 128 wear an icon of their own.
    const ColumnMenu *numbers = panel.actionEditor()->numberMenu();
    const qint64 bit = numbers->entryByTag(64)->icon().cacheKey();
    // n & (n-1) is 0 exactly for powers of two. For example, 8 & 7 = 0 but 6 & 5 = 4, so only 1,
    // 2, 4 up to 128 share the icon of 64.
    for (int n = 1; n <= 255; ++n)
        EXPECT_EQ(numbers->entryByTag(n)->icon().cacheKey() == bit, (n & (n - 1)) == 0) << n;
}

TEST_F(EditorPanelTest, ColourMenuStoresThePaletteColour)
{
    const int row = select();
    pickTag(26);
    // A right-button press on the colour shape opens the colour menu.
    QTest::mousePress(find<QWidget>(QStringLiteral("Shape8")), Qt::RightButton);
    EXPECT_EQ(doc.program(row).Color, 0x808000u);
    // The stored 0x808000 is shown with red 0x00 and blue 0x80, so red is the stored value's low
    // byte.
    EXPECT_EQ(find<QWidget>(QStringLiteral("Shape8"))->palette().color(QPalette::Window), QColor(0x00, 0x80, 0x80));
    const ColumnMenu *colours = panel.actionEditor()->colorMenu();
    EXPECT_EQ(colours->objectName(), QStringLiteral("PopupMenu4"));
    EXPECT_EQ(colours->rowsPerColumn(), 13);
    // 26 entries in columns of 13 make two columns. Index 13 starts the second column and is named
    // 14, counting from 1.
    ASSERT_EQ(colours->entries().size(), 26);
    EXPECT_EQ(colours->entries().at(13)->text(), QStringLiteral("14"));
    EXPECT_EQ(colours->entries().at(13)->objectName(), QStringLiteral("Color14"));
}

TEST_F(EditorPanelTest, CommentaryDialog)
{
    const int row = select([](TimerProgram &p) { p.Commentary = {"first", "second"}; });
    auto *memo = find<QPlainTextEdit>(QStringLiteral("Memo1"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("first\nsecond"));

    // Cancel after typing: nothing changes.
    prompts.dialogs.push_back([](QDialog *d) {
        d->findChild<QPlainTextEdit *>(QStringLiteral("Memo2"))->setPlainText(QStringLiteral("typed"));
        return int(QDialog::Rejected);
    });
    // Clicks go to the viewport because a QPlainTextEdit receives its mouse events there.
    click(memo->viewport());
    EXPECT_EQ(doc.program(row).Commentary, (TextLines{"first", "second"}));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("first\nsecond"));

    // OK on an empty memo: no line at all.
    QSignalSpy focus(&panel, &EditorPanel::focusReleaseRequested);
    prompts.dialogs.push_back([](QDialog *d) {
        EXPECT_EQ(d->findChild<QPlainTextEdit *>(QStringLiteral("Memo2"))->toPlainText(), QStringLiteral("first\nsecond"));
        d->findChild<QPlainTextEdit *>(QStringLiteral("Memo2"))->clear();
        return int(QDialog::Accepted);
    });
    click(memo->viewport());
    // Accepting an empty memo stores no lines at all. The panel's memo empties, and the panel asks
    // once to release focus.
    EXPECT_TRUE(doc.program(row).Commentary.isEmpty());
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    EXPECT_EQ(focus.count(), 1);

    prompts.dialogs.push_back([](QDialog *d) {
        d->findChild<QPlainTextEdit *>(QStringLiteral("Memo2"))->setPlainText(QStringLiteral("Caf\u00e9\nbar"));
        return int(QDialog::Accepted);
    });
    click(memo->viewport());
    // The dialog stores the text as Windows-1252 bytes, one entry per line.
    EXPECT_EQ(doc.program(row).Commentary, (TextLines{"Caf\xE9", "bar"}));
    // The dialog was opened three times, once per click, whatever its answer.
    EXPECT_EQ(prompts.log.count(QStringLiteral("dialog: OKBottomDlg3")), 3);
}

TEST_F(EditorPanelTest, TitleDialogChangesOnlyTheCurrentProgram)
{
    const int other = select([](TimerProgram &p) { p.Title = "Other"; });
    const int row = select([](TimerProgram &p) { p.Title = "Morning \x80"; });
    auto *title = find<QLabel>(QStringLiteral("StaticText1"));
    EXPECT_EQ(title->text(), QStringLiteral("Morning \u20ac"));

    prompts.dialogs.push_back([](QDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("Edit2"))->setText(QStringLiteral("changed"));
        return int(QDialog::Rejected);
    });
    // Clicking the title label opens the title dialog. A rejected dialog keeps the stored bytes.
    click(title);
    EXPECT_EQ(doc.program(row).Title, "Morning \x80");

    prompts.dialogs.push_back([](QDialog *d) {
        auto *edit = d->findChild<QLineEdit *>(QStringLiteral("Edit2"));
        // The dialog opens with the stored title as the label shows it.
        EXPECT_EQ(edit->text(), QStringLiteral("Morning \u20ac"));
        edit->clear();
        // Typed as a user types: what Windows-1252 cannot hold is refused.
        typeText(edit, QStringLiteral("Evening \u0416\u00e9"));
        return int(QDialog::Accepted);
    });
    click(title);
    // The typed character that Windows-1252 cannot hold is refused. Only the current program's
    // title is written.
    EXPECT_EQ(doc.program(row).Title, "Evening \xE9");
    EXPECT_EQ(title->text(), QStringLiteral("Evening \u00e9"));
    EXPECT_EQ(doc.program(other).Title, "Other");
}

TEST_F(EditorPanelTest, CollapseKeepsTheTitleRow)
{
    const int row = select();
    // Image16 collapses the panel to kCollapsedHeight and hides the memo. The title row stays
    // visible, and clicking it still opens the title dialog.
    click(find<QLabel>(QStringLiteral("Image16")));
    EXPECT_EQ(panel.height(), EditorPanel::kCollapsedHeight);
    EXPECT_TRUE(panel.isCollapsed());
    EXPECT_FALSE(find<QWidget>(QStringLiteral("Memo1"))->isVisibleTo(&panel));
    EXPECT_TRUE(find<QLabel>(QStringLiteral("StaticText1"))->isVisibleTo(&panel));

    prompts.dialogs.push_back([](QDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("Edit2"))->setText(QStringLiteral("still reachable"));
        return int(QDialog::Accepted);
    });
    click(find<QLabel>(QStringLiteral("StaticText1")));
    EXPECT_EQ(doc.program(row).Title, "still reachable");

    // Image19 restores the full height and shows the memo again.
    click(find<QLabel>(QStringLiteral("Image19")));
    EXPECT_EQ(panel.height(), EditorPanel::kExpandedHeight);
    EXPECT_TRUE(find<QWidget>(QStringLiteral("Memo1"))->isVisibleTo(&panel));
}

TEST_F(EditorPanelTest, LanguageSwitchRecaptionsRowsMenusAndDays)
{
    select([](TimerProgram &p) { p.WeekDay = 3; });
    setUiLanguage(kFrench);
    // ApplyLanguage must be called after the language switch to recaption the panel. The weekday
    // combo keeps index 2 for WeekDay 3 while its texts change.
    panel.ApplyLanguage();
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Commande : Play"), QStringLiteral("Pas d'Action...")}));
    auto *days = find<QComboBox>(QStringLiteral("mxFlatComboBox1"));
    EXPECT_EQ(days->currentIndex(), 2);
    EXPECT_EQ(days->itemText(0), QStringLiteral("Lundi"));
    EXPECT_EQ(find<QCheckBox>(QStringLiteral("mxFlatCheckBox1"))->text(), QStringLiteral("Activer"));
    EXPECT_EQ(text("Label4"), QStringLiteral("XX :"));

    const QList<QAction *> top = panel.actionEditor()->actionMenu()->actions();
    EXPECT_EQ(top[NoAction]->text(), QStringLiteral("Pas d'Action..."));
    EXPECT_EQ(top[Deactivate]->text(), QStringLiteral("D\u00e9sactive Programme"));
    // The submenus are recaptioned as well. External outputs count from 1 with three digits, and
    // internal outputs count from 0 with two digits.
    EXPECT_EQ(static_cast<ColumnMenu *>(top[External]->menu())->entryByTag(1)->text(), QStringLiteral("Sortie 001"));
    EXPECT_EQ(static_cast<ColumnMenu *>(top[Internal]->menu())->entryByTag(0)->text(), QStringLiteral("Sortie 00"));
}

// The real popup: the grid lays entries out in columns of 32, and a click
// on an entry ends exec() with that entry, also from a submenu.
TEST(ColumnMenu, ClickInTheGridEndsExecWithTheEntry)
{
    QMenu top;
    auto *numbers = new ColumnMenu(32, &top);
    numbers->setTitle(QStringLiteral("numbers"));
    for (int n = 1; n <= 255; ++n)
        numbers->addEntry(QString::number(n), QIcon(), n);
    numbers->entryByTag(34)->setEnabled(false);
    top.addMenu(numbers);
    int triggered = 0;
    QObject::connect(numbers->entryByTag(33), &QAction::triggered, [&] { ++triggered; });

    // grid stays null if the 200 ms timer never runs, and the ASSERT after exec() catches that.
    QWidget *grid = nullptr;
    // At 50 ms the submenu is made active and opened with the Right key, as a user would open it.
    QTimer::singleShot(50, [&] {
        top.setActiveAction(numbers->menuAction());
        QTest::keyClick(&top, Qt::Key_Right);
    });
    QTimer::singleShot(200, [&] {
        grid = numbers->findChild<QWidget *>();
        ASSERT_NE(grid, nullptr);
        // 255 entries in columns of 32 need 8 columns, so one cell is a eighth of the grid's width
        // and a thirty-second of its height.
        const QSize cell(grid->sizeHint().width() / 8, grid->sizeHint().height() / 32);
        EXPECT_EQ(grid->sizeHint().height() % 32, 0);
        // Column 2, row 1 is entry 34 (disabled: the click does nothing);
        // column 2, row 0 is entry 33.
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(cell.width() * 3 / 2, cell.height() * 3 / 2));
        EXPECT_TRUE(numbers->isVisible());
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(cell.width() * 3 / 2, cell.height() / 2));
    });
    QTimer::singleShot(3000, &top, &QMenu::close); // a safety net, never needed when the click works
    // exec() blocks while the timers drive the menu. It returns the entry that was clicked, which
    // must also have triggered exactly once.
    QAction *chosen = top.exec(QPoint(0, 0));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(chosen, numbers->entryByTag(33));
    EXPECT_EQ(triggered, 1);
}

} // namespace
} // namespace horalis
