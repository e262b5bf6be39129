/*
 * Keeps a program's six action slots consistent. It counts the actions before the first ending
 * code, fills the slots after it, and stores or removes an operator's choice.
 */
#include "model/ActionRules.h"

namespace horalis {

int CountLeadingActions(const TimerProgram &p)
{
    // Slot 1 is not checked, so the count is at least 1; if slot 3 is the first of slots 2..6
    // holding an ending code, the result is 2.
    for (int i = 2; i <= kActionSlots; ++i)
        if (IsEndingAction(p.ActionCode[std::size_t(i - 1)]))
            return i - 1;
    return kActionSlots;
}

bool NormalizeActions(TimerProgram &p)
{
    bool changed = false;
    auto set = [&changed](quint8 &field, quint8 value) {
        if (field != value) {
            field = value;
            changed = true;
        }
    };
    // The filler is itself an ending code, so one pass cascades: an ending code in slot 2 turns
    // slot 3 into the filler, which then turns slot 4, and so on to slot 6.
    for (std::size_t i = 0; i + 1 < kActionSlots; ++i) {
        if (IsEndingAction(p.ActionCode[i])) {
            set(p.ActionCode[i + 1], ToByte(kFillerCode));
            set(p.ActionParam[i + 1], kFillerParam);
        }
    }
    for (std::size_t i = 0; i < kActionSlots; ++i)
        if (p.ActionCode[i] != ToByte(ActionCode::ExternalOutput))
            set(p.ActionValue[i], kValueNotSet);
    return changed;
}

void SetFillerAction(TimerProgram &p, int slot)
{
    if (slot < 1 || slot > kActionSlots)
        return;
    p.ActionCode[std::size_t(slot - 1)] = ToByte(kFillerCode);
    p.ActionParam[std::size_t(slot - 1)] = kFillerParam;
}

void StoreActionChoice(TimerProgram &p, int slot, ActionCode code, quint8 param)
{
    if (slot < 1 || slot > kActionSlots)
        return;
    const auto i = std::size_t(slot - 1);
    p.ActionCode[i] = ToByte(code);
    p.ActionParam[i] = code == ActionCode::Sleep ? 0 : param;
    // An ending code makes the count its own slot, for example 3 for slot 3; any other code leaves
    // the count to CountLeadingActions.
    p.ActionCount = quint8(IsEndingAction(code) ? slot : CountLeadingActions(p));
}

void RemoveActionsFrom(TimerProgram &p, int slot)
{
    if (slot < 1 || slot > kActionSlots)
        return;
    SetFillerAction(p, slot);
    // Removing from slot 1 still counts one action, because qMax keeps the count at least 1.
    p.ActionCount = quint8(qMax(1, slot - 1));
}

const ActionMenuKind *MenuKindOf(ActionCode code)
{
    for (const ActionMenuKind &kind : kActionMenuKinds)
        if (kind.code == code)
            return &kind;
    return nullptr;
}

} // namespace horalis
