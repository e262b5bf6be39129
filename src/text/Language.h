#pragma once
// The interface language and its eighteen text tables.

#include <QString>
#include <QtGlobal>

namespace horalis {

// 1 French, 2 English, 3 Spanish, 4 German; there is no 0.
using Language = quint8;
inline constexpr Language kFrench = 1;
inline constexpr Language kEnglish = 2;
inline constexpr Language kSpanish = 3;
inline constexpr Language kGerman = 4;

// Row `row` of table `table` (1..18) in `language`. Table 16 is the same in
// every language. Out-of-range tables or rows give an empty string.
QString T(int table, int row, Language language);
// Number of rows of a table (0 for an unknown table).
int TableRows(int table);

// The language that matches a Windows user language identifier
// (primary language in the low 10 bits, sub-language above).
Language DefaultLanguage(quint16 languageId);

// The Windows language identifier for a locale, so that Linux users get the
// language Windows would give them (0 when the locale has no identifier here).
quint16 LanguageIdForLocale(const QString &localeName); // e.g. "de_DE", "fr_CH", "es_419"
// The current user's identifier: GetUserDefaultLangID on Windows, the
// system locale elsewhere.
quint16 UserDefaultLangID();

// Makes UserDefaultLangID return `id` for the lifetime of the object, so that
// a first start can be tried in any language (tests).
class ScopedUserLangID {
public:
    explicit ScopedUserLangID(quint16 id);
    ~ScopedUserLangID();
    ScopedUserLangID(const ScopedUserLangID &) = delete;
    ScopedUserLangID &operator=(const ScopedUserLangID &) = delete;

private:
    int m_previous;
};

// The settings file's names: "French", "English", "Spanish", "German".
QString LanguageName(Language language);
Language LanguageFromName(const QString &name); // anything unknown is English

} // namespace horalis
