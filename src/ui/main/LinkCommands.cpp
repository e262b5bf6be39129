/*
 * Two helpers for the player link. ChooseComPort fills the port dialog from the system's listing,
 * the paths typed earlier and the current port, runs it, and remembers a newly chosen path in
 * `typed`. CommandsPaused disables a window's enabled actions while it lives and re-enables just
 * those when destroyed.
 */
#include "ui/main/LinkCommands.h"

#include "ui/Prompts.h"
#include "ui/dialogs/ComPortDialog.h"

#include "link/SerialLine.h"

#include <QAction>
#include <QDialog>
#include <QWidget>

namespace horalis {

QString ChooseComPort(Prompts &prompts, ComPortDialog &dialog, const QString &current, QStringList &typed)
{
    // The listing only: opening each device to test it would be slow and
    // would disturb a device that belongs to another program.
    QStringList ports = LocalPortCandidates();
    const QString now = current.trimmed();
    // "NONE" and blank mean no port, so neither is added to the list.
    const bool chosen = !now.isEmpty() && now != QLatin1String("NONE");
    // Own paths come after the system's, skipping any already listed.
    const QStringList own = chosen ? typed + QStringList{now} : typed;
    for (const QString &path : own)
        if (!ports.contains(path))
            ports << path;
    dialog.setPorts(ports);
    dialog.setCurrentPort(current);
    if (prompts.execDialog(&dialog) != QDialog::Accepted)
        return {};
    const QString port = dialog.selectedPort();
    // Only a non-empty path not seen before joins `typed`, so repeated choices add no duplicates.
    if (!port.isEmpty() && !typed.contains(port))
        typed << port;
    return port;
}

CommandsPaused::CommandsPaused(QWidget *window)
{
    // The search is recursive, so actions held by menus and toolbars are paused too.
    const QList<QAction *> actions = window->findChildren<QAction *>();
    for (QAction *action : actions) {
        if (action->isEnabled()) {
            action->setEnabled(false);
            // Only actions enabled now are recorded, so one disabled beforehand stays disabled
            // afterwards.
            m_paused.append(action);
        }
    }
}

CommandsPaused::~CommandsPaused()
{
    // A QPointer turns null if its action was deleted meanwhile, and such entries are skipped.
    for (const QPointer<QAction> &action : std::as_const(m_paused)) {
        if (action)
            action->setEnabled(true);
    }
}

} // namespace horalis
