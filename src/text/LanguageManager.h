#pragma once
// The interface language of the running program, held in one place. Whatever
// words itself in that language (the window's captions, the undo steps'
// names, the session's messages) reads it here and follows languageChanged.

#include "text/Language.h"

#include <QObject>

namespace horalis {

class LanguageManager : public QObject {
    Q_OBJECT
public:
    explicit LanguageManager(QObject *parent = nullptr);

    // The program's own: the editor and its windows share it.
    static LanguageManager &application();

    Language language() const { return m_language; }
    // Anything but the four languages is refused and keeps the current one.
    void setLanguage(Language language);

signals:
    void languageChanged(Language language);

private:
    Language m_language = kEnglish;
};

} // namespace horalis
