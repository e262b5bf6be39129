#include "text/LanguageManager.h"

namespace horalis {

LanguageManager::LanguageManager(QObject *parent) : QObject(parent) {}

LanguageManager &LanguageManager::application()
{
    // Outlives every application object a test creates, as the language did
    // when it was a plain global.
    static LanguageManager manager;
    return manager;
}

void LanguageManager::setLanguage(Language language)
{
    if (language < kFrench || language > kGerman || language == m_language)
        return;
    m_language = language;
    emit languageChanged(m_language);
}

} // namespace horalis
