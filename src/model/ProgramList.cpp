/*
 * List queries and the New Program step over a QList of TimerProgram. Positions are 1-based, with
 * 0 meaning none. LowestFreeNumber supplies the number that AppendNewProgram gives each new
 * program.
 */
#include "model/ProgramList.h"

#include <bitset>

namespace horalis {

quint8 LowestFreeNumber(const ProgramList &programs)
{
    // Marks each number in use; the search below starts at 1, so number 0 is never offered.
    std::bitset<256> used;
    for (const TimerProgram &p : programs)
        used.set(p.Number);
    for (int n = 1; n <= kMaxPrograms; ++n)
        if (!used.test(std::size_t(n)))
            return quint8(n);
    // Reached only when 1..kMaxPrograms are all in use; the value returned is then a number
    // already held.
    return quint8(kMaxPrograms);
}

int FindProgByNumber(const ProgramList &programs, int number)
{
    int found = 0;
    for (int i = 0; i < programs.size(); ++i)
        if (programs[i].Number == number)
            found = i + 1;
    return found;
}

quint8 CountOfColor(const ProgramList &programs, quint32 color)
{
    int n = 0;
    for (const TimerProgram &p : programs)
        if (p.Color == color)
            ++n;
    // The count is narrowed to quint8.
    return quint8(n);
}

quint8 LastPositionOfColor(const ProgramList &programs, quint32 color)
{
    for (int i = int(programs.size()) - 1; i >= 0; --i)
        if (programs[i].Color == color)
            return quint8(i + 1);
    return 0;
}

bool AppendNewProgram(ProgramList &programs)
{
    if (programs.size() >= kMaxPrograms)
        return false;
    TimerProgram p;
    p.Number = LowestFreeNumber(programs);
    programs.append(std::move(p));
    return true;
}

bool IsModified(const ProjectProperties &project, const ProjectProperties &savedProject,
                const ProgramList &programs, const ProgramList &savedPrograms)
{
    return !(project == savedProject) || !(programs == savedPrograms);
}

} // namespace horalis
