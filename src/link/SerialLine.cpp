#include "link/SerialLine.h"

namespace horalis {

// Each system's own local line, from the one platform file the build takes.
std::unique_ptr<SerialLine> CreateLocalSerialLine();

std::unique_ptr<SerialLine> CreateSerialLine(const QString &portName)
{
    Q_UNUSED(portName);
    return CreateLocalSerialLine();
}

} // namespace horalis
