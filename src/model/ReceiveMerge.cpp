/*
 * Merges programs received from the player into the project list by Number, taking them in
 * ascending number order after a stable sort, so equal numbers keep their received order. A
 * received program replaces the project program with the same number but keeps that program's
 * Title, Color and Commentary. A received program with no match is appended while the list has
 * room, and the rest are reported as refused.
 */
#include "model/ReceiveMerge.h"

#include <algorithm>

namespace horalis {

MergeOutcome MergeReceived(ProgramList &project, const ProgramList &received)
{
    ProgramList ordered = received;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const TimerProgram &a, const TimerProgram &b) { return a.Number < b.Number; });

    MergeOutcome outcome;
    for (const TimerProgram &incoming : ordered) {
        // FindProgByNumber takes the last match, so a program appended earlier in this loop can be
        // replaced by a later one with the same number.
        if (const int position = FindProgByNumber(project, incoming.Number)) {
            TimerProgram &kept = project[position - 1];
            TimerProgram merged = incoming;
            merged.Title = kept.Title;
            merged.Color = kept.Color;
            merged.Commentary = kept.Commentary;
            kept = std::move(merged);
            ++outcome.replaced;
        } else if (project.size() < kMaxPrograms) {
            project.append(incoming);
            ++outcome.appended;
        } else {
            outcome.refused.append(incoming.Number);
        }
    }
    return outcome;
}

} // namespace horalis
