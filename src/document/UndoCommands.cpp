/*
 * Holds the undo steps through which the session changes its document, each able to redo and undo
 * its change and to name itself in any language. The base step undoes or redoes the change and
 * then restores the selection through the session without the action repair, and updates the
 * modified state. A step the session has already carried out is marked applied, so the stack's
 * first redo only settles the selection. Inserts and removals of two or more rows rebuild the
 * whole list in one replacePrograms. Edits of the same field of the same program merge into one
 * step.
 */
#include "document/UndoCommands.h"

#include "text/ProgramText.h"

namespace horalis {
namespace {

// Program numbers in step names always have three digits: 12 becomes "012".
QString number3(int n) { return ZeroPadded(n, 3); }

// The step's name, with the number where the name has a place for it.
QString named(const OwnText &name, Language language, int number)
{
    const QString text = Tr(name, language);
    // Only names with a %1 placeholder take the number. Other names stay as translated.
    return text.contains(QLatin1String("%1")) ? text.arg(number3(number)) : text;
}

// The schedule fields share one name, as do Actions and ActionValue. Other, Active, Priority and
// OnOff fall to the generic edit name.
const OwnText &editName(ProgramField field)
{
    switch (field) {
    case ProgramField::TimerMode:
    case ProgramField::Time:
    case ProgramField::Minute:
    case ProgramField::Date:
    case ProgramField::WeekDay: return document_text::kEditSchedule;
    case ProgramField::Title: return document_text::kEditTitle;
    case ProgramField::Commentary: return document_text::kEditCommentary;
    case ProgramField::Number: return document_text::kRenumber;
    case ProgramField::Color: return document_text::kChangeColor;
    case ProgramField::Actions:
    case ProgramField::ActionValue: return document_text::kEditActions;
    case ProgramField::RepairActions: return document_text::kRepairActions;
    default: return document_text::kEditProgram;
    }
}

// Many rows at once go through one reset: a view then lays out once instead
// of once per row, which keeps undoing a large colour-group delete quick.
constexpr int kRowsForReset = 2;

} // namespace

// `applied` is true when the session has already made the change before pushing the step.
DocumentCommand::DocumentCommand(ProjectSession *session, int currentBefore, int currentAfter, bool applied)
    : m_session(session)
    , m_currentBefore(currentBefore)
    , m_currentAfter(currentAfter)
    , m_applied(applied)
{
}

void DocumentCommand::undo()
{
    // The change is undone before the selection is restored, so the restored row exists in the
    // document.
    undoChange();
    settle(m_currentBefore);
}

void DocumentCommand::redo()
{
    // Only the push's first redo is skipped. After an undo, every later redo carries out the
    // change.
    if (m_applied)
        m_applied = false;
    else
        redoChange();
    settle(m_currentAfter);
}

// settleCurrent skips the repair, so an undo brings back a program with its action slots as they
// were. updateModified then follows the stack's new position.
void DocumentCommand::settle(int current)
{
    m_session->settleCurrent(current);
    m_session->updateModified();
}

// ---------------------------------------------------------------------------

EditProgramCommand::EditProgramCommand(ProjectSession *session, int row, ProgramField field,
                                       const TimerProgram &before, const TimerProgram &after)
    : DocumentCommand(session, row, row, false)
    , m_row(row)
    , m_field(field)
    , m_before(before)
    , m_after(after)
{
}

QString EditProgramCommand::describe(Language language) const
{
    const OwnText &name = editName(m_field);
    // For a renumbering, the first arg fills the old number and the second fills the remaining
    // placeholder with the new one. For example, renumbering 5 to 12 gives "005" and "012".
    QString text = Tr(name, language).arg(number3(m_before.Number));
    if (&name == &document_text::kRenumber)
        text = text.arg(number3(m_after.Number));
    return text;
}

// All merging edits share id 1, and -1 tells QUndoStack never to merge. mergeWith then narrows
// merging to the same row and field.
int EditProgramCommand::id() const { return MergesEdits(m_field) ? 1 : -1; }

bool EditProgramCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = dynamic_cast<const EditProgramCommand *>(other);
    if (!next || next->m_row != m_row || next->m_field != m_field)
        return false;
    // The merged step keeps its own `before` and takes the newer `after`, so a single undo returns
    // to the state before the whole run of edits.
    m_after = next->m_after;
    return true;
}

// ---------------------------------------------------------------------------

InsertProgramsCommand::InsertProgramsCommand(ProjectSession *session, int first, const ProgramList &programs,
                                             const OwnText &name, int currentBefore, bool applied)
    : DocumentCommand(session, currentBefore, first + int(programs.size()) - 1, applied)
    , m_first(first)
    , m_programs(programs)
    , m_name(&name)
{
}

QString InsertProgramsCommand::describe(Language language) const
{
    // Pasting several programs names the count. Any other insert names the first program's number,
    // or 0 when the list is empty.
    if (m_name == &document_text::kPaste && m_programs.size() > 1)
        return Tr(document_text::kPastePrograms, language).arg(m_programs.size());
    return named(*m_name, language, m_programs.isEmpty() ? 0 : m_programs.first().Number);
}

void InsertProgramsCommand::redoChange()
{
    // A single program is inserted directly, so the views update one row.
    if (m_programs.size() < kRowsForReset) {
        for (int i = 0; i < m_programs.size(); ++i)
            document().insertProgram(m_first + i, m_programs[i]);
        return;
    }
    // The programs are inserted as one contiguous block at m_first, and the whole list is replaced
    // once.
    ProgramList all = document().programs();
    for (int i = 0; i < m_programs.size(); ++i)
        all.insert(m_first + i, m_programs[i]);
    document().replacePrograms(all);
}

void InsertProgramsCommand::undoChange()
{
    if (m_programs.size() < kRowsForReset) {
        // Rows are removed from the highest index down, so the lower indices stay valid.
        for (int i = int(m_programs.size()) - 1; i >= 0; --i)
            document().removeProgram(m_first + i);
        return;
    }
    ProgramList all = document().programs();
    all.remove(m_first, m_programs.size());
    document().replacePrograms(all);
}

// ---------------------------------------------------------------------------

ReplaceProgramsCommand::ReplaceProgramsCommand(ProjectSession *session, const ProgramList &before,
                                               const ProgramList &after, const OwnText &name, int currentBefore,
                                               int currentAfter)
    : DocumentCommand(session, currentBefore, currentAfter, false)
    , m_before(before)
    , m_after(after)
    , m_name(&name)
{
}

// The receive step's name takes no program number, so 0 is passed.
QString ReplaceProgramsCommand::describe(Language language) const { return named(*m_name, language, 0); }

// ---------------------------------------------------------------------------

RemoveProgramsCommand::RemoveProgramsCommand(ProjectSession *session, const QList<int> &rows,
                                             const ProgramList &programs, const OwnText &name, int nameArgument,
                                             int currentBefore, int currentAfter, bool applied)
    : DocumentCommand(session, currentBefore, currentAfter, applied)
    , m_rows(rows)
    , m_programs(programs)
    , m_name(&name)
    , m_nameArgument(nameArgument)
{
}

QString RemoveProgramsCommand::describe(Language language) const
{
    return named(*m_name, language, m_nameArgument);
}

void RemoveProgramsCommand::redoChange()
{
    // A single row is removed directly. Several rows are filtered in one pass below.
    if (m_rows.size() < kRowsForReset) {
        for (int i = int(m_rows.size()) - 1; i >= 0; --i)
            document().removeProgram(m_rows[i]);
        return;
    }
    const ProgramList &before = document().programs();
    ProgramList kept;
    kept.reserve(before.size() - m_rows.size());
    qsizetype next = 0;
    // The pass relies on m_rows being ascending. For example, removing rows {1,3} from five
    // programs keeps rows 0, 2 and 4.
    for (int row = 0; row < before.size(); ++row) {
        if (next < m_rows.size() && m_rows[next] == row)
            ++next;
        else
            kept.append(before[row]);
    }
    document().replacePrograms(kept);
}

void RemoveProgramsCommand::undoChange()
{
    if (m_rows.size() < kRowsForReset) {
        // Inserting in ascending order puts each program at its original row, because every
        // earlier row is already back in place.
        for (int i = 0; i < m_rows.size(); ++i)
            document().insertProgram(m_rows[i], m_programs[i]);
        return;
    }
    const ProgramList &kept = document().programs();
    ProgramList all;
    all.reserve(kept.size() + m_rows.size());
    qsizetype next = 0, from = 0;
    // Kept and removed programs are merged by row. For example, kept [A,C,E] with rows {1,3}
    // holding [B,D] gives A, B, C, D, E.
    while (all.size() < kept.size() + m_rows.size()) {
        if (next < m_rows.size() && m_rows[next] == all.size())
            all.append(m_programs[next++]);
        else
            all.append(kept[from++]);
    }
    document().replacePrograms(all);
}

// ---------------------------------------------------------------------------

SwapProgramsCommand::SwapProgramsCommand(ProjectSession *session, int row, const OwnText &name, int number,
                                         int currentBefore, int currentAfter)
    : DocumentCommand(session, currentBefore, currentAfter, false)
    , m_row(row)
    , m_name(&name)
    , m_number(number)
{
}

QString SwapProgramsCommand::describe(Language language) const
{
    return named(*m_name, language, m_number);
}

// ---------------------------------------------------------------------------

PropertiesCommand::PropertiesCommand(ProjectSession *session, const ProjectProperties &before, const ProjectProperties &after)
    : DocumentCommand(session, session->current(), session->current(), false)
    , m_before(before)
    , m_after(after)
{
}

// The properties step has one fixed name, with no program number.
QString PropertiesCommand::describe(Language language) const { return Tr(document_text::kProjectProperties, language); }

} // namespace horalis
