#include "link/SerialLine.h"

#include "link/NetworkPort.h"
#include "link/NetworkTexts.h"
#ifndef HORALIS_NO_NETWORK_PORTS
#include "link/NetworkSerialLine.h"
#endif

namespace horalis {

// Each system's own local line, from the one platform file the build takes.
std::unique_ptr<SerialLine> CreateLocalSerialLine();

namespace {

#ifdef HORALIS_NO_NETWORK_PORTS
// A network port named to a build without them: refused with a message
// that says so rather than passed to the system as a device name.
class NoNetworkLine final : public SerialLine {
public:
    LinkResult open(const QString &portName) override
    {
        m_name = portName;
        return LinkResult::OpenError;
    }
    QString failureMessage(Language language) const override
    {
        return Tr(network_text::kNotInThisBuild, language).arg(m_name);
    }
    bool isOpen() const override { return false; }
    bool close() override { return false; }
    bool purge() override { return false; }
    Wait waitForByte(int) override { return Wait::Failed; }
    bool takeByte(quint8 &) override { return false; }
    bool write(const char *, qsizetype, int) override { return false; }
    bool failed() const override { return true; }

private:
    QString m_name;
};
#endif

} // namespace

std::unique_ptr<SerialLine> CreateSerialLine(const QString &portName)
{
    if (IsNetworkPortName(portName)) {
#ifdef HORALIS_NO_NETWORK_PORTS
        return std::make_unique<NoNetworkLine>();
#else
        return std::make_unique<NetworkSerialLine>();
#endif
    }
    return CreateLocalSerialLine();
}

} // namespace horalis
