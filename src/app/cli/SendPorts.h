#pragma once
// horalis send to one port or to several at the same time.

#include "model/ProgramList.h"

#include <QStringList>

namespace horalis::cli {

// Transmits `project` to every port at once, each port with a player link
// (and so a thread) of its own, and reads each one back unless
// `verify` is off. One progress line per port on a terminal; failures and
// mismatches on stderr, prefixed by the port when there are several; then a
// table of port, result and time on stdout. kError when any port failed or
// does not hold what was sent.
int SendToPorts(const QStringList &ports, const ProjectData &project, bool verify);

} // namespace horalis::cli
