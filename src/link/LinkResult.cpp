/*
 * Looks up a link result's message in the catalogue, in the requested language.
 */
#include "link/LinkResult.h"

namespace horalis {

QString LinkMessage(LinkResult code, Language language)
{
    return T(code, language);
}

} // namespace horalis
