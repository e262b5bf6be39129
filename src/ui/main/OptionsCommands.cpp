/*
 * Builds the Options menu: a serial port choice, a checkable verify-after-transmit option that
 * starts checked, and a Language submenu whose four entries sit in one exclusive group. The object
 * is a child of the command context and reaches the window, the prompts, the paused state and
 * focus through it. retranslate captions the menu and must be called on each language change. The
 * last chosen port name is kept here and passed back to the next port choice, together with the
 * typed ports.
 */
#include "ui/main/OptionsCommands.h"

#include "link/LinkTexts.h"
#include "text/Catalogue.h"
#include "ui/UiLanguage.h"
#include "ui/dialogs/ComPortDialog.h"
#include "ui/main/CommandContext.h"
#include "ui/main/PortChoice.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace horalis {

OptionsCommands::OptionsCommands(CommandContext *context, QMenuBar *menuBar)
    : QObject(context)
    , m_context(context)
    , m_menu(new QMenu(menuBar))
{
    m_port = NewCommandAction(this, "RS2321");
    connect(m_port, &QAction::triggered, this, &OptionsCommands::choosePort);
    m_verifyAfterTransmit = NewCommandAction(this, "VerifyAfterTransmit1");
    m_verifyAfterTransmit->setCheckable(true);
    m_verifyAfterTransmit->setChecked(true);

    m_english = NewCommandAction(this, "English1");
    m_french = NewCommandAction(this, "French1");
    m_spanish = NewCommandAction(this, "Espaol1");
    m_german = NewCommandAction(this, "Deutsch1");
    connect(m_english, &QAction::triggered, this, &OptionsCommands::chooseEnglish);
    connect(m_french, &QAction::triggered, this, &OptionsCommands::chooseFrench);
    connect(m_spanish, &QAction::triggered, this, &OptionsCommands::chooseSpanish);
    connect(m_german, &QAction::triggered, this, &OptionsCommands::chooseGerman);
    m_languageGroup = new QActionGroup(this);
    for (QAction *a : {m_english, m_french, m_spanish, m_german}) {
        a->setCheckable(true);
        m_languageGroup->addAction(a);
    }
    // Fixed captions: the same in every language.
    m_english->setText(QStringLiteral("&English"));
    m_french->setText(QStringLiteral("&Français"));
    m_spanish->setText(QStringLiteral("E&spañol"));
    m_german->setText(QStringLiteral("&Deutsch"));

    m_menu->setObjectName(QStringLiteral("Options1"));
    m_menu->menuAction()->setObjectName(QStringLiteral("Options1"));
    m_menu->addAction(m_port);
    m_menu->addAction(m_verifyAfterTransmit);
    m_menu->addSeparator();
    m_languageMenu = new QMenu(m_menu);
    m_languageMenu->setObjectName(QStringLiteral("Language1"));
    m_languageMenu->menuAction()->setObjectName(QStringLiteral("Language1"));
    m_languageMenu->addActions({m_english, m_french, m_spanish, m_german});
    m_menu->addMenu(m_languageMenu);
    // Called last so that the check mark starts on the language already in effect.
    showLanguageChoice();
}

bool OptionsCommands::verifyAfterTransmit() const { return m_verifyAfterTransmit->isChecked(); }

void OptionsCommands::setVerifyAfterTransmit(bool verify) { m_verifyAfterTransmit->setChecked(verify); }

void OptionsCommands::retranslate()
{
    m_menu->menuAction()->setText(Tr(text::OptionsMenu::Menu));
    m_port->setText(Tr(text::OptionsMenu::SerialPort));
    m_verifyAfterTransmit->setText(Tr(link_text::kVerifyAfterTransmit));
    m_languageMenu->menuAction()->setText(Tr(text::LanguageMenu::Menu));
    // Only these entries are recaptioned; the Spanish and German entries keep the captions set in
    // the constructor.
    m_english->setText(Tr(text::LanguageMenu::English));
    m_french->setText(Tr(text::LanguageMenu::French));
}

void OptionsCommands::showLanguageChoice()
{
    const Language current = uiLanguage();
    m_french->setChecked(current == kFrench);
    m_english->setChecked(current == kEnglish);
    m_spanish->setChecked(current == kSpanish);
    m_german->setChecked(current == kGerman);
}

void OptionsCommands::setLanguage(Language language)
{
    setUiLanguage(language);
    showLanguageChoice();
}

void OptionsCommands::chooseFrench() { setLanguage(kFrench); }

void OptionsCommands::chooseEnglish() { setLanguage(kEnglish); }

void OptionsCommands::chooseSpanish() { setLanguage(kSpanish); }

void OptionsCommands::chooseGerman() { setLanguage(kGerman); }

// Does nothing while commands are paused. The dialog is made on first use, parented to the window,
// and kept for later calls. An empty result leaves the stored port unchanged. Focus is released
// whether or not a port was chosen.
void OptionsCommands::choosePort()
{
    if (m_context->commandsPaused())
        return;
    if (!m_portDialog)
        m_portDialog = new ComPortDialog(m_context->window());
    const QString port = ChooseComPort(*m_context->prompts(), *m_portDialog, m_portName, m_typedPorts);
    if (!port.isEmpty())
        m_portName = port;
    m_context->releaseFocus();
}

} // namespace horalis
