#pragma once
// Operations over an ordered list of programs that need no window.

#include "model/ProjectProperties.h"
#include "model/TimerProgram.h"

namespace horalis {

using ProgramList = QList<TimerProgram>;

// A whole project as the files and the player link carry it.
struct ProjectData {
    ProjectProperties Project = ProjectProperties::NewProject();
    ProgramList Programs;
};

// Smallest number 1..255 that no program holds; 255 when all are taken.
quint8 LowestFreeNumber(const ProgramList &programs);
// 1-based position of the program numbered `number`; the last match wins; 0 for none.
int FindProgByNumber(const ProgramList &programs, int number);
// Programs whose colour equals `color` exactly.
quint8 CountOfColor(const ProgramList &programs, quint32 color);
// 1-based position of the last program of that colour; 0 for none.
quint8 LastPositionOfColor(const ProgramList &programs, quint32 color);

// The New Program command without a window: appends a new program carrying
// the lowest free number. Returns false and adds nothing when the list is full.
bool AppendNewProgram(ProgramList &programs);

// The modified check against a saved copy.
bool IsModified(const ProjectProperties &project, const ProjectProperties &savedProject,
                const ProgramList &programs, const ProgramList &savedPrograms);

} // namespace horalis
