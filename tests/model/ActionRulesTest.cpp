#include "model/ActionRules.h"

#include <gtest/gtest.h>

using namespace horalis;

namespace {

using Codes = std::array<quint8, kActionSlots>;

TimerProgram withSlots(const Codes &codes, const Codes &params = {}, const Codes &values = {255, 255, 255, 255, 255, 255},
                       quint8 count = 1)
{
    TimerProgram p;
    p.ActionCode = codes;
    p.ActionParam = params;
    p.ActionValue = values;
    p.ActionCount = count;
    return p;
}

} // namespace

TEST(ActionRules, EndingCodesAreDirectorySleepGoToAndFtp)
{
    for (int code = 0; code < 16; ++code) {
        const bool ending = code == 1 || code == 2 || code == 8 || code == 11;
        EXPECT_EQ(IsEndingAction(ActionCode(code)), ending) << code;
        EXPECT_EQ(IsEndingAction(quint8(code)), ending) << code;
        // The menu data says the same of every code an entry stores.
        if (const ActionMenuKind *kind = MenuKindOf(ActionCode(code))) {
            EXPECT_EQ(kind->endsList(), ending) << code;
        }
    }
    EXPECT_EQ(MenuKindOf(ActionCode::Unknown7), nullptr);
    EXPECT_EQ(MenuKindOf(ActionCode::Unknown13), nullptr);
}

TEST(ActionRules, CountLeadingActionsStopsBeforeTheFirstEndingSlotFromSlotTwo)
{
    struct Case {
        Codes codes;
        int expected;
    };
    const Case cases[] = {
        {{3, 1, 1, 1, 1, 1}, 1},  // a new program: Play then fillers
        {{1, 1, 1, 1, 1, 1}, 1},  // slot 1 is never examined
        {{3, 9, 10, 8, 1, 1}, 3}, // go to in slot 4
        {{3, 9, 2, 9, 9, 9}, 2},  // sleep in slot 3
        {{0, 3, 4, 5, 6, 12}, 6}, // no ending code at all
        {{3, 3, 3, 3, 3, 11}, 5}, // FTP in slot 6
        {{7, 13, 14, 15, 3, 3}, 6}, // unknown codes do not end the list
    };
    for (const Case &c : cases)
        EXPECT_EQ(CountLeadingActions(withSlots(c.codes)), c.expected) << int(c.codes[1]) << int(c.codes[2]);
}

TEST(ActionRules, NormalizeFillsAfterTheFirstEndingSlotAndResetsValues)
{
    struct Case {
        TimerProgram in;
        Codes codes, params, values;
        bool changed;
    };
    const Case cases[] = {
        // Already sound: nothing changes (loading a program must not touch it).
        {withSlots({3, 9, 1, 1, 1, 1}, {1, 5, 0, 0, 0, 0}), {3, 9, 1, 1, 1, 1}, {1, 5, 0, 0, 0, 0},
         {255, 255, 255, 255, 255, 255}, false},
        // Sleep in slot 2: slot 3 onwards become the filler, whatever the count says.
        {withSlots({3, 2, 9, 10, 12, 4}, {1, 0, 7, 8, 9, 10}, {255, 255, 255, 255, 255, 255}, 3),
         {3, 2, 1, 1, 1, 1}, {1, 0, 0, 0, 0, 0}, {255, 255, 255, 255, 255, 255}, true},
        // Only code 6 keeps its value.
        {withSlots({6, 9, 1, 1, 1, 1}, {4, 2, 0, 0, 0, 0}, {128, 17, 3, 255, 255, 255}), {6, 9, 1, 1, 1, 1},
         {4, 2, 0, 0, 0, 0}, {128, 255, 255, 255, 255, 255}, true},
        // An ending code in slot 6 has nothing after it.
        {withSlots({3, 3, 3, 3, 3, 8}, {1, 3, 1, 3, 1, 42}), {3, 3, 3, 3, 3, 8}, {1, 3, 1, 3, 1, 42},
         {255, 255, 255, 255, 255, 255}, false},
    };
    for (const Case &c : cases) {
        TimerProgram p = c.in;
        EXPECT_EQ(NormalizeActions(p), c.changed);
        EXPECT_EQ(p.ActionCode, c.codes);
        EXPECT_EQ(p.ActionParam, c.params);
        EXPECT_EQ(p.ActionValue, c.values);
        EXPECT_EQ(p.ActionCount, c.in.ActionCount) << "the count is never touched";
    }
}

TEST(ActionRules, ChoicesSetTheSlotAndTheCount)
{
    struct Case {
        const char *what;
        TimerProgram in;
        int slot;
        std::optional<ActionCode> code; // none: "No Action..."
        quint8 param;
        quint8 count;
        quint8 slotCode, slotParam;
    };
    const TimerProgram fresh;
    const TimerProgram four = withSlots({3, 9, 10, 9, 1, 1}, {1, 2, 3, 4, 0, 0}, {255, 255, 255, 255, 255, 255}, 4);
    const Case cases[] = {
        {"activate on the offered slot", fresh, 2, ActionCode::Activate, 5, 2, 9, 5},
        {"go to closes the list at its slot", four, 2, ActionCode::GoTo, 7, 2, 8, 7},
        {"sleep stores parameter 0", four, 3, ActionCode::Sleep, 9, 3, 2, 0},
        {"a non-ending choice keeps the actions after it", four, 2, ActionCode::Desactivate, 1, 4, 10, 1},
        {"no action on slot 2 of four", four, 2, std::nullopt, 0, 1, 1, 0},
        {"no action on slot 4 of five", withSlots({3, 9, 9, 9, 9, 1}, {}, {255, 255, 255, 255, 255, 255}, 5), 4,
         std::nullopt, 0, 3, 1, 0},
        {"no action on slot 1 keeps one counted", fresh, 1, std::nullopt, 0, 1, 1, 0},
    };
    for (const Case &c : cases) {
        TimerProgram p = c.in;
        if (c.code)
            StoreActionChoice(p, c.slot, *c.code, c.param);
        else
            RemoveActionsFrom(p, c.slot);
        EXPECT_EQ(p.ActionCount, c.count) << c.what;
        EXPECT_EQ(p.ActionCode[std::size_t(c.slot - 1)], c.slotCode) << c.what;
        EXPECT_EQ(p.ActionParam[std::size_t(c.slot - 1)], c.slotParam) << c.what;
        EXPECT_EQ(p.ActionValue, c.in.ActionValue) << c.what;
    }
    TimerProgram p;
    StoreActionChoice(p, 7, ActionCode::Activate, 1);
    RemoveActionsFrom(p, 0);
    EXPECT_EQ(p, fresh) << "slots outside 1..6 change nothing";
}

TEST(ActionRules, MenuDataMatchesTheActionMenu)
{
    // Entries in order, each storing its code; the operator sees only No Action,
    // the transport command and the two program entries.
    for (std::size_t e = 0; e < kActionMenuKinds.size(); ++e)
        EXPECT_EQ(kActionMenuKinds[e].entry, int(e));
    int shown = 0;
    for (const ActionMenuKind &kind : kActionMenuKinds)
        shown += kind.shown ? 1 : 0;
    EXPECT_EQ(shown, 4);
    EXPECT_FALSE(kActionMenuKinds[0].code.has_value());
    EXPECT_FALSE(kActionMenuKinds[1].enabled);
    EXPECT_EQ(MenuKindOf(ActionCode::Activate)->captionRow, 18);
    EXPECT_EQ(MenuKindOf(ActionCode::Volume)->last, 71);
    int transportShown = 0;
    for (const TransportEntry &t : kTransportEntries)
        transportShown += t.shown ? 1 : 0;
    EXPECT_EQ(transportShown, 2);
    EXPECT_EQ(kTransportEntries.back().command, TransportCommand::Reset);
}
