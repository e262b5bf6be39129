#pragma once
// The interface language of the running editor, as LanguageManager holds it,
// and the lookups of captions in it. Setting it also switches Qt's own texts.

#include "text/Catalogue.h"
#include "text/Language.h"
#include "text/OwnTexts.h"

namespace horalis {

Language uiLanguage();
void setUiLanguage(Language language);

// A row of the original tables in the current interface language.
template <text::TableRow Row>
QString Tr(Row row)
{
    return T(row, uiLanguage());
}
// One of the editor's own texts in the current interface language.
inline QString Tr(const OwnText &text) { return Tr(text, uiLanguage()); }

} // namespace horalis
