#pragma once
// Options: the player's port for this run, Verify after Transmit and the
// interface language. Owns the Options menu, its Language submenu and their
// items; the port dialog is made the first time it is needed.

#include "text/Language.h"

#include <QObject>
#include <QStringList>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace horalis {

class CommandContext;
class ComPortDialog;

class OptionsCommands : public QObject {
    Q_OBJECT
public:
    OptionsCommands(CommandContext *context, QMenuBar *menuBar);

    QMenu *menu() const { return m_menu; }
    // The port of the player for this run ("NONE" until the user picks one).
    QString portName() const { return m_portName; }
    // Options > Verify after Transmit (checked unless the settings say otherwise).
    bool verifyAfterTransmit() const;
    void setVerifyAfterTransmit(bool verify);
    // The check mark of the Language menu on the current language.
    void showLanguageChoice();
    void retranslate();

public slots:
    void choosePort();
    // The ports chosen or typed before, offered again in the port dialog.
    const QStringList &portsUsed() const { return m_typedPorts; }
    void setPortsUsed(const QStringList &ports) { m_typedPorts = ports; }
    void chooseFrench();
    void chooseEnglish();
    void chooseSpanish();
    void chooseGerman();

private:
    void setLanguage(Language language);

    CommandContext *m_context;
    QMenu *m_menu;
    QMenu *m_languageMenu;
    QAction *m_port, *m_verifyAfterTransmit;
    QAction *m_english, *m_french, *m_spanish, *m_german;
    QActionGroup *m_languageGroup;
    ComPortDialog *m_portDialog = nullptr;
    QString m_portName = QStringLiteral("NONE");
    QStringList m_typedPorts; // port paths chosen in this run, offered again
};

} // namespace horalis
