#include "link/LinkResult.h"

namespace horalis {

QString LinkMessage(LinkResult code, Language language)
{
    return T(kLinkMessageTable, int(code), language);
}

} // namespace horalis
