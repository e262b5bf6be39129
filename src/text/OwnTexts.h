#pragma once
// Texts added to the program after its eighteen original tables. Each area
// keeps a table of its own (named entries, one per message) built from this
// record, so a message is looked up by name and never by a bare row number.

#include "text/Language.h"

#include <QString>
#include <span>

namespace horalis {

// One message in the four interface languages, UTF-8 source text.
struct OwnText {
    const char *french;
    const char *english;
    const char *spanish;
    const char *german;
};

// The message in `language`; anything unknown gives English.
QString Tr(const OwnText &text, Language language);

// True when every language of every entry is present (a table's own test uses it).
bool IsComplete(std::span<const OwnText> table);

} // namespace horalis
