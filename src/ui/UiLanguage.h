#pragma once
// The interface language of the running editor. The main window owns the
// choice; windows and dialogs read it when they caption themselves.

#include "text/Language.h"
#include "text/OwnTexts.h"

namespace horalis {

Language uiLanguage();
void setUiLanguage(Language language);

// T(table, row) in the current interface language.
inline QString Tr(int table, int row) { return T(table, row, uiLanguage()); }
// One of the editor's own texts in the current interface language.
inline QString Tr(const OwnText &text) { return Tr(text, uiLanguage()); }

} // namespace horalis
