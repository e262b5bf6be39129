#include "model/ReceiveMerge.h"

#include <gtest/gtest.h>

using namespace horalis;

namespace {

const TDateTime kMoment = 46363.0 + 9 / 24.0;

TimerProgram titled(quint8 number, const char *title, quint32 color)
{
    TimerProgram p;
    p.Number = number;
    p.Title = title;
    p.Color = color;
    p.Commentary = {QByteArray("note ") + title};
    p.SetHour(6);
    return p;
}

// What the player gives back: only the block's fields, the rest at their defaults.
TimerProgram fromPlayer(quint8 number, int hour)
{
    TimerProgram p;
    p.Number = number;
    p.SetHour(hour);
    p.ActionParam[0] = quint8(40 + number);
    return p;
}

QList<int> numbers(const ProgramList &programs)
{
    QList<int> out;
    for (const TimerProgram &p : programs)
        out << p.Number;
    return out;
}

} // namespace

TEST(ReceiveMerge, ReplacesByNumberKeepsDesktopFieldsAndAppendsTheRestInOrder)
{
    ScopedClock clock(kMoment);
    ProgramList project;
    for (quint8 n = 1; n <= 5; ++n)
        project << titled(n, QByteArray("Bell ").append(char('0' + n)).constData(), 0x100 * n);
    // The player's order is not the project's; the new numbers still arrive in order.
    ProgramList player;
    for (quint8 n : {8, 3, 6, 4, 5, 7})
        player << fromPlayer(n, 10 + n);

    const MergeOutcome outcome = MergeReceived(project, player);
    EXPECT_EQ(outcome.replaced, 3);
    EXPECT_EQ(outcome.appended, 3);
    EXPECT_TRUE(outcome.refused.isEmpty());
    EXPECT_EQ(numbers(project), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    for (const TimerProgram &p : project) {
        SCOPED_TRACE(int(p.Number));
        if (p.Number <= 2) { // untouched
            EXPECT_EQ(p.GetHour(), 6);
            EXPECT_EQ(p.ActionParam[0], 1);
        } else {             // the player's block
            EXPECT_EQ(p.GetHour(), 10 + p.Number);
            EXPECT_EQ(p.ActionParam[0], 40 + p.Number);
        }
        if (p.Number <= 5) { // the project's own title, colour and commentary
            EXPECT_EQ(p.Title, QByteArray("Bell ").append(char('0' + p.Number)));
            EXPECT_EQ(p.Color, 0x100u * p.Number);
            EXPECT_EQ(p.Commentary, TextLines{QByteArray("note Bell ").append(char('0' + p.Number))});
        } else {             // a new program's
            EXPECT_EQ(p.Title, QByteArray("..."));
        }
    }

    // Receiving the same again changes nothing.
    const ProgramList once = project;
    const MergeOutcome again = MergeReceived(project, player);
    EXPECT_EQ(again.replaced, 6);
    EXPECT_EQ(again.appended, 0);
    EXPECT_EQ(project, once);
}

TEST(ReceiveMerge, DoubledNumbersAndAFullProject)
{
    ScopedClock clock(kMoment);
    // The project holds 4 twice: the later copy is the one a transmit sends, so it is the one replaced.
    ProgramList project{titled(4, "first", 1), titled(4, "second", 2)};
    MergeReceived(project, {fromPlayer(4, 20)});
    ASSERT_EQ(project.size(), 2);
    EXPECT_EQ(project[0].GetHour(), 6);
    EXPECT_EQ(project[1].GetHour(), 20);
    EXPECT_EQ(project[1].Title, QByteArray("second"));

    // A full project still takes replacements; a new number is refused and nothing is lost.
    ProgramList full;
    for (int n = 1; n <= kMaxPrograms; ++n)
        full << titled(quint8(n == 200 ? 1 : n), "t", 1); // 200 is missing, 1 is doubled
    const MergeOutcome outcome = MergeReceived(full, {fromPlayer(200, 7), fromPlayer(9, 8)});
    EXPECT_EQ(outcome.replaced, 1);
    EXPECT_EQ(outcome.appended, 0);
    EXPECT_EQ(outcome.refused, QList<quint8>{200});
    EXPECT_EQ(full.size(), kMaxPrograms);
    EXPECT_EQ(full[8].GetHour(), 8);
}
