#pragma once
// The editor's side of the player link: the hooks that let a transfer drive
// the progress dialog and show its messages, the port chooser, and the pause
// of every other command while a transfer runs.

#include "link/Transfers.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAction;
class QWidget;

namespace horalis {

class ComPortDialog;
class Prompts;
class TOKBottomDlg1;

// The 255-step display of `dialog`, and every message of the transfer as a
// warning box over it, in the current interface language.
TransferHooks ProgressHooks(TOKBottomDlg1 &dialog, Prompts &prompts);

// Offers the serial devices the system reports, the paths typed before in
// this run (`typed`, which a newly typed path joins) and `current`, which is
// listed and selected. The chosen port, or an empty text when the user cancelled.
QString ChooseComPort(Prompts &prompts, ComPortDialog &dialog, const QString &current, QStringList &typed);

// While it lives, every action of `window` that was enabled is disabled, so a
// shortcut or a timer that fires while the driver waits for the player cannot
// start a second command; the actions come back as they were.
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
