// The list commands of the session and the receive from the player, each one
// undo step.

#include "document/ProjectSession.h"

#include "document/SessionSteps.h"
#include "document/UndoCommands.h"
#include "model/Palette.h"
#include "model/ReceiveMerge.h"

#include <QUndoStack>
#include <numeric>
#include <utility>

namespace horalis {

using namespace session_steps;

// ---------------------------------------------------------------------------
// Receiving

void ProjectSession::beginReceive()
{
    // The selection at the start of the receive is kept as the step's current row for undo.
    m_receiving = true;
    m_receiveCurrent = m_current;
    m_received.clear();
    m_receivedNew.clear();
}

bool ProjectSession::receiveProgram(const TimerProgram &program)
{
    // A program arriving with no receive under way starts one implicitly.
    if (!m_receiving)
        beginReceive();
    // A number counts as known if the project holds it or this receive has already counted it as
    // new. A number repeated within one receive therefore adds to the limit once.
    const bool known = m_document->findProgByNumber(program.Number) > 0 || m_receivedNew.contains(program.Number);
    if (!known) {
        // Only new numbers are limited. For example, 250 programs plus 4 new numbers make 254, so
        // one more new number is accepted and the one after is refused. Known numbers are always
        // taken.
        if (m_document->count() + int(m_receivedNew.size()) >= kMaxPrograms)
            return false;
        m_receivedNew.append(program.Number);
    }
    m_received.append(program);
    return true;
}

SessionResult ProjectSession::endReceive()
{
    // std::exchange ends the receive in every case. Not receiving, or receiving nothing, gives
    // Nothing and a count of 0.
    if (!std::exchange(m_receiving, false) || m_received.isEmpty()) {
        m_lastReceiveCount = 0;
        return result(SessionResult::Status::Nothing, m_current);
    }
    const ProgramList before = m_document->programs();
    ProgramList after = before;
    MergeReceived(after, m_received);
    // The count is of programs received, including repeats of the same number, not of rows
    // changed.
    m_lastReceiveCount = int(m_received.size());
    // FindProgByNumber is 1-based, so subtracting 1 gives the row of the last received program in
    // the merged list.
    const int current = FindProgByNumber(after, m_received.last().Number) - 1;
    m_received.clear();
    m_receivedNew.clear();
    // Even without a step, setCurrent runs the repair on the newly current program.
    if (after == before) { // the player holds what the project holds: no step to undo
        setCurrent(current);
        return result(SessionResult::Status::Done, m_current);
    }
    // The step carries the selection from beginReceive as its before row. Because applied is
    // false, the push runs redoChange to put `after` in place. repairCurrent then fixes the new
    // current program's action slots as a step of its own.
    auto *step = new ReplaceProgramsCommand(this, before, after, document_text::kReceivePrograms, m_receiveCurrent, current);
    step->retranslate(language());
    m_stack->push(step);
    repairCurrent();
    return result(SessionResult::Status::Done, m_current);
}

SessionResult ProjectSession::receive(const ProgramList &programs)
{
    // The receive stops at the first refused program. endReceive still takes in those accepted
    // before it as one step, and then its result is replaced by Full.
    beginReceive();
    bool refused = false;
    for (const TimerProgram &p : programs)
        if (!receiveProgram(p)) {
            refused = true;
            break;
        }
    SessionResult done = endReceive();
    if (refused)
        return result(SessionResult::Status::Full, m_current, tooManyPrograms(language()));
    return done;
}

// ---------------------------------------------------------------------------
// List commands

SessionResult ProjectSession::appendPrograms(const ProgramList &programs, const OwnText &name)
{
    // Applied is false, so the push inserts the programs at the end of the list. The step's after
    // row is the last inserted one, first + size - 1, and repairCurrent then checks that program.
    auto *step = new InsertProgramsCommand(this, m_document->count(), programs, name, m_current, false);
    step->retranslate(language());
    m_stack->push(step);
    repairCurrent();
    return result(SessionResult::Status::Done, m_current);
}

SessionResult ProjectSession::addPrograms(const ProgramList &programs, const OwnText &name)
{
    if (programs.isEmpty())
        return result(SessionResult::Status::Nothing, m_current);
    // All or nothing: if even one program would exceed kMaxPrograms, none are added.
    if (m_document->count() + programs.size() > kMaxPrograms)
        return result(SessionResult::Status::Full, m_current, tooManyPrograms(language()));
    return appendPrograms(programs, name);
}

SessionResult ProjectSession::newProgram()
{
    // A new program is default-constructed apart from its number, the lowest one free in the
    // project.
    if (m_document->isFull())
        return result(SessionResult::Status::Full, m_current, tooManyPrograms(language()));
    TimerProgram program;
    program.Number = m_document->lowestFreeNumber();
    return appendPrograms({program}, document_text::kNewProgram);
}

SessionResult ProjectSession::removeRows(const QList<int> &rows, const OwnText &name, int nameArgument, int select,
                                         const StepProgress &progress)
{
    // The programs are captured before removal so that undo can put them back. Every caller passes
    // rows in ascending order, which RemoveProgramsCommand relies on.
    ProgramList programs;
    programs.reserve(rows.size());
    for (int row : rows)
        programs.append(m_document->program(row));
    const int before = m_current;
    // Removed here, from the last row up, so that a long removal shows its progress.
    const int total = int(rows.size());
    // Removing from the last row up keeps the lower row indices valid. Progress counts the rows
    // removed: with 3 rows it reports (1,3), then (2,3), then (3,3).
    for (int i = total - 1; i >= 0; --i) {
        m_document->removeProgram(rows[i]);
        if (progress)
            progress(total - i, total);
    }
    // Applied is true, because the rows are already gone. The push's first redo only settles the
    // selection on `select` and does not remove anything again.
    auto *step = new RemoveProgramsCommand(this, rows, programs, name, nameArgument, before, select, true);
    step->retranslate(language());
    m_stack->push(step);
    repairCurrent();
    return result(SessionResult::Status::Done, m_current);
}

SessionResult ProjectSession::deleteProgram(int row)
{
    if (!validRow(row))
        return result(SessionResult::Status::Nothing, m_current);
    const int count = m_document->count();
    // For example, with 5 programs, deleting row 4 selects row 3, and deleting row 2 selects row
    // 2, which the next program slides into. Deleting the only program selects none.
    const int select = count == 1 ? -1 : (row == count - 1 ? row - 1 : row);
    return removeRows({row}, document_text::kDeleteProgram, m_document->program(row).Number, select, {});
}

SessionResult ProjectSession::cutProgram(int row)
{
    // copyProgram fails only for an invalid row. On success the clipboard already holds the
    // program before it is removed.
    if (!copyProgram(row))
        return result(SessionResult::Status::Nothing, m_current);
    const int count = m_document->count();
    const int select = count == 1 ? -1 : (row == count - 1 ? row - 1 : row);
    return removeRows({row}, document_text::kCutProgram, m_document->program(row).Number, select, {});
}

SessionResult ProjectSession::paste()
{
    // `all` is a working copy, so each pasted program gets a number free among both the existing
    // programs and those pasted before it. Once 255 are held, the rest of the clipboard is
    // skipped.
    ProgramList all = m_document->programs();
    ProgramList pasted;
    for (const TimerProgram &copied : std::as_const(m_clipboard)) {
        if (all.size() >= kMaxPrograms)
            continue;
        TimerProgram program;
        program.Number = LowestFreeNumber(all);
        program.Assign(copied, false);
        all.append(program);
        pasted.append(program);
    }
    if (pasted.isEmpty())
        return result(SessionResult::Status::Nothing, m_current);
    return appendPrograms(pasted, document_text::kPaste);
}

SessionResult ProjectSession::moveUp(int row)
{
    if (!validRow(row) || row == 0)
        return result(SessionResult::Status::Nothing, m_current);
    // Both moves pass the upper row of the swapped pair. The step is named after the moved
    // program's number, and the selection follows the program to its new row.
    auto *step = new SwapProgramsCommand(this, row - 1, document_text::kMoveProgramUp, m_document->program(row).Number,
                                         m_current, row - 1);
    step->retranslate(language());
    m_stack->push(step);
    return result(SessionResult::Status::Done, m_current);
}

SessionResult ProjectSession::moveDown(int row)
{
    if (!validRow(row) || row == m_document->count() - 1)
        return result(SessionResult::Status::Nothing, m_current);
    auto *step = new SwapProgramsCommand(this, row, document_text::kMoveProgramDown, m_document->program(row).Number,
                                         m_current, row + 1);
    step->retranslate(language());
    m_stack->push(step);
    return result(SessionResult::Status::Done, m_current);
}

SessionResult ProjectSession::deleteColorGroup(int group, const StepProgress &progress)
{
    if (group < 1 || group > kColorGroupCount)
        return result(SessionResult::Status::Nothing, m_current);
    // Programs are matched by their stored colour value. A program whose colour is not exactly a
    // palette colour belongs to no group.
    const quint32 color = PaletteColor(group);
    QList<int> rows;
    for (int row = 0; row < m_document->count(); ++row)
        if (m_document->program(row).Color == color)
            rows.append(row);
    if (rows.isEmpty()) {
        // Nothing goes, and the first program becomes current all the same.
        setCurrent(m_document->count() > 0 ? 0 : -1);
        return result(SessionResult::Status::Nothing, m_current);
    }
    // For example, 10 programs with 3 in the group select row 0 afterwards. If every program is in
    // the group, nothing is selected.
    const int select = m_document->count() > rows.size() ? 0 : -1;
    return removeRows(rows, document_text::kDeleteColorGroup, group, select, progress);
}

SessionResult ProjectSession::clearPrograms()
{
    if (m_document->count() == 0)
        return result(SessionResult::Status::Nothing, m_current);
    // All rows, 0..count-1, in ascending order. The name gets 0 as its number, and nothing is
    // selected afterwards.
    QList<int> rows(m_document->count());
    std::iota(rows.begin(), rows.end(), 0);
    return removeRows(rows, document_text::kClearPrograms, 0, -1, {});
}

SessionResult ProjectSession::setProperties(const ProjectProperties &properties)
{
    // Unchanged properties make no step. PropertiesCommand keeps the current row both before and
    // after.
    if (properties == m_document->project())
        return result(SessionResult::Status::Nothing, m_current);
    auto *step = new PropertiesCommand(this, m_document->project(), properties);
    step->retranslate(language());
    m_stack->push(step);
    return result(SessionResult::Status::Done, m_current);
}

} // namespace horalis
