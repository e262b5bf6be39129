/*
 * Builds a fresh project's properties: the name is set, other text fields keep their defaults, and
 * Comments keeps its single "..." line.
 */
#include "model/OrvikGroup.h"

namespace horalis {

TOrvikGroup TOrvikGroup::NewProject()
{
    TOrvikGroup g;
    g.ProjectName = kNewProjectName;
    return g;
}

} // namespace horalis
