#pragma once
// The choice of the player's port: the serial devices the system lists, and
// the paths typed before in this run.

#include <QString>
#include <QStringList>

namespace horalis {

class ComPortDialog;
class Prompts;

// Offers the serial devices the system reports, the paths typed before in
// this run (`typed`, which a newly typed path joins) and `current`, which is
// listed and selected. The chosen port, or an empty text when the user cancelled.
QString ChooseComPort(Prompts &prompts, ComPortDialog &dialog, const QString &current, QStringList &typed);

} // namespace horalis
