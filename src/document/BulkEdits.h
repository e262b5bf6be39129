#pragma once
// Edits of several programs at once: each is one undo step of the session,
// named with how many programs it touched ("Shift 12 Programs"). The rows
// given may come in any order; rows out of range are left out.
//
// Each operation returns the session's result and, in `selected`, the rows
// that hold the programs it touched once it is done, for the list to keep
// them selected.

#include "document/ProjectSession.h"

namespace horalis {

struct BulkResult {
    SessionResult result;
    QList<int> selected;
};

// The rows in order, each once, those out of range left out.
QList<int> ValidRows(const ProjectDocument &document, const QList<int> &rows);

// The clipboard holds copies of the rows' programs, in list order (without numbers).
bool CopyPrograms(ProjectSession &session, const QList<int> &rows);
BulkResult DeletePrograms(ProjectSession &session, const QList<int> &rows);
BulkResult CutPrograms(ProjectSession &session, const QList<int> &rows);
// Every clipboard program, in order, with the lowest free numbers; Full,
// pasting nothing, when they would not all fit.
BulkResult PastePrograms(ProjectSession &session);
// One row up or down for every selected program that has room: a block moves
// as one, and a block already at the edge stays.
BulkResult MovePrograms(ProjectSession &session, const QList<int> &rows, int direction);
BulkResult SetColorGroup(ProjectSession &session, const QList<int> &rows, int group);
BulkResult SetActive(ProjectSession &session, const QList<int> &rows, bool active);

// A program's time moved by `minutes`: dated, daily and weekly programs by
// whole minutes, rolling over midnight into the next or previous day (the
// date or the weekday follows); an hourly program only turns its minute round
// the hour.
void ShiftTime(TimerProgram &program, int minutes);
BulkResult ShiftTimes(ProjectSession &session, const QList<int> &rows, int minutes);

// The numbers `count` new programs would take, lowest first; fewer when the
// project has not that many free.
QList<quint8> FreeNumbers(const ProgramList &programs, int count);

// Weekly copies of the program at `row`, one for each weekday 1..7 of
// `weekdays`, with the lowest free numbers. A weekly program already fires on
// its own weekday: no copy is made for that one.
ProgramList PlanCopyToDays(const ProgramList &programs, int row, const QList<int> &weekdays);
BulkResult CopyToDays(ProjectSession &session, int row, const QList<int> &weekdays);

// Copies of the program at `row` every `interval` minutes from `firstMinute`
// to `lastMinute` (minutes of the day, both within 0..1439), with the lowest
// free numbers. `ok` false when the numbers would run short.
struct SeriesPlan {
    ProgramList copies;
    int wanted = 0;    // how many copies the times ask for
    int available = 0; // how many numbers are free
    bool ok() const { return wanted > 0 && wanted <= available; }
};
SeriesPlan PlanSeries(const ProgramList &programs, int row, int firstMinute, int lastMinute, int interval);
BulkResult AddSeries(ProjectSession &session, int row, int firstMinute, int lastMinute, int interval);

// Programs read from a table: appended (their numbers must be free) or in
// place of every program. One step either way.
BulkResult ImportPrograms(ProjectSession &session, const ProgramList &programs, bool replace);

// "%1 copies need as many free numbers; only %2 are left."
QString NumbersShortMessage(int wanted, int available, Language language);

} // namespace horalis
