#pragma once
// Help: the about box (made the first time it is shown), the home page and a
// mail to support. Owns the Help menu and its Web submenu.

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

namespace horalis {

class AboutBox;
class CommandContext;

class HelpCommands : public QObject {
    Q_OBJECT
public:
    HelpCommands(CommandContext *context, QMenuBar *menuBar);

    QMenu *menu() const { return m_menu; }
    void retranslate();

public slots:
    void showAbout();
    void openHomePage();
    void mailSupport();

private:
    CommandContext *m_context;
    QMenu *m_menu;
    QMenu *m_webMenu;
    QAction *m_about, *m_homePage, *m_mailSupport;
    AboutBox *m_aboutBox = nullptr;
};

} // namespace horalis
