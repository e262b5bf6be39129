/*
 * Picks one language's string from an OwnText record, falling back to English, and checks that a
 * table has no missing or empty string.
 */
#include "text/OwnTexts.h"

namespace horalis {

QString Tr(const OwnText &text, Language language)
{
    const char *chosen = text.english;
    switch (language) {
    case kFrench: chosen = text.french; break;
    case kSpanish: chosen = text.spanish; break;
    case kGerman: chosen = text.german; break;
    default: break;
    }
    // Only a null pointer falls back to English; an empty string is returned as it is.
    return QString::fromUtf8(chosen ? chosen : text.english);
}

bool IsComplete(std::span<const OwnText> table)
{
    for (const OwnText &t : table)
        for (const char *s : {t.french, t.english, t.spanish, t.german})
            if (!s || !*s)
                return false;
    return true;
}

} // namespace horalis
