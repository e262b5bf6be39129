/*
 * Checks the program model on its own. It covers a new TimerProgram's defaults and creation
 * moment, its date and time setters and their failures, equality, and copying with Assign. It also
 * covers project properties, palette colour groups, and numbering and colour lookups on a
 * ProgramList. Last comes a ProjectDocument that judges changes against a saved copy and signals
 * the rows it touches. ScopedClock fixes Now wherever the creation moment matters.
 */
#include "model/ProjectProperties.h"
#include "model/TimerProgram.h"
#include "model/Palette.h"
#include "model/ProjectDocument.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace horalis;

namespace {
// 7 December 2026, 14:05:33.
const TDateTime kMoment = 46363.0 + (14 * 3600 + 5 * 60 + 33) / 86400.0;
} // namespace

TEST(TimerProgram, NewProgramDefaultsAndCreationMoment)
{
    // A new program takes its date and time from Now, hence the fixed clock.
    ScopedClock clock(kMoment);
    TimerProgram p;
    EXPECT_EQ(p.GetYear(), 2026);
    EXPECT_EQ(p.GetMonth(), 12);
    EXPECT_EQ(p.GetDay(), 7);
    EXPECT_EQ(p.GetHour(), 14);
    EXPECT_EQ(p.GetMinute(), 5);
    EXPECT_EQ(p.Number, 1);
    EXPECT_EQ(p.ActionCount, 1);
    EXPECT_EQ(p.ActionCode[0], 3);
    EXPECT_EQ(p.ActionParam[0], 1);
    EXPECT_EQ(p.Color, 0x0080FFu);
    EXPECT_EQ(p.Commentary, TextLines{"..."});

    p.SetHour(7);
    EXPECT_EQ(p.GetHour(), 7);
    EXPECT_EQ(p.GetMinute(), 5);
    EXPECT_EQ(DecodeTime(p.Time).second, 0);
    p.SetMinute(0);
    // With the seconds already at zero, 07:00 is exactly 7/24 of a day.
    EXPECT_DOUBLE_EQ(p.Time, 7 / 24.0);
}

TEST(TimerProgram, TwoDigitYear)
{
    TimerProgram p;
    p.SetDate(EncodeDate(2000, 6, 1));
    // Both ends of the 2000–2099 range map to their last two digits.
    EXPECT_EQ(p.Get2DigitFormatYear(), 0);
    p.SetYear(2099);
    EXPECT_EQ(p.Get2DigitFormatYear(), 99);
}

TEST(TimerProgram, DateSettersFailWithoutChangingTheDate)
{
    TimerProgram p;
    p.SetDate(EncodeDate(2026, 4, 10));
    const TDateTime april = p.Date;
    // 31 April does not exist, so the setter throws and Date keeps 10 April.
    EXPECT_THROW(p.SetDay(31), EncodeError);
    EXPECT_EQ(p.Date, april);
    p.SetDay(30);
    EXPECT_EQ(p.GetDay(), 30);

    p.SetDate(EncodeDate(2026, 1, 31));
    const TDateTime january = p.Date;
    // 31 February is refused, so the day must come down to 28 before the month can change.
    EXPECT_THROW(p.SetMonth(2), EncodeError);
    EXPECT_EQ(p.Date, january);
    p.SetDay(28);
    p.SetMonth(2);
    EXPECT_EQ(p.GetMonth(), 2);

    const TDateTime time = p.Time;
    EXPECT_THROW(p.SetHour(24), EncodeError);
    EXPECT_THROW(p.SetMinute(60), EncodeError);
    EXPECT_EQ(p.Time, time);

    // kMoment is 46363 plus about 0.587 for 14:05:33; SetDate keeps only the 46363.
    p.SetDate(kMoment); // only the date part is kept
    EXPECT_EQ(p.Date, 46363.0);
}

TEST(TimerProgram, InactiveFillerKeepsCommentary)
{
    TimerProgram p;
    p.Commentary = {"a", "b", "c"};
    p.Title = "x";
    p.Number = 9;
    // DefaultInActiveProg resets the fields, Number back to 1 included, but leaves the commentary
    // as it was.
    p.DefaultInActiveProg();
    EXPECT_EQ(p.Commentary, (TextLines{"a", "b", "c"}));
    EXPECT_EQ(p.Number, 1);
    EXPECT_EQ(p.Priority, 0);
    EXPECT_EQ(p.OnOff, 0);
    EXPECT_EQ(p.Active, 0);
    EXPECT_EQ(p.Title, "...");
    EXPECT_EQ(p.Color, 0x808000u);
    EXPECT_EQ(p.ActionCode, (std::array<quint8, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(p.ActionParam, (std::array<quint8, 6>{0, 0, 0, 0, 0, 0}));
}

TEST(TimerProgram, EqualityRules)
{
    ScopedClock clock(kMoment);
    const TimerProgram base;
    struct Case {
        const char *what;
        void (*change)(TimerProgram &);
        bool equal;
    };
    // Equality ignores seconds and any fraction in Date. It does see the minute, the day, all six
    // action slots even past ActionCount, the exact title and commentary lines, the colour and the
    // weekday.
    const Case cases[] = {
        {"seconds of Time", [](TimerProgram &p) { p.Time += 10.0 / 86400; }, true},
        {"time of day held in Date", [](TimerProgram &p) { p.Date = 46363.9; }, true},
        {"minute", [](TimerProgram &p) { p.SetMinute(6); }, false},
        {"day", [](TimerProgram &p) { p.SetDay(8); }, false},
        {"value 6 beyond the count", [](TimerProgram &p) { p.ActionValue[5] = 1; }, false},
        {"code 4 beyond the count", [](TimerProgram &p) { p.ActionCode[3] = 9; }, false},
        {"title trailing blank", [](TimerProgram &p) { p.Title += ' '; }, false},
        {"commentary extra empty line", [](TimerProgram &p) { p.Commentary.append(QByteArray()); }, false},
        {"colour", [](TimerProgram &p) { p.Color = PaletteColor(2); }, false},
        {"weekday", [](TimerProgram &p) { p.WeekDay = 2; }, false},
    };
    for (const Case &c : cases) {
        TimerProgram other = base;
        c.change(other);
        EXPECT_EQ(other == base, c.equal) << c.what;
    }
}

TEST(TimerProgram, AssignCopiesDatePartAndOptionallyNumber)
{
    TimerProgram source;
    source.Number = 42;
    source.Date = 46363.75;
    source.ActionValue[5] = 7;
    source.Commentary = {"x", "y"};
    TimerProgram target;
    target.Number = 3;
    // With false, Number stays 3, and Date is copied without its fraction: 46363.75 gives 46363.
    target.Assign(source, false);
    EXPECT_EQ(target.Number, 3);
    EXPECT_EQ(target.Date, 46363.0);
    EXPECT_EQ(target.ActionValue[5], 7);
    EXPECT_EQ(target.Commentary, source.Commentary);
    // The default copies Number too. The result equals source although source.Date holds .75,
    // because equality ignores that fraction.
    target.Assign(source);
    EXPECT_EQ(target, source);
}

TEST(ProjectProperties, DefaultsAndEquality)
{
    ProjectProperties a;
    EXPECT_TRUE(a.ProjectName.isEmpty());
    EXPECT_EQ(a.Comments, TextLines{"..."});
    ProjectProperties b = a;
    b.Customer = "acme";
    a.Customer = "ACME";
    // Customer is compared case for case.
    EXPECT_FALSE(a == b);
    a.Customer = b.Customer;
    a.Comments = {"one", "two"};
    b.Comments = {"one", "two", ""};
    // A trailing empty comment line is enough to make the lists differ.
    EXPECT_FALSE(a == b);
}

TEST(Palette, GroupsRoundTrip)
{
    for (int g = 1; g <= kColorGroupCount; ++g)
        EXPECT_EQ(ColorGroupOf(PaletteColor(g)), g);
    EXPECT_EQ(ColorGroupOf(0x123456), 0);
    EXPECT_EQ(ToRgb(PaletteColor(1)), 0xFF8000u);
}

TEST(ProgramList, NumbersColoursAndLookups)
{
    ProgramList list;
    EXPECT_EQ(LowestFreeNumber(list), 1);
    for (quint8 n : {1, 2, 4}) {
        TimerProgram p;
        p.Number = n;
        list.append(p);
    }
    EXPECT_EQ(LowestFreeNumber(list), 3);
    // FindProgByNumber returns a one-based position of the last match, here 3 rather than 1, and 0
    // when the number is absent.
    list[2].Number = 1; // duplicates come from files: the last one wins
    EXPECT_EQ(FindProgByNumber(list, 1), 3);
    EXPECT_EQ(FindProgByNumber(list, 9), 0);
    list[1].Color = PaletteColor(5);
    // Two of the three programs keep the new-program colour, so that default is PaletteColor(1).
    EXPECT_EQ(CountOfColor(list, PaletteColor(1)), 2);
    EXPECT_EQ(LastPositionOfColor(list, PaletteColor(1)), 3);
    EXPECT_EQ(LastPositionOfColor(list, PaletteColor(7)), 0);

    ProgramList full;
    // The loop stops when AppendNewProgram returns false, after 255 programs numbered 1 to 255;
    // LowestFreeNumber then still answers 255.
    while (AppendNewProgram(full)) {
    }
    EXPECT_EQ(full.size(), 255);
    EXPECT_EQ(full.last().Number, 255);
    EXPECT_EQ(LowestFreeNumber(full), 255);
}

TEST(ProjectDocument, ModifiedCheckAgainstSavedCopy)
{
    ProjectDocument doc;
    EXPECT_FALSE(doc.isModified());
    for (int i = 0; i < 3; ++i)
        doc.appendNewProgram();
    EXPECT_TRUE(doc.isModified());
    doc.takeSavedCopy();
    EXPECT_FALSE(doc.isModified());

    // isModified compares with the saved copy rather than keeping a flag, so putting the title
    // back clears it, and so does swapping twice.
    doc.modifyProgram(1, [](TimerProgram &p) { p.Title = "Morning"; });
    EXPECT_TRUE(doc.isModified());
    doc.modifyProgram(1, [](TimerProgram &p) { p.Title = "..."; });
    EXPECT_FALSE(doc.isModified());

    doc.swapWithNext(0);
    EXPECT_TRUE(doc.isModified());
    doc.swapWithNext(0);
    EXPECT_FALSE(doc.isModified());

    ProjectProperties props = doc.project();
    props.Comments.append("more");
    doc.setProject(props);
    EXPECT_TRUE(doc.isModified());
}

TEST(ProjectDocument, SignalsNameTheRow)
{
    ProjectDocument doc;
    QSignalSpy inserted(&doc, &ProjectDocument::programInserted);
    QSignalSpy changed(&doc, &ProjectDocument::programChanged);
    QSignalSpy removed(&doc, &ProjectDocument::programRemoved);
    doc.appendNewProgram();
    doc.appendNewProgram();
    // The edit throws inside modifyProgram, yet programChanged is still emitted once.
    EXPECT_THROW(doc.modifyProgram(1, [](TimerProgram &p) { p.SetHour(30); }), EncodeError);
    EXPECT_EQ(changed.size(), 1); // a failed edit still refreshes its views
    doc.removeProgram(0);
    ASSERT_EQ(inserted.size(), 2);
    // The second insert reports row 1.
    EXPECT_EQ(inserted[1][0].toInt(), 1);
    ASSERT_EQ(removed.size(), 1);
    // After row 0 is removed, the program numbered 2 moves up to row 0.
    EXPECT_EQ(doc.program(0).Number, 2);
}
