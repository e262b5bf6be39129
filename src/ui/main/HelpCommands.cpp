/*
 * Builds the Help menu: an About entry on F1, a separator, then a Web submenu with the home page
 * and the support mail, each action wired to one slot here. retranslate sets the captions of the
 * two menus and three actions from the catalogue, and may run again whenever the language changes.
 * The about box is made on the first showAbout and reused by every later one.
 */
#include "ui/main/HelpCommands.h"

#include "text/Catalogue.h"
#include "ui/Prompts.h"
#include "ui/UiLanguage.h"
#include "ui/dialogs/AboutBox.h"
#include "ui/main/CommandContext.h"

#include <QAction>
#include <QDesktopServices>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace horalis {

// The object hangs off the command context for its lifetime, while the menu is parented to the
// menu bar.
HelpCommands::HelpCommands(CommandContext *context, QMenuBar *menuBar)
    : QObject(context)
    , m_context(context)
    , m_menu(new QMenu(menuBar))
{
    m_about = NewCommandAction(this, "About1", nullptr, QKeySequence(Qt::Key_F1));
    m_homePage = NewCommandAction(this, "HomePage1");
    m_mailSupport = NewCommandAction(this, "SendEmailToSupport1");
    connect(m_about, &QAction::triggered, this, &HelpCommands::showAbout);
    connect(m_homePage, &QAction::triggered, this, &HelpCommands::openHomePage);
    connect(m_mailSupport, &QAction::triggered, this, &HelpCommands::mailSupport);

    m_menu->setObjectName(QStringLiteral("Help1"));
    m_menu->menuAction()->setObjectName(QStringLiteral("Help1"));
    m_menu->addAction(m_about);
    m_menu->addSeparator();
    m_webMenu = new QMenu(m_menu);
    m_webMenu->setObjectName(QStringLiteral("Web1"));
    m_webMenu->menuAction()->setObjectName(QStringLiteral("Web1"));
    m_webMenu->addActions({m_homePage, m_mailSupport});
    m_menu->addMenu(m_webMenu);
}

void HelpCommands::retranslate()
{
    using text::HelpMenu;
    // A menu's title is the text of its own action, so both menus are captioned through setText
    // like the plain actions.
    const std::pair<QAction *, HelpMenu> captions[] = {{m_menu->menuAction(), HelpMenu::Menu},
                                                       {m_about, HelpMenu::About},
                                                       {m_webMenu->menuAction(), HelpMenu::Web},
                                                       {m_homePage, HelpMenu::HomePage},
                                                       {m_mailSupport, HelpMenu::SupportMail}};
    for (const auto &[action, row] : captions)
        action->setText(Tr(row));
}

void HelpCommands::showAbout()
{
    // Made once, parented to the main window, and kept, so a later call shows the same box.
    if (!m_aboutBox)
        m_aboutBox = new AboutBox(m_context->window());
    m_context->prompts()->execDialog(m_aboutBox);
}

void HelpCommands::openHomePage() { QDesktopServices::openUrl(HomePageUrl()); }

void HelpCommands::mailSupport() { QDesktopServices::openUrl(SupportMailUrl()); }

} // namespace horalis
