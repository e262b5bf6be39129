#pragma once
// The project's properties: for the user only, never sent to the player.

#include "model/TimerProgram.h"

namespace horalis {

inline constexpr const char *kNewProjectName = "New Project";

class ProjectProperties {
public:
    Text ProjectName;
    Text Subject;
    Text Author;
    Text Copyright;
    Text Customer;
    Text CreationDate;
    Text DiffusionDate;
    TextLines Comments{QByteArrayLiteral("...")};

    // The properties of a fresh project ("New Project", one comment line "...").
    static ProjectProperties NewProject();

    friend bool operator==(const ProjectProperties &a, const ProjectProperties &b) = default;
};

} // namespace horalis
