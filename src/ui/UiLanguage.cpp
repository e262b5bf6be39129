#include "ui/UiLanguage.h"

#include "text/LanguageManager.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace horalis {
namespace {

// Owned by the application, so gone with it; a test's next application gets a new one.
QPointer<QTranslator> g_qtTranslator;
bool g_qtTranslatorInstalled = false;
Language g_qtLanguage = kEnglish; // what the installed translator holds

QString qtLanguageCode(Language language)
{
    switch (language) {
    case kFrench: return QStringLiteral("fr");
    case kSpanish: return QStringLiteral("es");
    case kGerman: return QStringLiteral("de");
    default: return QStringLiteral("en");
    }
}

// Qt's own texts (the file dialogs, the print dialog, the standard buttons of
// its boxes) in the interface language, from Qt's translations.
void installQtTranslation(Language language)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    if (!g_qtTranslator) {
        g_qtTranslator = new QTranslator(app);
        g_qtTranslatorInstalled = false;
    }
    if (g_qtTranslatorInstalled && g_qtLanguage == language)
        return;
    if (g_qtTranslatorInstalled)
        QCoreApplication::removeTranslator(g_qtTranslator);
    g_qtTranslatorInstalled = false;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!g_qtTranslator->load(QStringLiteral("qtbase_") + qtLanguageCode(language), folder)) {
        // Qt's dialogs then stay in English; the editor's own texts do not depend on it.
        qWarning("Qt's translations for '%s' are not in %s", qPrintable(qtLanguageCode(language)), qPrintable(folder));
        return;
    }
    g_qtTranslatorInstalled = QCoreApplication::installTranslator(g_qtTranslator);
    g_qtLanguage = language;
}

} // namespace

Language uiLanguage() { return LanguageManager::application().language(); }

void setUiLanguage(Language language)
{
    LanguageManager &manager = LanguageManager::application();
    const Language chosen = language >= kFrench && language <= kGerman ? language : manager.language();
    // Qt's texts first, so that what re-captions itself on the change finds them.
    installQtTranslation(chosen);
    manager.setLanguage(chosen);
}

} // namespace horalis
