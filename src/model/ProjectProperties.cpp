/*
 * Builds a fresh project's properties: the name is set, other text fields keep their defaults, and
 * Comments keeps its single "..." line.
 */
#include "model/ProjectProperties.h"

namespace horalis {

ProjectProperties ProjectProperties::NewProject()
{
    ProjectProperties g;
    g.ProjectName = kNewProjectName;
    return g;
}

} // namespace horalis
