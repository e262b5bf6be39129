/*
 * Recognises and splits network port URLs of the two schemes, comparing the scheme without regard
 * to case. ParseNetworkPort strips the scheme and then takes either a bracketed IPv6 address or a
 * host made only of letters, digits, hyphens, dots and underscores. A decimal port of 1 to 65535
 * follows, and any other text gives nullopt. hostAndPort writes a parsed address back, bracketing
 * any host that holds a colon.
 */
#include "link/NetworkPort.h"

#include <QHostAddress>

namespace horalis {

namespace {
constexpr QLatin1StringView kRfc2217Scheme("rfc2217://");
constexpr QLatin1StringView kRawScheme("socket://");

bool isHostNameChar(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.'
           || c == u'_';
}
} // namespace

QString NetworkPort::hostAndPort() const
{
    // Only IPv6 hosts contain colons, so they regain their brackets: host fe80::1 with port 2217
    // gives "[fe80::1]:2217".
    const QString shownHost = host.contains(u':') ? QStringLiteral("[%1]").arg(host) : host;
    return QStringLiteral("%1:%2").arg(shownHost).arg(port);
}

bool IsNetworkPortName(const QString &name)
{
    return name.startsWith(kRfc2217Scheme, Qt::CaseInsensitive) || name.startsWith(kRawScheme, Qt::CaseInsensitive);
}

std::optional<NetworkPort> ParseNetworkPort(const QString &name)
{
    NetworkPort result;
    QStringView rest;
    if (name.startsWith(kRfc2217Scheme, Qt::CaseInsensitive)) {
        result.kind = NetworkPort::Kind::Rfc2217;
        rest = QStringView(name).mid(kRfc2217Scheme.size());
    } else if (name.startsWith(kRawScheme, Qt::CaseInsensitive)) {
        result.kind = NetworkPort::Kind::Raw;
        rest = QStringView(name).mid(kRawScheme.size());
    } else {
        return std::nullopt;
    }

    QStringView portText;
    if (rest.startsWith(u'[')) {
        const qsizetype close = rest.indexOf(u']');
        // The closing bracket must be followed directly by a colon, so "[::1]" alone or "[::1]x"
        // is refused.
        if (close < 0 || rest.mid(close + 1, 1) != u":")
            return std::nullopt;
        result.host = rest.mid(1, close - 1).toString();
        QHostAddress address;
        // The bracketed text must parse as an IPv6 address, so an IPv4 address in brackets is
        // refused.
        if (!address.setAddress(result.host) || address.protocol() != QAbstractSocket::IPv6Protocol)
            return std::nullopt;
        portText = rest.mid(close + 2);
    } else {
        const qsizetype colon = rest.lastIndexOf(u':');
        // The last colon splits host from port; a colon at position 0 means an empty host, and no
        // colon means no port.
        if (colon <= 0)
            return std::nullopt;
        result.host = rest.first(colon).toString();
        // A bare IPv6 address is ambiguous about where the port starts.
        if (result.host.contains(u':') || !std::all_of(result.host.cbegin(), result.host.cend(), isHostNameChar))
            return std::nullopt;
        portText = rest.mid(colon + 1);
    }
    // At most five digits keeps toInt well inside int before the range check; signs, spaces, paths
    // and trailing text all fail the digit test.
    if (portText.isEmpty() || portText.size() > 5
        || !std::all_of(portText.begin(), portText.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const int number = portText.toInt();
    if (number < 1 || number > 65535)
        return std::nullopt;
    result.port = quint16(number);
    return result;
}

} // namespace horalis
