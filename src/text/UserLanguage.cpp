#include "text/Language.h"

#include <QLocale>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace horalis {
namespace {
// The identifier a test has fixed, or -1 to ask the system.
int g_fixedLangId = -1;
} // namespace

ScopedUserLangID::ScopedUserLangID(quint16 id) : m_previous(g_fixedLangId) { g_fixedLangId = id; }

ScopedUserLangID::~ScopedUserLangID() { g_fixedLangId = m_previous; }

quint16 UserDefaultLangID()
{
    if (g_fixedLangId >= 0)
        return quint16(g_fixedLangId);
#ifdef Q_OS_WIN
    return GetUserDefaultLangID();
#else
    // Under the C or POSIX locale the name is "C", which has no identifier
    // and so gives English.
    return LanguageIdForLocale(QLocale::system().name());
#endif
}

} // namespace horalis
