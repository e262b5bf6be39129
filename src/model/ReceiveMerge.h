#pragma once
// Programs received from the player, taken into a project by number. The
// player never holds titles, colours or commentaries, so a received program
// keeps those of the project's program it replaces; receiving twice therefore
// changes nothing the second time, where appending would double every number.

#include "model/ProgramList.h"

namespace horalis {

struct MergeOutcome {
    int replaced = 0;
    int appended = 0;
    // Numbers the project lacked that did not fit: it already held 255 programs.
    QList<quint8> refused;
};

// - A received program replaces, in place, the project's program of the same
//   number (the last one in list order when the project holds the number
//   twice: the one a transmit sends); that program's Title, Color and
//   Commentary stay.
// - A number the project lacks is appended, the new ones in number order.
// - Every other program of the project stays as and where it is.
// `received` may come in any order; when it holds a number twice, the later one wins.
MergeOutcome MergeReceived(ProgramList &project, const ProgramList &received);

} // namespace horalis
