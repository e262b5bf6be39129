#pragma once
// The schedule checks: mistakes in a project that the player would take
// silently (two programs on one number, a Go To to nowhere, a program nothing
// can start...), found before the project leaves the editor or the tool.

#include "model/DateTime.h"
#include "model/ProgramList.h"
#include "text/Language.h"

#include <QList>
#include <QString>

namespace horalis {

// In the order findings of one program are listed.
enum class FindingKind : quint8 {
    DuplicateNumber,
    NumberOutOfRange,
    MissingTarget,
    GotoLoop,
    UnknownMode,
    ScheduleOff,
    NeverFires,
    DatePassed,
    SameMinute,
    NoActions,
    UnknownAction,
    UnknownParameter,
    // Values the player's 24-byte block cannot carry: sent, they would come
    // out as another program, so such a project never leaves the editor.
    FieldOutOfRange,
    YearOutOfRange,
};

enum class Severity : quint8 { Error, Warning };

struct Finding {
    FindingKind kind = FindingKind::DuplicateNumber;
    Severity severity = Severity::Error;
    int program = 0;      // the Number of the program concerned
    int row = 0;          // its position in the list (the first one, for a duplicate number)
    QList<int> related;   // other program numbers the finding names, ascending
    QString message;      // in the language asked for

    friend bool operator==(const Finding &, const Finding &) = default;
};

// "duplicate-number", "missing-target"... as the command-line tool prints them.
QString KindName(FindingKind kind);
// "error" or "warning".
QString SeverityName(Severity severity);
Severity SeverityOf(FindingKind kind);
// True for the findings that stop an export or a transmission whatever the
// user answers: the player would run something other than what he sees.
bool StopsTransfer(FindingKind kind);
// The findings of `findings` that stop a transfer.
QList<Finding> TransferStoppers(const QList<Finding> &findings);

// Every finding of `programs`, ordered by program number, then kind, then
// list position. `now` decides which one-off dates have passed.
QList<Finding> CheckSchedule(const ProgramList &programs, TDateTime now, Language language);

// How many of `findings` are errors.
int ErrorCount(const QList<Finding> &findings);
// One flag per row of `programs`: true when a finding of severity error
// concerns the program at that row (both rows of a duplicate number).
QList<bool> RowsWithErrors(const ProgramList &programs, const QList<Finding> &findings);

} // namespace horalis
