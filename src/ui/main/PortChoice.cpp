#include "ui/main/PortChoice.h"

#include "link/NetworkPort.h"
#include "ui/Prompts.h"
#include "ui/dialogs/ComPortDialog.h"

#include "link/SerialLine.h"

#include <QDialog>

namespace horalis {

QString ChooseComPort(Prompts &prompts, ComPortDialog &dialog, const QString &current, QStringList &typed)
{
    // The listing only: opening each device to test it would be slow and
    // would disturb a device that belongs to another program.
    QStringList ports = LocalPortCandidates();
    const QString now = current.trimmed();
    const bool chosen = !now.isEmpty() && now != QLatin1String("NONE");
    const QStringList own = chosen ? typed + QStringList{now} : typed;
    // The ports seen, then the paths typed, then the network ports used before.
    QStringList network;
    for (const QString &path : own)
        if (!ports.contains(path) && !network.contains(path))
            (IsNetworkPortName(path) ? network : ports) << path;
    ports << network;
    dialog.setPorts(ports);
    dialog.setCurrentPort(current);
    if (prompts.execDialog(&dialog) != QDialog::Accepted)
        return {};
    const QString port = dialog.selectedPort();
    if (!port.isEmpty() && !typed.contains(port))
        typed << port;
    return port;
}

} // namespace horalis
