#include "text/Language.h"

#include <QLocale>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace horalis {

quint16 UserDefaultLangID()
{
#ifdef Q_OS_WIN
    return GetUserDefaultLangID();
#else
    // Under the C or POSIX locale the name is "C", which has no identifier
    // and so gives English.
    return LanguageIdForLocale(QLocale::system().name());
#endif
}

} // namespace horalis
