#pragma once
// Date fields written as the editor's own date field writes them: the user's
// order and separator with a four-digit year, and a calendar whose month and
// day names are in the interface language.

#include "text/Language.h"

#include <QString>

class QDateEdit;

namespace horalis {

// "dd/MM/yyyy", "MM/dd/yyyy" or "yyyy-MM-dd"..., from the user's short date.
QString DateFieldFormat();
// Gives `edit` that format, a calendar popup and the language's names.
void SetUpDateField(QDateEdit *edit, Language language);

} // namespace horalis
