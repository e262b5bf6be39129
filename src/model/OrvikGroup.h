#pragma once
// The project's properties: for the user only, never sent to the player.

#include "model/OrvikProg.h"

namespace horalis {

inline constexpr const char *kNewProjectName = "New Project";

class TOrvikGroup {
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
    static TOrvikGroup NewProject();

    friend bool operator==(const TOrvikGroup &a, const TOrvikGroup &b) = default;
};

} // namespace horalis
