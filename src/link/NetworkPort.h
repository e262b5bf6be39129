#pragma once
// A serial port served over the network, named by URL wherever a port name
// is taken: rfc2217://HOST:PORT (Telnet with the COM-PORT-OPTION, which also
// sets the line) or socket://HOST:PORT (raw bytes; the line is the server's).

#include <QString>
#include <optional>

namespace horalis {

struct NetworkPort {
    enum class Kind { Rfc2217, Raw };
    Kind kind = Kind::Rfc2217;
    // A host name, an IPv4 address, or an IPv6 address without its brackets.
    QString host;
    quint16 port = 0;

    // "10.0.0.7:2217", "[fe80::1]:2217": how the user would write it back.
    QString hostAndPort() const;
    bool operator==(const NetworkPort &) const = default;
};

// True when `name` starts like a network port (its scheme, in any case): such
// a name is never looked for as a local device, even when it is malformed.
bool IsNetworkPortName(const QString &name);

// The parts of a well-formed network port URL; nullopt for anything else (a
// local port, a missing or out-of-range port number, an IPv6 address without
// brackets, a path or anything after the port).
std::optional<NetworkPort> ParseNetworkPort(const QString &name);

} // namespace horalis
