// Edits of one program through the session, each one undo step (typed
// fields merge).

#include "document/ProjectSession.h"

#include "document/SessionSteps.h"
#include "document/UndoCommands.h"
#include "model/Palette.h"

#include <QUndoStack>

namespace horalis {

using namespace session_steps;

// ---------------------------------------------------------------------------
// Edits of one program

SessionResult ProjectSession::setProgram(int row, ProgramField field, const TimerProgram &after)
{
    // A step is made only when the copy differs from the stored program, checked by same(), which
    // also compares Time and Date exactly. Equal programs give Nothing and push no step, so a
    // repeated or empty edit never lands on the undo stack.
    const TimerProgram &before = m_document->program(row);
    if (same(before, after))
        return result(SessionResult::Status::Nothing, m_current);
    // The step is built with applied false. QUndoStack::push therefore runs its redo, which calls
    // redoChange, and the stack may merge it into the step on top when MergesEdits(field) holds.
    // The selection stays on m_current.
    auto *step = new EditProgramCommand(this, row, field, before, after);
    // The step is named in the session's language before the push, so the stack and undoCaption
    // show its name at once.
    step->retranslate(language());
    m_stack->push(step);
    return result(SessionResult::Status::Done, m_current);
}

// The edit runs on a copy of the stored program. setProgram then compares the copy with the
// original and records the difference as one step. An invalid row gives Nothing before the edit is
// called.
SessionResult ProjectSession::editProgram(int row, ProgramField field, const std::function<void(TimerProgram &)> &edit)
{
    if (!validRow(row))
        return result(SessionResult::Status::Nothing, m_current);
    TimerProgram after = m_document->program(row);
    // If the edit throws partway, what it changed so far is still recorded as one step, or as none
    // when nothing changed. The exception is then rethrown to the caller unchanged.
    try {
        edit(after);
    } catch (...) {
        setProgram(row, field, after);
        throw;
    }
    return setProgram(row, field, after);
}

// findProgByNumber returns a 1-based row, or 0 when no program holds the number. For example,
// number 7 held at row 2 gives holder 3. Renumbering row 2 to 7 passes and then gives Nothing
// through same(), while renumbering any other row to 7 is refused. Number 0 is always refused.
SessionResult ProjectSession::setNumber(int row, quint8 number)
{
    // Numbers stay unique: a number another program holds is refused.
    const int holder = m_document->findProgByNumber(number);
    if (number < 1 || (holder != 0 && holder - 1 != row))
        return result(SessionResult::Status::Nothing, m_current);
    return editProgram(row, ProgramField::Number, [number](TimerProgram &p) { p.Number = number; });
}

// Only groups 1..kColorGroupCount are accepted. The program stores the palette colour value of the
// group, not the group index.
SessionResult ProjectSession::setColorGroup(int row, int group)
{
    if (group < 1 || group > kColorGroupCount)
        return result(SessionResult::Status::Nothing, m_current);
    const quint32 color = PaletteColor(group);
    return editProgram(row, ProgramField::Color, [color](TimerProgram &p) { p.Color = color; });
}

SessionResult ProjectSession::setTitle(int row, const Text &title)
{
    return editProgram(row, ProgramField::Title, [&title](TimerProgram &p) { p.Title = title; });
}

SessionResult ProjectSession::setCommentary(int row, const TextLines &lines)
{
    return editProgram(row, ProgramField::Commentary, [&lines](TimerProgram &p) { p.Commentary = lines; });
}

// Action slots are 1-based here, 1..kActionSlots. Anything outside that range is Nothing, before
// any step is made.
SessionResult ProjectSession::chooseAction(int row, int slot, ActionCode code, quint8 param)
{
    if (slot < 1 || slot > kActionSlots)
        return result(SessionResult::Status::Nothing, m_current);
    return editProgram(row, ProgramField::Actions,
                       [slot, code, param](TimerProgram &p) { StoreActionChoice(p, slot, code, param); });
}

SessionResult ProjectSession::removeActionsFrom(int row, int slot)
{
    if (slot < 1 || slot > kActionSlots)
        return result(SessionResult::Status::Nothing, m_current);
    return editProgram(row, ProgramField::Actions, [slot](TimerProgram &p) { RemoveActionsFrom(p, slot); });
}

SessionResult ProjectSession::setActionValue(int row, int slot, quint8 value)
{
    if (slot < 1 || slot > kActionSlots)
        return result(SessionResult::Status::Nothing, m_current);
    // The value array is 0-based, so slot 1 writes index 0.
    return editProgram(row, ProgramField::ActionValue,
                       [slot, value](TimerProgram &p) { p.ActionValue[std::size_t(slot - 1)] = value; });
}

// When NormalizeActions leaves the program unchanged, same() makes this Nothing with no step.
SessionResult ProjectSession::normalizeActions(int row)
{
    return editProgram(row, ProgramField::RepairActions, [](TimerProgram &p) { NormalizeActions(p); });
}

} // namespace horalis
