#include "link/SerialLine.h"

#include "link/NetworkPort.h"
#include "link/NetworkSerialLine.h"

namespace horalis {

// Each system's own local line, from the one platform file the build takes.
std::unique_ptr<SerialLine> CreateLocalSerialLine();

std::unique_ptr<SerialLine> CreateSerialLine(const QString &portName)
{
    if (IsNetworkPortName(portName))
        return std::make_unique<NetworkSerialLine>();
    return CreateLocalSerialLine();
}

} // namespace horalis
