#pragma once
// View: the week at a glance, in a window of its own made the first time it
// is opened. Owns the View menu and its item.

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

namespace horalis {

class CommandContext;
class WeekWindow;

class ViewCommands : public QObject {
    Q_OBJECT
public:
    ViewCommands(CommandContext *context, QMenuBar *menuBar);

    QMenu *menu() const { return m_menu; }
    // Null until the week is first shown.
    WeekWindow *weekWindow() const { return m_weekWindow; }
    void retranslate();

public slots:
    void showWeekAtAGlance();

private:
    CommandContext *m_context;
    QMenu *m_menu;
    QAction *m_weekAtAGlance;
    WeekWindow *m_weekWindow = nullptr;
};

} // namespace horalis
