// Edits of several programs at once: what each changes, that it is one undo
// step named with the count, and where numbers run short.

#include "document/BulkEdits.h"
#include "document/BulkTexts.h"

#include "model/Palette.h"

#include <QUndoStack>
#include <gtest/gtest.h>

using namespace horalis;

namespace {

// Builds a program with the given number, mode and time at zero seconds. The date is always 31
// December 2026, so a dated program shifted past midnight crosses into the next year, and the
// title "P<number>" lets a test follow a program after cuts, pastes and moves.
TimerProgram program(int number, int mode, int hour, int minute, int weekday = 1)
{
    TimerProgram p;
    p.Number = quint8(number);
    p.TimerMode = quint8(mode);
    p.Time = EncodeTime(hour, minute, 0, 0);
    p.Date = EncodeDate(2026, 12, 31);
    p.WeekDay = quint8(weekday);
    p.Title = "P" + QByteArray::number(number);
    return p;
}

// Lists the Number of every program in list order, so one comparison checks both which programs
// remain and their order.
QList<int> numbers(const ProjectSession &s)
{
    QList<int> out;
    for (const TimerProgram &p : s.document()->programs())
        out << p.Number;
    return out;
}

class Bulk : public ::testing::Test {
protected:
    // Captions and messages are compared as English text.
    Bulk() { session.setLanguage(kEnglish); }

    // Programs 1..count, daily at 08:00 + i minutes, current the first.
    void fill(int count)
    {
        // Row r holds the program numbered r + 1 at 08:r. The move test relies on this when it
        // checks the current program's number against its first selected row.
        ProgramList programs;
        for (int i = 0; i < count; ++i)
            programs.append(program(i + 1, 1, 8, i));
        // The tests expect this to push no undo step, because expectOneStep counts exactly one
        // step after an edit.
        session.document()->replacePrograms(programs);
        session.setCurrent(0);
    }

    // The edit is one step: undone, the list is as before; redone, as after.
    void expectOneStep(const ProgramList &before, const QString &caption)
    {
        // Taken before the undo so that the redo can be compared with it.
        const ProgramList after = session.document()->programs();
        // A count of 1 holds only if the stack was empty before the edit, so callers clear it
        // between edits.
        EXPECT_EQ(session.undoStack()->count(), 1);
        // undoCaption puts the menu label with its accelerator in front of the step's name.
        EXPECT_EQ(session.undoCaption(), QStringLiteral("&Undo ") + caption);
        session.undoStack()->undo();
        EXPECT_TRUE(session.document()->programs() == before);
        session.undoStack()->redo();
        EXPECT_TRUE(session.document()->programs() == after);
    }

    ProjectSession session;
};

} // namespace

// Checks that the table of bulk-edit captions and messages is complete, as IsComplete judges it.
TEST(BulkTexts, IsComplete) { EXPECT_TRUE(IsComplete(bulk_text::kAll)); }

TEST(ShiftTime, RollsOverMidnightInEachMode)
{
    // Mode 0 is dated, 1 daily, 2 weekly, 3 hourly. The weekday is 1 wherever the case does not
    // set it, because program() defaults it.
    const struct {
        const char *name;
        TimerProgram p;
        int minutes;
        int hour, minute;
        int weekday;      // expected, weekly
        TDateTime date;   // expected, dated (0: unchanged)
    } cases[] = {
        {"dated, into the next year", program(1, 0, 23, 50), 20, 0, 10, 1, EncodeDate(2027, 1, 1)},
        {"dated, back a day", program(1, 0, 0, 10), -20, 23, 50, 1, EncodeDate(2026, 12, 30)},
        {"dated, within the day", program(1, 0, 10, 0), 95, 11, 35, 1, EncodeDate(2026, 12, 31)},
        {"daily", program(1, 1, 23, 0), 120, 1, 0, 1, 0},
        {"daily, back", program(1, 1, 0, 30), -45, 23, 45, 1, 0},
        {"weekly, Sunday into Monday", program(1, 2, 23, 30, 7), 45, 0, 15, 1, 0},
        {"weekly, Monday back to Sunday", program(1, 2, 0, 5, 1), -10, 23, 55, 7, 0},
        {"weekly, a whole day on", program(1, 2, 9, 0, 3), 24 * 60, 9, 0, 4, 0},
        {"hourly keeps its hour", program(1, 3, 10, 50), 15, 10, 5, 1, 0},
        {"hourly, back", program(1, 3, 10, 10), -70, 10, 0, 1, 0},
    };
    // Example: dated 23:50 plus 20 minutes gives 00:10 and moves 31 Dec 2026 to 1 Jan 2027. Hourly
    // 10:50 plus 15 gives 10:05: the minutes wrap within the hour and the hour is kept. Hourly
    // 10:10 minus 70 gives 10:00.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TimerProgram p = c.p;
        ShiftTime(p, c.minutes);
        EXPECT_EQ(p.GetHour(), c.hour);
        EXPECT_EQ(p.GetMinute(), c.minute);
        EXPECT_EQ(p.WeekDay, c.weekday);
        // Only the date part is compared; a case date of 0 means the original date is expected.
        EXPECT_EQ(DatePart(p.Date), c.date ? c.date : DatePart(c.p.Date));
        // Shifting never changes the mode.
        EXPECT_EQ(p.TimerMode, c.p.TimerMode);
    }
}

TEST_F(Bulk, ShiftColourAndActiveAreOneStepEach)
{
    fill(5);
    const ProgramList before = session.document()->programs();
    // Rows {3, 1, 4, 1, 99} come back as {1, 3, 4}: the duplicate and the out-of-range row are
    // dropped and the rest sorted. Row 1 holds program 2 at 08:01, so 30 minutes on gives minute
    // 31, and the caption counts 3 programs, not 5.
    const BulkResult shifted = ShiftTimes(session, {3, 1, 4, 1, 99}, 30);
    ASSERT_TRUE(shifted.result.ok());
    EXPECT_EQ(shifted.selected, QList<int>({1, 3, 4}));
    EXPECT_EQ(session.document()->program(1).GetMinute(), 31);
    EXPECT_EQ(session.document()->program(0).GetMinute(), 0); // not selected
    expectOneStep(before, QStringLiteral("Shift 3 Programs"));

    // Cleared so that the next expectOneStep sees only the colour step.
    session.undoStack()->clear();
    const ProgramList beforeColour = session.document()->programs();
    ASSERT_TRUE(SetColorGroup(session, {0, 2}, 5).result.ok());
    EXPECT_EQ(session.document()->program(2).Color, PaletteColor(5));
    expectOneStep(beforeColour, QStringLiteral("Colour 2 Programs"));

    session.undoStack()->clear();
    const ProgramList beforeActive = session.document()->programs();
    ASSERT_TRUE(SetActive(session, {0, 1, 2}, false).result.ok());
    expectOneStep(beforeActive, QStringLiteral("Deactivate 3 Programs"));
    // Nothing left to change: no empty step.
    EXPECT_EQ(SetActive(session, {0, 1, 2}, false).result.status, SessionResult::Status::Nothing);
    EXPECT_EQ(session.undoStack()->count(), 1);
}

TEST_F(Bulk, DeleteCutAndPasteSeveral)
{
    fill(6);
    session.setCurrent(1);
    const ProgramList before = session.document()->programs();
    // Rows {4, 1, 2} hold programs 5, 2 and 3, leaving 1, 4 and 6. The current row 1 stays and now
    // holds program 4. The clipboard is in row order, P2, P3, P5, not in the order the rows were
    // given.
    const BulkResult cut = CutPrograms(session, {4, 1, 2});
    ASSERT_TRUE(cut.result.ok());
    EXPECT_EQ(numbers(session), QList<int>({1, 4, 6}));
    EXPECT_EQ(session.current(), 1); // the program that took the first one's place
    ASSERT_EQ(session.clipboard().size(), 3);
    EXPECT_EQ(session.clipboard()[0].Title, "P2");
    EXPECT_EQ(session.clipboard()[2].Title, "P5");
    expectOneStep(before, QStringLiteral("Cut 3 Programs"));

    // Pasted in order, with the lowest free numbers.
    const BulkResult pasted = PastePrograms(session);
    ASSERT_TRUE(pasted.result.ok());
    EXPECT_EQ(numbers(session), QList<int>({1, 4, 6, 2, 3, 5}));
    EXPECT_EQ(pasted.selected, QList<int>({3, 4, 5}));
    EXPECT_EQ(session.document()->program(5).Title, "P5");

    session.undoStack()->clear();
    const ProgramList beforeDelete = session.document()->programs();
    // Rows 0 and 5 hold numbers 1 and 5.
    ASSERT_TRUE(DeletePrograms(session, {0, 5}).result.ok());
    EXPECT_EQ(numbers(session), QList<int>({4, 6, 2, 3}));
    expectOneStep(beforeDelete, QStringLiteral("Delete 2 Programs"));

    // Too many to paste: nothing goes in, and the user is told why.
    ProgramList full;
    // With 254 of 255 numbers used, one is left. The clipboard still holds the three cut programs,
    // so the whole paste is refused and the count stays 254.
    for (int n = 1; n <= 254; ++n)
        full.append(program(n, 1, 8, 0));
    session.document()->replacePrograms(full);
    const BulkResult refused = PastePrograms(session);
    EXPECT_EQ(refused.result.status, SessionResult::Status::Full);
    EXPECT_EQ(refused.result.message, QStringLiteral("3 copies need as many free numbers; only 1 are left."));
    EXPECT_EQ(session.document()->count(), 254);
}

TEST_F(Bulk, MovesBlocksAndStopsAtTheEdge)
{
    const struct {
        const char *name;
        QList<int> rows;
        int direction;
        QList<int> numbers;
        QList<int> selected;
    } cases[] = {
        {"block up", {2, 3}, -1, {1, 3, 4, 2, 5}, {1, 2}},
        {"block down", {1, 2}, 1, {1, 4, 2, 3, 5}, {2, 3}},
        {"scattered up", {1, 3}, -1, {2, 1, 4, 3, 5}, {0, 2}},
        {"top block stays, the rest moves", {0, 1, 3}, -1, {1, 2, 4, 3, 5}, {0, 1, 2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared first; the edits themselves are not compared with undo here.
        session.undoStack()->clear();
        fill(5);
        session.setCurrent(c.rows.first());
        const BulkResult moved = MovePrograms(session, c.rows, c.direction);
        ASSERT_TRUE(moved.result.ok());
        EXPECT_EQ(numbers(session), c.numbers);
        EXPECT_EQ(moved.selected, c.selected);
        // The current program goes with its block.
        EXPECT_EQ(session.document()->program(session.current()).Number, c.rows.first() + 1);
    }
    fill(5);
    session.undoStack()->clear();
    // Rows 3 and 4 form a block against the bottom edge, so nothing moves and no step is pushed.
    EXPECT_EQ(MovePrograms(session, {3, 4}, 1).result.status, SessionResult::Status::Nothing);
    EXPECT_EQ(session.undoStack()->count(), 0);
}

TEST_F(Bulk, CopyToDaysMakesWeeklyCopies)
{
    fill(3);
    session.setCurrent(1);
    // Program 2 becomes an inactive program titled "Bell" at 08:01. Its copies must carry the
    // title, the inactive state and the time.
    session.document()->modifyProgram(1, [](TimerProgram &p) { p.Title = "Bell"; p.Active = 0; });
    const ProgramList before = session.document()->programs();
    const BulkResult copied = CopyToDays(session, 1, {1, 2, 3, 4, 5});
    ASSERT_TRUE(copied.result.ok());
    // Five weekly copies for days 1..5 are appended as rows 3..7 with the lowest free numbers
    // 4..8, so the weekday of row r is r - 2.
    EXPECT_EQ(numbers(session), QList<int>({1, 2, 3, 4, 5, 6, 7, 8}));
    for (int row = 3; row < 8; ++row) {
        const TimerProgram &p = session.document()->program(row);
        EXPECT_EQ(p.TimerMode, 2);
        EXPECT_EQ(p.WeekDay, row - 2);
        EXPECT_EQ(p.Title, "Bell");
        EXPECT_EQ(p.Active, 0);
        EXPECT_EQ(p.GetMinute(), 1);
    }
    EXPECT_EQ(copied.selected, QList<int>({3, 4, 5, 6, 7}));
    expectOneStep(before, QStringLiteral("Copy to 5 Days"));

    // A weekly program already fires on its own day: no copy for that one.
    EXPECT_EQ(PlanCopyToDays(session.document()->programs(), 4, {1, 2, 3}).size(), 2);

    // Running short: nothing added, and the message says how many were wanted.
    ProgramList many;
    // 252 programs leave 3 free numbers for the 5 copies wanted. The copy is refused whole, and no
    // step is pushed.
    for (int n = 1; n <= 252; ++n)
        many.append(program(n, 1, 8, 0));
    session.document()->replacePrograms(many);
    session.undoStack()->clear();
    const BulkResult refused = CopyToDays(session, 0, {1, 2, 3, 4, 5});
    EXPECT_EQ(refused.result.status, SessionResult::Status::Full);
    EXPECT_EQ(refused.result.message, QStringLiteral("5 copies need as many free numbers; only 3 are left."));
    EXPECT_EQ(session.document()->count(), 252);
    EXPECT_EQ(session.undoStack()->count(), 0);
}

TEST_F(Bulk, SeriesEveryNMinutesWithTheLowestFreeNumbers)
{
    // Numbers 1 and 3 are taken, so the copies get 2, 4, 5 and so on.
    ProgramList programs{program(1, 1, 7, 0), program(3, 1, 7, 30)};
    session.document()->replacePrograms(programs);
    session.setCurrent(0);
    // Bells every 55 minutes from 08:00 to 16:00.
    const SeriesPlan plan = PlanSeries(programs, 0, 8 * 60, 16 * 60, 55);
    ASSERT_TRUE(plan.ok());
    ASSERT_EQ(plan.copies.size(), 9);
    EXPECT_EQ(plan.copies[1].GetHour(), 8);
    EXPECT_EQ(plan.copies[1].GetMinute(), 55);
    EXPECT_EQ(plan.copies[8].GetHour(), 15);
    EXPECT_EQ(plan.copies[8].GetMinute(), 20);
    EXPECT_EQ(plan.copies[0].Number, 2);
    EXPECT_EQ(plan.copies[1].Number, 4);

    const BulkResult added = AddSeries(session, 0, 8 * 60, 16 * 60, 55);
    ASSERT_TRUE(added.result.ok());
    EXPECT_EQ(session.document()->count(), 11);
    // Compared with the two programs given to replacePrograms.
    expectOneStep(programs, QStringLiteral("Series of 9 Programs"));

    // The times ask for more numbers than are left.
    ProgramList many;
    // 250 programs leave 5 free numbers. From 08:00 to 09:00 every 10 minutes the end is included,
    // giving 7 times, so the plan fails with wanted 7 and available 5.
    for (int n = 1; n <= 250; ++n)
        many.append(program(n, 1, 8, 0));
    session.document()->replacePrograms(many);
    session.undoStack()->clear();
    const SeriesPlan shortPlan = PlanSeries(many, 0, 8 * 60, 9 * 60, 10);
    EXPECT_FALSE(shortPlan.ok());
    EXPECT_EQ(shortPlan.wanted, 7);
    EXPECT_EQ(shortPlan.available, 5);
    EXPECT_EQ(AddSeries(session, 0, 8 * 60, 9 * 60, 10).result.status, SessionResult::Status::Full);
    EXPECT_EQ(session.document()->count(), 250);
    EXPECT_EQ(session.undoStack()->count(), 0);
}

TEST_F(Bulk, ImportAppendsOrReplacesAsOneStep)
{
    fill(2);
    const ProgramList before = session.document()->programs();
    // The imported numbers 9 and 10 clash with none in the list, so they are kept.
    const ProgramList imported{program(9, 0, 6, 0), program(10, 2, 7, 0, 3)};
    ASSERT_TRUE(ImportPrograms(session, imported, false).result.ok());
    // Without replace the imported programs are appended; with replace the list becomes exactly
    // them. Both are one step with the same caption.
    EXPECT_EQ(numbers(session), QList<int>({1, 2, 9, 10}));
    expectOneStep(before, QStringLiteral("Import 2 Programs"));

    session.undoStack()->clear();
    const ProgramList beforeReplace = session.document()->programs();
    ASSERT_TRUE(ImportPrograms(session, imported, true).result.ok());
    EXPECT_EQ(numbers(session), QList<int>({9, 10}));
    expectOneStep(beforeReplace, QStringLiteral("Import 2 Programs"));
}
