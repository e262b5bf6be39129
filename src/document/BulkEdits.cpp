/*
 * Carries out the editor's multi-program edits as single undoable steps: delete, cut, paste, move,
 * recolour, (de)activate, time shift, copy to weekdays, series and import. Each edit cleans the
 * rows with ValidRows, builds the whole program list before and after, and pushes one BulkCommand
 * onto the session's undo stack. The command's Kind decides how redo and undo replay the change
 * through the document's per-row operations, so views hear only what moved. The Plan functions
 * pick free program numbers and build copies without touching the session. Their callers can
 * therefore compare wanted with available and return Full before anything is pushed. Every edit
 * answers with a status (Done, Nothing, Full) and the rows to select.
 */
#include "document/BulkEdits.h"

#include "document/BulkTexts.h"
#include "document/UndoCommands.h"
#include "model/Palette.h"
#include "text/ProgramText.h"

#include <QUndoStack>

#include <algorithm>

namespace horalis {
namespace {

constexpr int kMinutesPerDay = 24 * 60;
constexpr int kMinutesPerWeek = 7 * kMinutesPerDay;

// Two programs count as the same only when operator== holds and Time and Date also match. This
// decides whether a row changed and where the current program went after a move.
bool same(const TimerProgram &a, const TimerProgram &b) { return a == b && a.Time == b.Time && a.Date == b.Date; }

// One step over several programs. It keeps the whole list before and after
// and tells the views only what moved: rows changed in place, rows taken,
// rows added at the end, or (an import that replaces) everything.
class BulkCommand : public DocumentCommand {
public:
    enum class Kind { InPlace, Remove, Append, Replace };

    // many and one are held by reference, so they must outlive the command. Callers pass the named
    // text constants. count and number only feed describe().
    BulkCommand(ProjectSession *session, Kind kind, const ProgramList &before, const ProgramList &after,
                QList<int> removed, const OwnText &many, const OwnText &one, int count, int number, int currentBefore,
                int currentAfter)
        : DocumentCommand(session, currentBefore, currentAfter, false)
        , m_kind(kind)
        , m_before(before)
        , m_after(after)
        , m_removed(std::move(removed))
        , m_many(many)
        , m_one(one)
        , m_count(count)
        , m_number(number)
    {
    }

    // A count other than 1 takes the plural text with the count. A single change names the
    // program's number padded to three digits when the text has a placeholder, so program 7 reads
    // "007".
    QString describe(Language language) const override
    {
        if (m_count != 1)
            return Tr(m_many, language).arg(m_count);
        const QString text = Tr(m_one, language);
        return text.contains(QLatin1String("%1")) ? text.arg(ZeroPadded(m_number, 3)) : text;
    }

protected:
    void redoChange() override { apply(m_before, m_after, true); }
    void undoChange() override { apply(m_after, m_before, false); }

private:
    void apply(const ProgramList &from, const ProgramList &to, bool forward)
    {
        ProjectDocument &doc = document();
        switch (m_kind) {
        case Kind::InPlace:
            // from and to have the same size here. Only rows that differ are set, so untouched
            // rows send no change to the views.
            for (qsizetype row = 0; row < to.size(); ++row)
                if (!same(from[row], to[row]))
                    doc.setProgram(int(row), to[row]);
            break;
        case Kind::Remove:
            if (forward) {
                // Forward removal goes from the highest row down so that earlier indices stay
                // valid. Removing rows 2 and 5 deletes 5 first, then 2. Undo inserts in ascending
                // order from the before list, so each index is already its final place when it is
                // used.
                for (auto it = m_removed.crbegin(); it != m_removed.crend(); ++it)
                    doc.removeProgram(*it);
            } else {
                for (int row : std::as_const(m_removed))
                    doc.insertProgram(row, to[row]);
            }
            break;
        case Kind::Append:
            if (forward) {
                // Redo inserts the rows past the old size. Undo trims from the end until the count
                // matches the before list.
                for (qsizetype row = from.size(); row < to.size(); ++row)
                    doc.insertProgram(int(row), to[row]);
            } else {
                while (doc.count() > to.size())
                    doc.removeProgram(doc.count() - 1);
            }
            break;
        case Kind::Replace:
            doc.replacePrograms(to);
            break;
        }
    }

    Kind m_kind;
    ProgramList m_before;
    ProgramList m_after;
    QList<int> m_removed;
    const OwnText &m_many;
    const OwnText &m_one;
    int m_count;
    int m_number;
};

SessionResult outcome(SessionResult::Status status, int select, const QString &message = {})
{
    return SessionResult{status, message, select};
}

BulkResult nothing(const ProjectSession &session) { return {outcome(SessionResult::Status::Nothing, session.current()), {}}; }

// Retranslation comes first so the undo stack shows the text in the session's language.
// QUndoStack::push runs redo() at once, so session.current() read after a push already reflects
// the edit.
void push(ProjectSession &session, BulkCommand *step)
{
    step->retranslate(session.language());
    session.undoStack()->push(step);
}

// Every selected program edited the same way, as one step; Nothing when none changes.
BulkResult editEach(ProjectSession &session, const QList<int> &rows, const std::function<void(TimerProgram &)> &edit,
                    const OwnText &many, const OwnText &one)
{
    // Each edit works on a copy. changed counts only rows that really differ, and number keeps the
    // last changed row's number for the singular text. If nothing differs, no step is pushed and
    // the selection stays as it was.
    const QList<int> valid = ValidRows(*session.document(), rows);
    const ProgramList before = session.document()->programs();
    ProgramList after = before;
    int changed = 0;
    int number = 0;
    for (int row : valid) {
        edit(after[row]);
        if (!same(after[row], before[row])) {
            ++changed;
            number = after[row].Number;
        }
    }
    if (changed == 0)
        return {outcome(SessionResult::Status::Nothing, session.current()), valid};
    const int current = session.current();
    push(session, new BulkCommand(&session, BulkCommand::Kind::InPlace, before, after, {}, many, one, changed, number,
                                  current, current));
    return {outcome(SessionResult::Status::Done, session.current()), valid};
}

BulkResult removeRows(ProjectSession &session, const QList<int> &rows, const OwnText &many, const OwnText &one)
{
    const QList<int> valid = ValidRows(*session.document(), rows);
    if (valid.isEmpty())
        return nothing(session);
    const ProgramList before = session.document()->programs();
    ProgramList after;
    // valid is sorted and free of duplicates, which binary_search needs.
    for (qsizetype row = 0; row < before.size(); ++row)
        if (!std::binary_search(valid.cbegin(), valid.cend(), int(row)))
            after.append(before[row]);
    // The program that now stands where the first removed one stood, or the last.
    const int select = after.isEmpty() ? -1 : std::min(valid.first(), int(after.size()) - 1);
    push(session, new BulkCommand(&session, BulkCommand::Kind::Remove, before, after, valid, many, one,
                                  int(valid.size()), before[valid.first()].Number, session.current(), select));
    return {outcome(SessionResult::Status::Done, session.current()), select >= 0 ? QList<int>{select} : QList<int>{}};
}

// Needs copies to be non-empty because of copies.first(). Every caller returns Nothing or Full
// before getting here. The new rows, which are the old count up to the new last row, become the
// selection.
BulkResult appendCopies(ProjectSession &session, const ProgramList &copies, const OwnText &many, const OwnText &one)
{
    const ProgramList before = session.document()->programs();
    ProgramList after = before + copies;
    const int last = int(after.size()) - 1;
    push(session, new BulkCommand(&session, BulkCommand::Kind::Append, before, after, {}, many, one, int(copies.size()),
                                  copies.first().Number, session.current(), last));
    QList<int> selected;
    for (int row = int(before.size()); row <= last; ++row)
        selected.append(row);
    return {outcome(SessionResult::Status::Done, session.current()), selected};
}

} // namespace

// Drops rows outside the document, then sorts and removes duplicates. For example, {3, -1, 3, 1}
// over 4 programs gives {1, 3}. The removal and move code relies on this ascending order.
QList<int> ValidRows(const ProjectDocument &document, const QList<int> &rows)
{
    QList<int> valid;
    for (int row : rows)
        if (row >= 0 && row < document.count())
            valid.append(row);
    std::sort(valid.begin(), valid.end());
    valid.erase(std::unique(valid.begin(), valid.end()), valid.end());
    return valid;
}

bool CopyPrograms(ProjectSession &session, const QList<int> &rows)
{
    const QList<int> valid = ValidRows(*session.document(), rows);
    // With no valid row, the clipboard is left as it was and false is returned, so a cut then
    // removes nothing.
    if (valid.isEmpty())
        return false;
    ProgramList copies;
    for (int row : valid) {
        TimerProgram copy;
        copy.Assign(session.document()->program(row), false);
        copies.append(copy);
    }
    session.setClipboard(copies);
    return true;
}

BulkResult DeletePrograms(ProjectSession &session, const QList<int> &rows)
{
    return removeRows(session, rows, bulk_text::kDeleteSteps, document_text::kDeleteProgram);
}

BulkResult CutPrograms(ProjectSession &session, const QList<int> &rows)
{
    if (!CopyPrograms(session, rows))
        return nothing(session);
    return removeRows(session, rows, bulk_text::kCutSteps, document_text::kCutProgram);
}

BulkResult PastePrograms(ProjectSession &session)
{
    const int count = session.document()->count();
    const int wanted = int(session.clipboard().size());
    if (wanted == 0)
        return nothing(session);
    // All or nothing: if the clipboard does not fit below kMaxPrograms, nothing is pasted, and the
    // message gives the number of free places.
    if (count + wanted > kMaxPrograms)
        return {outcome(SessionResult::Status::Full, session.current(),
                        NumbersShortMessage(wanted, kMaxPrograms - count, session.language())),
                {}};
    BulkResult done{session.paste(), {}};
    // The selection takes every row past the old count, which assumes the paste appends at the
    // end.
    for (int row = count; row < session.document()->count(); ++row)
        done.selected.append(row);
    return done;
}

BulkResult MovePrograms(ProjectSession &session, const QList<int> &rows, int direction)
{
    const QList<int> valid = ValidRows(*session.document(), rows);
    if (valid.isEmpty() || direction == 0)
        return nothing(session);
    const ProgramList before = session.document()->programs();
    ProgramList after = before;
    const int count = int(before.size());
    QList<bool> selected(count, false);
    for (int row : valid)
        selected[row] = true;
    // Walking from the side the block moves to: a program moves when the
    // place before it is free of selected programs that could not move.
    const int step = direction < 0 ? -1 : 1;
    // Rows are handled from the side the block moves towards. Moving rows {1, 2} of 5 up: row 1
    // swaps into 0, which frees 1, then row 2 swaps into 1. Moving rows {0, 1} up: row 0 has no
    // place above it and row 1's target is still selected, so moved stays 0.
    QList<int> order = valid;
    if (step > 0)
        std::reverse(order.begin(), order.end());
    int moved = 0;
    int number = 0;
    for (int row : order) {
        const int target = row + step;
        if (target < 0 || target >= count || selected[target])
            continue;
        std::swap(after[row], after[target]);
        selected[target] = true;
        selected[row] = false;
        ++moved;
        number = after[target].Number;
    }
    if (moved == 0)
        return {outcome(SessionResult::Status::Nothing, session.current()), valid};
    QList<int> nowSelected;
    for (int row = 0; row < count; ++row)
        if (selected[row])
            nowSelected.append(row);
    // The current program goes with its block.
    int current = session.current();
    if (current >= 0 && current < count) {
        const quint8 currentNumber = before[current].Number;
        // The current program is found again by number and full equality. If there are identical
        // copies, the first one found wins.
        for (int row = 0; row < count; ++row)
            if (after[row].Number == currentNumber && same(after[row], before[current])) {
                current = row;
                break;
            }
    }
    // Swaps keep the list's size, so the move is replayed as an in-place change.
    push(session, new BulkCommand(&session, BulkCommand::Kind::InPlace, before, after, {},
                                  step < 0 ? bulk_text::kMoveUpSteps : bulk_text::kMoveDownSteps,
                                  step < 0 ? document_text::kMoveProgramUp : document_text::kMoveProgramDown, moved,
                                  number, session.current(), current));
    return {outcome(SessionResult::Status::Done, session.current()), nowSelected};
}

BulkResult SetColorGroup(ProjectSession &session, const QList<int> &rows, int group)
{
    // A group outside 1 to kColorGroupCount changes nothing.
    if (group < 1 || group > kColorGroupCount)
        return nothing(session);
    const quint32 color = PaletteColor(group);
    return editEach(session, rows, [color](TimerProgram &p) { p.Color = color; }, bulk_text::kColorSteps,
                    document_text::kChangeColor);
}

BulkResult SetActive(ProjectSession &session, const QList<int> &rows, bool active)
{
    return editEach(session, rows, [active](TimerProgram &p) { p.Active = active ? 1 : 0; },
                    active ? bulk_text::kActivateSteps : bulk_text::kDeactivateSteps, document_text::kEditProgram);
}

void ShiftTime(TimerProgram &p, int minutes)
{
    // Works in minutes of the day. EncodeTime is given zero seconds and milliseconds, so any
    // seconds are dropped.
    const int minute = p.GetHour() * 60 + p.GetMinute();
    const auto setMinuteOfDay = [&p](int m) { p.Time = EncodeTime(m / 60, m % 60, 0, 0); };
    switch (p.TimerMode) {
    case 0: { // dated: the date follows across midnight
        const int total = minute + minutes;
        // This is floor division, so negative totals step back a day. 23:30 + 45 gives 1455, which
        // is 1 day later at 00:15. 00:10 − 30 gives −20, which is −1 day at 23:40.
        const int days = total >= 0 ? total / kMinutesPerDay : -((-total + kMinutesPerDay - 1) / kMinutesPerDay);
        setMinuteOfDay(total - days * kMinutesPerDay);
        p.SetDate(DatePart(p.Date) + days);
        break;
    }
    case 2: { // weekly: the weekday follows
        if (p.WeekDay < 1 || p.WeekDay > 7) { // a damaged weekday keeps itself, only the time turns
            setMinuteOfDay(((minute + minutes) % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay);
            break;
        }
        // 23:00 on WeekDay 7 plus 120 minutes gives 6·1440 + 1380 + 120 = 10140. Wrapped by 10080
        // this is 60, so the program lands on WeekDay 1 at 01:00.
        const int inWeek = (p.WeekDay - 1) * kMinutesPerDay + minute + minutes;
        const int wrapped = (inWeek % kMinutesPerWeek + kMinutesPerWeek) % kMinutesPerWeek;
        p.WeekDay = quint8(wrapped / kMinutesPerDay + 1);
        setMinuteOfDay(wrapped % kMinutesPerDay);
        break;
    }
    case 3: { // hourly: only the minute past the hour counts
        // The hour stays and the minute wraps: minute 50 + 15 gives 5.
        const int m = ((p.GetMinute() + minutes) % 60 + 60) % 60;
        p.Time = EncodeTime(p.GetHour(), m, 0, 0);
        break;
    }
    default: // daily, and modes the player does not know
        // The time wraps within the day and the date is not touched: 01:00 − 90 gives 1410, which
        // is 23:30.
        setMinuteOfDay(((minute + minutes) % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay);
        break;
    }
}

BulkResult ShiftTimes(ProjectSession &session, const QList<int> &rows, int minutes)
{
    if (minutes == 0)
        return nothing(session);
    return editEach(session, rows, [minutes](TimerProgram &p) { ShiftTime(p, minutes); }, bulk_text::kShiftSteps,
                    document_text::kEditSchedule);
}

// Returns up to count of the lowest numbers from 1 to kMaxPrograms that no program uses, in
// ascending order. Slot 0 of taken is never read.
QList<quint8> FreeNumbers(const ProgramList &programs, int count)
{
    std::array<bool, kMaxPrograms + 1> taken{};
    for (const TimerProgram &p : programs)
        taken[p.Number] = true;
    QList<quint8> free;
    for (int n = 1; n <= kMaxPrograms && free.size() < count; ++n)
        if (!taken[std::size_t(n)])
            free.append(quint8(n));
    return free;
}

namespace {

int freeCount(const ProgramList &programs)
{
    // Both limits apply: an unused number and a free place in the list.
    return std::min(int(FreeNumbers(programs, kMaxPrograms).size()), kMaxPrograms - int(programs.size()));
}

TimerProgram copyOf(const TimerProgram &source, quint8 number)
{
    TimerProgram copy;
    copy.Assign(source, false);
    copy.Number = number;
    return copy;
}

} // namespace

ProgramList PlanCopyToDays(const ProgramList &programs, int row, const QList<int> &weekdays)
{
    if (row < 0 || row >= programs.size())
        return {};
    const TimerProgram &source = programs[row];
    QList<int> days;
    // Keeps days 1 to 7 once each and skips the weekly source's own day. Each copy becomes weekly
    // on its day with the next free number.
    for (int day : weekdays)
        if (day >= 1 && day <= 7 && !days.contains(day) && !(source.TimerMode == 2 && source.WeekDay == day))
            days.append(day);
    std::sort(days.begin(), days.end());
    const QList<quint8> numbers = FreeNumbers(programs, int(days.size()));
    ProgramList copies;
    for (qsizetype i = 0; i < days.size() && i < numbers.size(); ++i) {
        TimerProgram copy = copyOf(source, numbers[i]);
        copy.TimerMode = 2;
        copy.WeekDay = quint8(days[i]);
        copies.append(copy);
    }
    // Too few numbers: the caller is told how many were wanted.
    if (copies.size() < days.size() || programs.size() + days.size() > kMaxPrograms)
        copies.resize(0);
    return copies;
}

BulkResult CopyToDays(ProjectSession &session, int row, const QList<int> &weekdays)
{
    const ProgramList &programs = session.document()->programs();
    if (row < 0 || row >= programs.size())
        return nothing(session);
    int wanted = 0;
    // The count uses the same filter as PlanCopyToDays. Looping over 1 to 7 counts repeated days
    // once.
    for (int day = 1; day <= 7; ++day)
        if (weekdays.contains(day) && !(programs[row].TimerMode == 2 && programs[row].WeekDay == day))
            ++wanted;
    if (wanted == 0)
        return {outcome(SessionResult::Status::Nothing, session.current(), Tr(bulk_text::kNothingToCopy, session.language())), {}};
    const ProgramList copies = PlanCopyToDays(programs, row, weekdays);
    if (copies.isEmpty())
        return {outcome(SessionResult::Status::Full, session.current(),
                        NumbersShortMessage(wanted, freeCount(programs), session.language())),
                {}};
    return appendCopies(session, copies, bulk_text::kCopyToDaysSteps, document_text::kPaste);
}

SeriesPlan PlanSeries(const ProgramList &programs, int row, int firstMinute, int lastMinute, int interval)
{
    SeriesPlan plan;
    if (row < 0 || row >= programs.size() || interval <= 0 || firstMinute < 0 || lastMinute >= kMinutesPerDay
        || firstMinute > lastMinute)
        return plan;
    // For example, 08:00 to 09:00 every 15 minutes gives (540 − 480) / 15 + 1 = 5 programs.
    // Invalid input leaves wanted at 0. Only min(wanted, available) copies are built.
    plan.wanted = (lastMinute - firstMinute) / interval + 1;
    plan.available = freeCount(programs);
    const QList<quint8> numbers = FreeNumbers(programs, std::min(plan.wanted, plan.available));
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        TimerProgram copy = copyOf(programs[row], numbers[i]);
        const int minute = firstMinute + int(i) * interval;
        copy.Time = EncodeTime(minute / 60, minute % 60, 0, 0);
        plan.copies.append(copy);
    }
    return plan;
}

BulkResult AddSeries(ProjectSession &session, int row, int firstMinute, int lastMinute, int interval)
{
    const SeriesPlan plan = PlanSeries(session.document()->programs(), row, firstMinute, lastMinute, interval);
    if (plan.wanted == 0)
        return {outcome(SessionResult::Status::Nothing, session.current(), Tr(bulk_text::kNothingToCopy, session.language())), {}};
    if (!plan.ok())
        return {outcome(SessionResult::Status::Full, session.current(),
                        NumbersShortMessage(plan.wanted, plan.available, session.language())),
                {}};
    return appendCopies(session, plan.copies, bulk_text::kSeriesSteps, document_text::kPaste);
}

BulkResult ImportPrograms(ProjectSession &session, const ProgramList &programs, bool replace)
{
    if (programs.isEmpty() && !replace)
        return nothing(session);
    const ProgramList before = session.document()->programs();
    // When appending, existing programs count against kMaxPrograms. A replacement counts only the
    // imported ones.
    if ((replace ? 0 : before.size()) + programs.size() > kMaxPrograms)
        return {outcome(SessionResult::Status::Full, session.current(),
                        NumbersShortMessage(int(programs.size()), kMaxPrograms - int(replace ? 0 : before.size()),
                                            session.language())),
                {}};
    if (!replace)
        return appendCopies(session, programs, bulk_text::kImportSteps, document_text::kPaste);
    // Replacing with an empty list is allowed and empties the project, with no row selected.
    const int select = programs.isEmpty() ? -1 : 0;
    push(session, new BulkCommand(&session, BulkCommand::Kind::Replace, before, programs, {}, bulk_text::kImportSteps,
                                  document_text::kPaste, int(programs.size()), programs.isEmpty() ? 0 : programs.first().Number,
                                  session.current(), select));
    QList<int> selected;
    for (int r = 0; r < programs.size(); ++r)
        selected.append(r);
    return {outcome(SessionResult::Status::Done, session.current()), selected};
}

QString NumbersShortMessage(int wanted, int available, Language language)
{
    // available is clamped at 0, so a list that is already too long never shows a negative count.
    return Tr(bulk_text::kNumbersShort, language).arg(wanted).arg(std::max(available, 0));
}

} // namespace horalis
