#pragma once
// The editor's side of the player link: the port chooser, and the pause of
// every other command while a transfer runs.

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAction;
class QWidget;

namespace horalis {

class ComPortDialog;
class Prompts;

// Offers the serial devices the system reports, the paths typed before in
// this run (`typed`, which a newly typed path joins) and `current`, which is
// listed and selected. The chosen port, or an empty text when the user cancelled.
QString ChooseComPort(Prompts &prompts, ComPortDialog &dialog, const QString &current, QStringList &typed);

// While it lives, every action of `window` that was enabled is disabled, so a
// shortcut or a timer that fires while a transfer runs cannot start a second
// command; the actions come back as they were.
class CommandsPaused {
public:
    explicit CommandsPaused(QWidget *window);
    ~CommandsPaused();
    CommandsPaused(const CommandsPaused &) = delete;
    CommandsPaused &operator=(const CommandsPaused &) = delete;

private:
    QList<QPointer<QAction>> m_paused;
};

} // namespace horalis
