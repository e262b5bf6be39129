/*
 * Tests of CheckSchedule, which inspects a program list at a given moment and returns findings: a
 * kind, program number, row, related numbers, severity and a message in the requested language.
 * prog, actions and at build small programs, and brief reduces each finding to a short string. The
 * case table compares those strings in order, so it checks the order of findings as well as their
 * content. Further tests pin the severities, exact messages in several languages, the printed kind
 * names and which kinds stop a transfer.
 */
#include "schedule/CheckTexts.h"
#include "schedule/Checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace horalis;

namespace {

// Monday 7 December 2026, 09:30: the moment every case is checked at.
const TDateTime kNow = EncodeDate(2026, 12, 7) + EncodeTime(9, 30, 0, 0);

// A program that raises nothing by itself: active, daily at 08:mm with mm
// taken from its number (so two of them never share a minute), one Play.
TimerProgram prog(int number, const std::function<void(TimerProgram &)> &edit = {})
{
    TimerProgram p;
    p.Number = quint8(number);
    p.TimerMode = 1;
    p.Date = EncodeDate(2026, 12, 7);
    p.Time = EncodeTime(8, number % 60, 0, 0);
    if (edit)
        edit(p);
    return p;
}

// ActionCount takes the full list length even past kActionSlots, but at most kActionSlots slots
// are written. Cases that model unused slots lower the count afterwards.
void actions(TimerProgram &p, std::vector<std::pair<int, int>> codeAndParam)
{
    p.ActionCount = quint8(codeAndParam.size());
    for (std::size_t k = 0; k < codeAndParam.size() && k < kActionSlots; ++k) {
        p.ActionCode[k] = quint8(codeAndParam[k].first);
        p.ActionParam[k] = quint8(codeAndParam[k].second);
    }
}

// Changes only mode and time, keeping the date prog set.
void at(TimerProgram &p, int mode, int hour, int minute)
{
    p.TimerMode = quint8(mode);
    p.Time = EncodeTime(hour, minute, 0, 0);
}

// "kind program [related]": what a finding says, short enough to list a case's findings.
std::string brief(const Finding &f)
{
    // A missing target 40 from program 1 reads "missing-target 1 [40]" and a loop reads "goto-loop
    // 3 [3,7,9]". A comma goes before every related number but the first.
    std::string s = KindName(f.kind).toStdString() + " " + std::to_string(f.program);
    if (!f.related.isEmpty()) {
        s += " [";
        for (int n : f.related)
            s += (s.back() == '[' ? "" : ",") + std::to_string(n);
        s += "]";
    }
    return s;
}

// One project and the brief strings of its findings, in the order CheckSchedule returns them.
struct Case {
    const char *name;
    ProgramList programs;
    std::vector<std::string> expected;
};

// Code and parameter pairs for actions(). Go to, activate and deactivate take a program number,
// and play is code 3 with parameter 1.
const auto goTo = [](int n) { return std::pair{8, n}; };
const auto activate = [](int n) { return std::pair{9, n}; };
const auto deactivate = [](int n) { return std::pair{10, n}; };
const auto play = std::pair{3, 1};

// Each case isolates one rule. A number is reported once however many rows carry it, and a missing
// target once per distinct number; only used slots are read, at most six. A Go To loop is reported
// once, on its lowest number, with its members ascending. never-fires needs an activation from
// another program's used slot. date-passed needs an active dated program whose minute is before
// kNow, so 09:30 itself has not passed. A parameter no menu offers is unknown-parameter, but a bad
// program number is a missing target.
std::vector<Case> cases()
{
    // Same-minute matches dates with equal dates, weekdays with equal weekdays and an hourly
    // program with any hour, and skips programs that cannot fire; partners are listed once,
    // ascending. Values above 15 in the four-bit fields are field-out-of-range, while an action
    // code of 15 is only unknown. Years outside 2000 to 2099 are flagged in every mode. Findings
    // come sorted by program number, then by kind in FindingKind order.
    return {
        {"a clean project", {prog(1), prog(2), prog(3, [](auto &p) { actions(p, {activate(1), goTo(2)}); })}, {}},

        {"three programs on one number: one finding",
         {prog(12), prog(5), prog(12, [](auto &p) { p.Time = EncodeTime(8, 40, 0, 0); }),
          prog(12, [](auto &p) { p.Time = EncodeTime(8, 41, 0, 0); })},
         {"duplicate-number 12"}},

        {"number 0", {prog(0)}, {"number-out-of-range 0"}},

        {"go to, activate and deactivate a deleted program",
         {prog(1, [](auto &p) { actions(p, {activate(40), deactivate(41), play, goTo(42)}); }), prog(2)},
         {"missing-target 1 [40]", "missing-target 1 [41]", "missing-target 1 [42]"}},
        {"one missing number named twice: one finding",
         {prog(1, [](auto &p) { actions(p, {activate(40), deactivate(40)}); })}, {"missing-target 1 [40]"}},
        {"an unused slot is not read",
         {prog(1, [](auto &p) { actions(p, {play, goTo(77)}); p.ActionCount = 1; })}, {}},
        {"ActionCount above 6 reads the six slots",
         {prog(1, [](auto &p) {
             // Six slots are filled and the count is set to 9. Only the six slots are read, so the
             // go to in the sixth is still found.
             actions(p, {play, play, play, play, play, goTo(77)});
             p.ActionCount = 9;
         })},
         {"missing-target 1 [77]"}},

        {"a go to to itself", {prog(5, [](auto &p) { actions(p, {goTo(5)}); })}, {"goto-loop 5 [5]"}},
        {"a loop of three, on its lowest number, entered from outside",
         {prog(9, [](auto &p) { actions(p, {goTo(3)}); }), prog(1, [](auto &p) { actions(p, {goTo(7)}); }),
          prog(7, [](auto &p) { actions(p, {goTo(9)}); }), prog(3, [](auto &p) { actions(p, {play, goTo(7)}); })},
         {"goto-loop 3 [3,7,9]"}},
        {"two loops, and a chain that ends",
         {prog(1, [](auto &p) { actions(p, {goTo(2)}); }), prog(2, [](auto &p) { actions(p, {goTo(1)}); }),
          prog(4, [](auto &p) { actions(p, {goTo(4)}); }), prog(5, [](auto &p) { actions(p, {goTo(6)}); }),
          prog(6)},
         {"goto-loop 1 [1,2]", "goto-loop 4 [4]"}},
        {"a go to in an unused slot makes no loop",
         {prog(5, [](auto &p) { actions(p, {play, goTo(5)}); p.ActionCount = 1; })}, {}},

        {"timer mode above 3", {prog(1, [](auto &p) { p.TimerMode = 4; })}, {"unknown-mode 1"}},
        {"schedule off", {prog(1, [](auto &p) { p.OnOff = 0; })}, {"schedule-off 1"}},

        {"inactive and activated by nobody", {prog(1, [](auto &p) { p.Active = 0; })}, {"never-fires 1"}},
        {"inactive but activated by another program",
         {prog(1, [](auto &p) { actions(p, {activate(2)}); }), prog(2, [](auto &p) { p.Active = 0; })}, {}},
        {"inactive and activating itself only", {prog(2, [](auto &p) { p.Active = 0; actions(p, {activate(2)}); })},
         {"never-fires 2"}},
        {"inactive, and only an unused slot activates it",
         {prog(1, [](auto &p) { actions(p, {play, activate(2)}); p.ActionCount = 1; }),
          prog(2, [](auto &p) { p.Active = 0; })},
         {"never-fires 2"}},

        {"dates: yesterday late, a minute ago, this minute, tomorrow",
         {prog(1, [](auto &p) { p.TimerMode = 0; p.Date = EncodeDate(2026, 12, 6); p.Time = EncodeTime(23, 59, 0, 0); }),
          prog(2, [](auto &p) { p.TimerMode = 0; p.Time = EncodeTime(9, 29, 0, 0); }),
          prog(3, [](auto &p) { p.TimerMode = 0; p.Time = EncodeTime(9, 30, 0, 0); }),
          prog(4, [](auto &p) { p.TimerMode = 0; p.Date = EncodeDate(2026, 12, 8); p.Time = EncodeTime(0, 0, 0, 0); })},
         {"date-passed 1", "date-passed 2"}},
        {"a passed date of an inactive program or another mode is no finding",
         {prog(1, [](auto &p) { p.TimerMode = 0; p.Active = 0; p.Date = EncodeDate(2020, 1, 1); }),
          prog(2, [](auto &p) { p.Date = EncodeDate(2020, 1, 1); })},
         {"never-fires 1"}},

        {"two daily programs in one minute",
         {prog(1, [](auto &p) { at(p, 1, 8, 15); }), prog(2, [](auto &p) { at(p, 1, 8, 15); }),
          prog(3, [](auto &p) { at(p, 1, 9, 15); })},
         {"same-minute 1 [2]", "same-minute 2 [1]"}},
        {"hourly against daily: any hour, same minute",
         {prog(1, [](auto &p) { at(p, 3, 0, 15); }), prog(2, [](auto &p) { at(p, 1, 20, 15); }),
          prog(3, [](auto &p) { at(p, 1, 21, 16); })},
         {"same-minute 1 [2]", "same-minute 2 [1]"}},
        {"a date and a weekday that meet (10 December 2026 is a Thursday), and one that does not",
         {prog(1, [](auto &p) { at(p, 0, 10, 0); p.Date = EncodeDate(2026, 12, 10); }),
          prog(2, [](auto &p) { at(p, 2, 10, 0); p.WeekDay = 4; }),
          prog(3, [](auto &p) { at(p, 2, 10, 0); p.WeekDay = 5; })},
         {"same-minute 1 [2]", "same-minute 2 [1]"}},
        {"dates meet when equal, weekdays when equal",
         {prog(1, [](auto &p) { at(p, 0, 10, 0); p.Date = EncodeDate(2026, 12, 10); }),
          prog(2, [](auto &p) { at(p, 0, 10, 0); p.Date = EncodeDate(2026, 12, 10); }),
          prog(3, [](auto &p) { at(p, 0, 10, 0); p.Date = EncodeDate(2026, 12, 17); }),
          prog(4, [](auto &p) { at(p, 2, 11, 0); p.WeekDay = 1; }),
          prog(5, [](auto &p) { at(p, 2, 11, 0); p.WeekDay = 1; }),
          prog(6, [](auto &p) { at(p, 2, 11, 0); p.WeekDay = 2; })},
         {"same-minute 1 [2]", "same-minute 2 [1]", "same-minute 4 [5]", "same-minute 5 [4]"}},
        {"a program that cannot fire shares no minute; partners listed once, ascending",
         {prog(7, [](auto &p) { at(p, 1, 8, 15); }), prog(3, [](auto &p) { at(p, 3, 0, 15); }),
          prog(5, [](auto &p) { at(p, 1, 8, 15); p.OnOff = 0; }), prog(1, [](auto &p) { at(p, 1, 8, 15); })},
         {"same-minute 1 [3,7]", "same-minute 3 [1,7]", "schedule-off 5", "same-minute 7 [1,3]"}},

        {"no actions", {prog(1, [](auto &p) { p.ActionCount = 0; })}, {"no-actions 1"}},
        {"unknown action codes 7, 13 and 15; 12 is known",
         {prog(1, [](auto &p) { actions(p, {{7, 0}, {12, 1}, {13, 0}, {15, 0}}); })},
         {"unknown-action 1", "unknown-action 1", "unknown-action 1"}},

        {"parameters no menu offers; program numbers are missing-target's",
         {prog(1, [](auto &p) { actions(p, {{3, 254}, {3, 11}, {3, 0}, {3, 12}}); }),
          prog(2, [](auto &p) { actions(p, {{4, 71}, {4, 72}, {5, 15}, {5, 16}, {11, 8}, {11, 0}}); }),
          prog(3, [](auto &p) { actions(p, {{0, 0}, {6, 0}, {12, 255}, {1, 0}}); }),
          prog(4, [](auto &p) { actions(p, {{9, 0}, {7, 200}}); })},
         {"unknown-parameter 1", "unknown-parameter 1", "unknown-parameter 1", "unknown-parameter 2",
          "unknown-parameter 2", "unknown-parameter 2", "unknown-parameter 3", "unknown-parameter 3",
          "missing-target 4 [0]", "unknown-action 4"}},

        {"values the block's four-bit fields cannot carry",
         {prog(1, [](auto &p) { p.ActionCount = 128; }), prog(2, [](auto &p) { at(p, 2, 8, 2); p.WeekDay = 17; }),
          prog(3, [](auto &p) { actions(p, {play, {19, 0}}); }), prog(4, [](auto &p) { p.TimerMode = 16; }),
          prog(5, [](auto &p) { p.ActionCode[5] = 16; }),
          prog(6, [](auto &p) { p.ActionCount = 15; p.WeekDay = 15; p.ActionCode[5] = 15; })},
         {"field-out-of-range 1", "field-out-of-range 2", "unknown-action 3", "field-out-of-range 3", "unknown-mode 4",
          "field-out-of-range 4", "field-out-of-range 5", "unknown-action 6"}},
        {"years beyond the two digits the block keeps, in every mode",
         {prog(1, [](auto &p) { p.Date = EncodeDate(2100, 1, 1); }),
          prog(2, [](auto &p) { p.Date = EncodeDate(1999, 12, 31); }),
          prog(3, [](auto &p) { p.Date = EncodeDate(2000, 1, 1); }),
          prog(4, [](auto &p) { at(p, 0, 8, 4); p.Date = EncodeDate(2099, 12, 31); })},
         {"year-out-of-range 1", "year-out-of-range 2"}},

        {"ordered by program number, then kind",
         {prog(9, [](auto &p) { p.OnOff = 0; p.ActionCount = 0; p.TimerMode = 4; }),
          prog(2, [](auto &p) { p.Active = 0; actions(p, {goTo(50)}); }), prog(9, [](auto &p) { p.Time = EncodeTime(8, 50, 0, 0); })},
         {"missing-target 2 [50]", "never-fires 2", "duplicate-number 9", "unknown-mode 9", "schedule-off 9",
          "no-actions 9"}},
    };
}

} // namespace

// SCOPED_TRACE names the case in any failure from the loop. A failing ASSERT there ends the whole
// test, not only that case.
TEST(ScheduleChecks, EachRuleOnASmallProject)
{
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> found;
        // Each finding must carry its kind's severity and a message, and its row must lie inside
        // the list and hold a program with the finding's number.
        for (const Finding &f : CheckSchedule(c.programs, kNow, kEnglish)) {
            found.push_back(brief(f));
            EXPECT_EQ(f.severity, SeverityOf(f.kind));
            EXPECT_FALSE(f.message.isEmpty());
            ASSERT_GE(f.row, 0);
            ASSERT_LT(f.row, c.programs.size());
            EXPECT_EQ(c.programs[f.row].Number, f.program) << "the row names the program";
        }
        EXPECT_EQ(found, c.expected);
    }
}

TEST(ScheduleChecks, SeveritiesAndMessagesFollowTheKindAndTheLanguage)
{
    EXPECT_EQ(SeverityOf(FindingKind::UnknownMode), Severity::Error);
    EXPECT_EQ(SeverityOf(FindingKind::ScheduleOff), Severity::Warning);

    // A duplicate 12, a deactivation of the absent 40 and a date of 1 March 2026 at 07:05.
    // Findings sort by number, so program 1's comes first, then 3's, then 12's.
    const ProgramList programs{prog(12), prog(12, [](auto &p) { p.Time = EncodeTime(8, 40, 0, 0); }),
                               prog(1, [](auto &p) { actions(p, {deactivate(40)}); }),
                               prog(3, [](auto &p) { p.TimerMode = 0; p.Date = EncodeDate(2026, 3, 1); p.Time = EncodeTime(7, 5, 0, 0); })};
    const QList<Finding> english = CheckSchedule(programs, kNow, kEnglish);
    ASSERT_EQ(english.size(), 3);
    EXPECT_EQ(english[0].message, QStringLiteral("Action 1 names program 040, which is not in the project."));
    // English writes the date day first, 01/03/2026.
    EXPECT_EQ(english[1].message, QStringLiteral("Its date, 01/03/2026 at 07:05, has passed: it will not fire again."));
    EXPECT_EQ(english[2].message,
              QStringLiteral("2 programs carry number 012: only the last one in the list reaches the player."));
    EXPECT_EQ(ErrorCount(english), 2);
    // Both rows of the duplicate and the row with the missing target; the passed date is a warning.
    EXPECT_EQ(RowsWithErrors(programs, english), (QList<bool>{true, true, true, false}));

    // Loop and partner lists name every number with three digits.
    const ProgramList busy{prog(1, [](auto &p) { at(p, 1, 8, 15); actions(p, {goTo(10)}); }),
                           prog(2, [](auto &p) { at(p, 3, 0, 15); }),
                           prog(10, [](auto &p) { at(p, 1, 8, 15); actions(p, {goTo(1)}); }),
                           prog(255, [](auto &p) { at(p, 2, 8, 15); p.WeekDay = 1; })};
    // Four programs fire at minute 15, and 1 and 10 go to each other: one loop plus four
    // same-minute findings. The loop sorts before program 1's same-minute finding because
    // goto-loop precedes same-minute in FindingKind.
    const QList<Finding> lists = CheckSchedule(busy, kNow, kEnglish);
    ASSERT_EQ(lists.size(), 5);
    // The loop is listed under 001, but 010 goes round in it as well.
    EXPECT_EQ(RowsWithErrors(busy, lists), (QList<bool>{true, false, true, false}));
    EXPECT_EQ(lists[0].message, QStringLiteral("The Go To actions of programs 001, 010 lead round in a loop that never ends."));
    // The weekly 255 on WeekDay 1 meets the daily 08:15 programs and the hourly one, so it is a
    // partner too.
    EXPECT_EQ(lists[1].message, QStringLiteral("Can fire in the same minute as: 002, 010, 255."));

    // The German run yields three findings with translated text, and the first keeps the English
    // run's kind.
    const QList<Finding> german = CheckSchedule(programs, kNow, kGerman);
    ASSERT_EQ(german.size(), 3);
    EXPECT_EQ(german[0].message, QStringLiteral("Aktion 1 nennt Programm 040, das nicht im Projekt ist."));
    EXPECT_EQ(german[0].kind, english[0].kind);

    const ProgramList odd{prog(1, [](auto &p) { actions(p, {play, {3, 254}}); })};
    // Messages number slots from 1, so parameter 254 in the second slot is action 2. The severity
    // stays a warning in French.
    EXPECT_EQ(CheckSchedule(odd, kNow, kEnglish).value(0).message,
              QStringLiteral("Action 2 has parameter 254, which no menu offers: what the player does with it is unknown."));
    EXPECT_EQ(CheckSchedule(odd, kNow, kFrench).value(0).severity, Severity::Warning);
}

TEST(ScheduleChecks, KindNamesAreThoseTheToolPrints)
{
    const char *names[] = {"duplicate-number", "number-out-of-range", "missing-target", "goto-loop",
                           "unknown-mode",     "schedule-off",        "never-fires",    "date-passed",
                           "same-minute",      "no-actions",          "unknown-action", "unknown-parameter",
                           "field-out-of-range", "year-out-of-range"};
    // Names are indexed by FindingKind value, so this list must follow the enum from 0 to 13.
    for (int k = 0; k < int(std::size(names)); ++k)
        EXPECT_EQ(KindName(FindingKind(k)), QLatin1String(names[k]));
}

TEST(ScheduleChecks, ValuesTheBlockCannotCarryAreErrorsThatStopATransfer)
{
    // Program 7 holds three values the block cannot carry: weekday 17, action code 19 in the third
    // slot and year 2100. Program 1 is clean.
    const ProgramList programs{prog(1), prog(7, [](auto &p) {
                                   p.WeekDay = 17;
                                   p.ActionCode[2] = 19;
                                   p.Date = EncodeDate(2100, 3, 1);
                               })};
    const QList<Finding> findings = CheckSchedule(programs, kNow, kEnglish);
    // TransferStoppers keeps the findings whose kind StopsTransfer; all three belong to 7 and are
    // errors.
    const QList<Finding> stoppers = TransferStoppers(findings);
    ASSERT_EQ(stoppers.size(), 3);
    for (const Finding &f : stoppers) {
        EXPECT_EQ(f.severity, Severity::Error);
        EXPECT_EQ(f.program, 7);
        EXPECT_TRUE(StopsTransfer(f.kind));
    }
    // The field and its value are named.
    EXPECT_EQ(stoppers[0].message, QStringLiteral("The day of the week is 17: the player holds only 0 to 15 and would "
                                                  "run something other than this program."));
    EXPECT_EQ(stoppers[1].message, QStringLiteral("The code of action 3 is 19: the player holds only 0 to 15 and "
                                                  "would run something other than this program."));
    EXPECT_EQ(stoppers[2].message, QStringLiteral("The year 2100 is not between 2000 and 2099: the player keeps only "
                                                  "two digits and would read another date."));
    // Program 1 raises nothing, so the first finding is 7's weekday one, and its Spanish text
    // opens with these 27 characters.
    EXPECT_EQ(CheckSchedule(programs, kNow, kSpanish)[0].message.left(27), QStringLiteral("El día de la semana vale 17"));
    EXPECT_EQ(RowsWithErrors(programs, findings), (QList<bool>{false, true}));
    // Duplicate numbers and unknown modes are errors, yet they do not stop a transfer.
    EXPECT_FALSE(StopsTransfer(FindingKind::DuplicateNumber));
    EXPECT_FALSE(StopsTransfer(FindingKind::UnknownMode));
}

TEST(ScheduleChecks, TextTableIsComplete) { EXPECT_TRUE(IsComplete(check_text::kAll)); }
