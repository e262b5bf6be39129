#include "ui/UiLanguage.h"

namespace horalis {
namespace {
Language g_language = kEnglish;
}

Language uiLanguage() { return g_language; }

void setUiLanguage(Language language)
{
    if (language >= kFrench && language <= kGerman)
        g_language = language;
}

} // namespace horalis
