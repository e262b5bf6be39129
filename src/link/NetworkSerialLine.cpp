/*
 * Carries the player's serial line over TCP, either as raw bytes or through Telnet with the RFC
 * 2217 com-port option handled by libtelnet. open connects and, for Telnet, negotiates the option,
 * sets the line, checks the values the server reports back and purges. All waiting is synchronous:
 * pump reads the socket and feeds libtelnet, whose events arrive in handle. Received data builds
 * up in m_in and is consumed from m_inPos by waitForByte and takeByte, while server replies are
 * counted per command in m_replies. The first failure is kept in m_failure and worded by
 * failureMessage.
 */
#include "link/NetworkSerialLine.h"

#include "link/NetworkTexts.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

#include <libtelnet.h>

namespace horalis {

namespace {

// RFC 2217: the option, and the client's commands (the server answers each
// with the same command plus 100).
constexpr unsigned char kComPortOption = 44;
constexpr quint8 kSetBaudRate = 1;
constexpr quint8 kSetDataSize = 2;
constexpr quint8 kSetParity = 3;
constexpr quint8 kSetStopSize = 4;
constexpr quint8 kSetControl = 5;
constexpr quint8 kPurgeData = 12;
constexpr quint8 kServerOffset = 100;

constexpr quint8 kParityNone = 1;
constexpr quint8 kStopOne = 1;
constexpr quint8 kControlNoFlow = 1;
constexpr quint8 kControlDtrOff = 9;
constexpr quint8 kControlRtsOff = 12;
constexpr quint8 kPurgeBoth = 3;

// Binary both ways, so that no byte of a block is taken for a line end.
const telnet_telopt_t kTelnetOptions[] = {
    {TELNET_TELOPT_BINARY, TELNET_WILL, TELNET_DO},
    {TELNET_TELOPT_SGA, TELNET_WILL, TELNET_DO},
    {kComPortOption, TELNET_WILL, TELNET_DONT},
    {-1, 0, 0},
};

// Network byte order, as the com-port option takes a baud rate: 9600 gives the bytes 00 00 25 80.
QByteArray bigEndian32(quint32 value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

} // namespace

NetworkSerialLine::NetworkSerialLine() = default;

// Closes cleanly while still open, then frees whatever remains; dropConnection checks each part,
// so nothing is freed twice.
NetworkSerialLine::~NetworkSerialLine()
{
    if (isOpen())
        close();
    dropConnection();
}

// Keeps only the first failure, so a later Lost does not hide an earlier cause such as LineNotSet.
void NetworkSerialLine::fail(Failure failure)
{
    if (m_failure == Failure::None)
        m_failure = failure;
}

void NetworkSerialLine::dropConnection()
{
    // abort drops the connection without sending pending bytes.
    if (m_socket) {
        m_socket->abort();
        m_socket.reset();
    }
    if (m_telnet) {
        telnet_free(m_telnet);
        m_telnet = nullptr;
    }
}

LinkResult NetworkSerialLine::open(const QString &portName)
{
    // A second open while connected is refused, and the existing connection is left alone.
    if (m_socket)
        return LinkResult::OpenError;
    // Every per-connection field is reset, so input, replies and confirmed values from an earlier
    // session cannot satisfy this one's checks.
    m_failure = Failure::None;
    m_name = portName;
    m_in.clear();
    m_inPos = 0;
    m_comPort = Offer::Pending;
    m_confirmedBaud = 0;
    m_telnetError = false;
    std::fill(std::begin(m_replies), std::end(m_replies), 0);

    const std::optional<NetworkPort> address = ParseNetworkPort(portName);
    if (!address) {
        fail(Failure::BadAddress);
        return LinkResult::OpenError;
    }
    m_address = *address;

    m_socket = std::make_unique<QTcpSocket>();
    m_socket->connectToHost(m_address.host, m_address.port);
    // The socket error chooses the failure reported; the connection is then dropped, so isOpen
    // stays false.
    if (!m_socket->waitForConnected(kNetworkConnectTimeoutMs)) {
        switch (m_socket->error()) {
        case QAbstractSocket::ConnectionRefusedError:
            fail(Failure::Refused);
            break;
        case QAbstractSocket::HostNotFoundError:
            fail(Failure::HostNotFound);
            break;
        case QAbstractSocket::SocketTimeoutError:
            fail(Failure::NoAnswer);
            break;
        default:
            fail(Failure::Network);
            break;
        }
        dropConnection();
        return LinkResult::OpenError;
    }
    // Each byte of the protocol goes out at once: it is a turnaround.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);

    // Raw connections are finished here: no Telnet state exists, so pump appends received bytes
    // straight to m_in.
    if (m_address.kind == NetworkPort::Kind::Raw)
        return LinkResult::Ok;

    // The option table lets both sides use BINARY and SGA and lets this side offer the com-port
    // option. The explicit negotiations start the exchange instead of waiting for the server.
    m_telnet = telnet_init(kTelnetOptions, &NetworkSerialLine::onEvent, 0, this);
    telnet_negotiate(m_telnet, TELNET_WILL, kComPortOption);
    telnet_negotiate(m_telnet, TELNET_WILL, TELNET_TELOPT_BINARY);
    telnet_negotiate(m_telnet, TELNET_DO, TELNET_TELOPT_BINARY);
    QDeadlineTimer deadline(kNetworkConnectTimeoutMs);
    // Pumps until the server answers DO or DONT for the com-port option, a failure is recorded, or
    // the connect timeout runs out.
    while (m_comPort == Offer::Pending && m_failure == Failure::None && !deadline.hasExpired())
        pump(int(deadline.remainingTime()));
    if (m_comPort != Offer::Accepted) {
        // A failure already recorded wins; otherwise a DONT means the server lacks the option, and
        // silence means no answer. Only the missing option maps to ParamsError, the result used
        // when the port is not a serial line.
        fail(m_failure == Failure::None ? (m_comPort == Offer::Refused ? Failure::NoComPortOption : Failure::NoAnswer)
                                        : m_failure);
        dropConnection();
        return m_failure == Failure::NoComPortOption ? LinkResult::ParamsError : LinkResult::OpenError;
    }

    // All settings are queued before any reply is awaited. The three control commands switch off
    // flow control, DTR and RTS, and their replies are not checked.
    sendComPort(kSetBaudRate, bigEndian32(quint32(kLineBaudRate)));
    sendComPort(kSetDataSize, QByteArray(1, char(8)));
    sendComPort(kSetParity, QByteArray(1, char(kParityNone)));
    sendComPort(kSetStopSize, QByteArray(1, char(kStopOne)));
    sendComPort(kSetControl, QByteArray(1, char(kControlNoFlow)));
    sendComPort(kSetControl, QByteArray(1, char(kControlDtrOff)));
    sendComPort(kSetControl, QByteArray(1, char(kControlRtsOff)));
    // The server answers every setting with the value it now has: the line is
    // only taken when those are the player's.
    for (quint8 command : {kSetBaudRate, kSetDataSize, kSetParity, kSetStopSize}) {
        // awaitReply flushes first, so the queued settings leave before the first wait.
        if (!awaitReply(command, kNetworkConnectTimeoutMs)) {
            fail(Failure::LineNotSet);
            dropConnection();
            return LinkResult::SettingError;
        }
    }
    // Replies alone are not enough: the reported values must match 8 data bits, no parity, one
    // stop bit and the baud rate that handle decoded.
    if (m_confirmedBaud != quint32(kLineBaudRate) || m_confirmedValue[kSetDataSize] != QByteArray(1, char(8))
        || m_confirmedValue[kSetParity] != QByteArray(1, char(kParityNone))
        || m_confirmedValue[kSetStopSize] != QByteArray(1, char(kStopOne))) {
        fail(Failure::LineNotSet);
        dropConnection();
        return LinkResult::SettingError;
    }
    // Bytes left over in the server's buffers are cleared before the line is used.
    if (!purge()) {
        dropConnection();
        return LinkResult::PurgeError;
    }
    return LinkResult::Ok;
}

void NetworkSerialLine::onEvent(telnet_t *, telnet_event_t *event, void *self)
{
    // The user data is the line passed to telnet_init.
    static_cast<NetworkSerialLine *>(self)->handle(*event);
}

void NetworkSerialLine::handle(const telnet_event_t &event)
{
    switch (event.type) {
    case TELNET_EV_DATA:
        // Payload with the Telnet escapes already removed; this is what waitForByte and takeByte
        // read.
        m_in.append(event.data.buffer, qsizetype(event.data.size));
        break;
    case TELNET_EV_SEND:
        // libtelnet hands its encoded output here; a short write sets the Telnet error that pump
        // and flush turn into Lost.
        if (m_socket && m_socket->write(event.data.buffer, qint64(event.data.size)) != qint64(event.data.size))
            m_telnetError = true;
        break;
    case TELNET_EV_DO:
        if (event.neg.telopt == kComPortOption)
            m_comPort = Offer::Accepted;
        break;
    case TELNET_EV_DONT:
        if (event.neg.telopt == kComPortOption)
            m_comPort = Offer::Refused;
        break;
    case TELNET_EV_SUBNEGOTIATION: {
        // Only com-port subnegotiations that carry at least a command byte are used.
        if (event.sub.telopt != kComPortOption || event.sub.size < 1)
            break;
        const quint8 reply = quint8(event.sub.buffer[0]);
        // Server replies are the command plus 100, so 101 confirms the baud rate. Replies at or
        // below 100, or whose command falls outside m_replies, are dropped, which keeps the index
        // in range.
        if (reply <= kServerOffset || reply - kServerOffset >= int(std::size(m_replies)))
            break;
        const quint8 command = reply - kServerOffset;
        const QByteArray value(event.sub.buffer + 1, qsizetype(event.sub.size - 1));
        // The count lets awaitReply see that the reply arrived; the value is kept for open's
        // comparison.
        ++m_replies[command];
        m_confirmedValue[command] = value;
        if (command == kSetBaudRate && value.size() == 4)
            m_confirmedBaud = quint32(quint8(value[0])) << 24 | quint32(quint8(value[1])) << 16
                              | quint32(quint8(value[2])) << 8 | quint32(quint8(value[3]));
        // What came before the server's purge is gone from the line too.
        if (command == kPurgeData) {
            m_in.clear();
            m_inPos = 0;
        }
        break;
    }
    case TELNET_EV_ERROR:
        m_telnetError = true;
        break;
    default:
        break;
    }
}

void NetworkSerialLine::sendComPort(quint8 command, const QByteArray &value)
{
    // Clearing the count before sending means an older reply to the same command cannot satisfy
    // awaitReply.
    m_replies[command] = 0;
    QByteArray body;
    body.append(char(command));
    body.append(value);
    // libtelnet frames and escapes the body, then passes the bytes to handle as a send event.
    telnet_subnegotiation(m_telnet, kComPortOption, body.constData(), size_t(body.size()));
}

bool NetworkSerialLine::awaitReply(quint8 command, int timeoutMs)
{
    // The deadline starts before the flush, so time spent sending counts against the same
    // timeoutMs.
    QDeadlineTimer deadline(timeoutMs);
    if (!flush(timeoutMs))
        return false;
    while (m_replies[command] == 0) {
        if (failed() || deadline.hasExpired())
            return false;
        pump(int(deadline.remainingTime()));
    }
    return true;
}

bool NetworkSerialLine::pump(int timeoutMs)
{
    if (!m_socket)
        return false;
    // Reads only when nothing is buffered. A wait that merely times out on a connected socket is
    // not a failure; any other error, or a dropped socket, is Lost.
    if (m_socket->bytesAvailable() == 0 && !m_socket->waitForReadyRead(std::max(timeoutMs, 0))) {
        if (m_socket->error() != QAbstractSocket::SocketTimeoutError
            || m_socket->state() != QAbstractSocket::ConnectedState) {
            fail(Failure::Lost);
            return false;
        }
        return true;
    }
    const QByteArray received = m_socket->readAll();
    // With Telnet, the bytes go through libtelnet, which calls handle; raw bytes are appended
    // unchanged.
    if (m_telnet)
        telnet_recv(m_telnet, received.constData(), size_t(received.size()));
    else
        m_in.append(received);
    // Catches a write error from an answer libtelnet sent while decoding.
    if (m_telnetError) {
        fail(Failure::Lost);
        return false;
    }
    return true;
}

bool NetworkSerialLine::flush(int timeoutMs)
{
    if (!m_socket)
        return false;
    QDeadlineTimer deadline(timeoutMs);
    // A timeout while still connected returns false without recording a failure.
    while (m_socket->bytesToWrite() > 0) {
        if (deadline.hasExpired() || !m_socket->waitForBytesWritten(int(deadline.remainingTime()))) {
            if (m_socket->state() != QAbstractSocket::ConnectedState)
                fail(Failure::Lost);
            return false;
        }
    }
    // Even with nothing left to write, a dropped connection or a Telnet error counts as Lost.
    if (m_socket->state() != QAbstractSocket::ConnectedState || m_telnetError) {
        fail(Failure::Lost);
        return false;
    }
    return true;
}

bool NetworkSerialLine::isOpen() const
{
    return m_socket != nullptr;
}

bool NetworkSerialLine::close()
{
    if (!m_socket)
        return false;
    // The result is true only when nothing had failed and the pending bytes went out before
    // disconnecting.
    const bool clean = !failed() && flush(kNetworkConnectTimeoutMs);
    m_socket->disconnectFromHost();
    // The disconnect may already be complete; otherwise the server gets up to a second to close.
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->waitForDisconnected(1000);
    dropConnection();
    return clean;
}

bool NetworkSerialLine::purge()
{
    if (!m_socket || failed())
        return false;
    if (m_telnet) {
        // The server clears both directions, and its reply clears m_in in handle.
        sendComPort(kPurgeData, QByteArray(1, char(kPurgeBoth)));
        if (!awaitReply(kPurgeData, kNetworkConnectTimeoutMs))
            return false;
    } else {
        // The server's buffers are out of reach: what has arrived is dropped.
        m_socket->readAll();
        m_in.clear();
        m_inPos = 0;
    }
    return true;
}

SerialLine::Wait NetworkSerialLine::waitForByte(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // Buffered bytes are served before failure is checked, so data received before a drop can
        // still be read.
        if (m_inPos < m_in.size())
            return Wait::Ready;
        if (failed())
            return Wait::Failed;
        if (deadline.hasExpired())
            return Wait::TimedOut;
        // pump's result is not needed: any failure it records is seen on the next pass.
        pump(int(deadline.remainingTime()));
    }
}

bool NetworkSerialLine::takeByte(quint8 &byte)
{
    if (m_inPos >= m_in.size()) {
        // Whatever arrived meanwhile, without waiting.
        if (!m_socket || m_socket->bytesAvailable() == 0 || !pump(0) || m_inPos >= m_in.size())
            return false;
    }
    byte = quint8(m_in[m_inPos++]);
    // Once everything is consumed, the buffer is reset, so m_in does not grow across a long
    // exchange.
    if (m_inPos == m_in.size()) {
        m_in.clear();
        m_inPos = 0;
    }
    return true;
}

bool NetworkSerialLine::write(const char *data, qsizetype size, int timeoutMs)
{
    if (!m_socket || failed())
        return false;
    if (m_telnet) {
        // telnet_send escapes any 0xFF byte and writes through handle; a failed write there shows
        // up in flush as m_telnetError.
        telnet_send(m_telnet, data, size_t(size));
    } else if (m_socket->write(data, size) != size) {
        fail(Failure::Lost);
        return false;
    }
    return flush(timeoutMs);
}

bool NetworkSerialLine::failed() const
{
    if (m_failure != Failure::None)
        return true;
    // Even without a recorded failure, a missing or disconnected socket counts as failed.
    return !m_socket || m_socket->state() != QAbstractSocket::ConnectedState;
}

QString NetworkSerialLine::failureDetail() const
{
    // Always the English wording.
    return failureMessage(kEnglish);
}

QString NetworkSerialLine::failureMessage(Language language) const
{
    using namespace network_text;
    const QString where = m_address.hostAndPort();
    auto unreachable = [&](const OwnText &reason) { return Tr(kCannotReach, language).arg(where, Tr(reason, language)); };
    switch (m_failure) {
    case Failure::None:
        return {};
    case Failure::BadAddress:
        // The name is quoted as given, because m_address was not set from it.
        return Tr(kBadAddress, language).arg(m_name);
    case Failure::Refused:
        return unreachable(kRefused);
    case Failure::NoAnswer:
        return unreachable(kNoAnswer);
    case Failure::HostNotFound:
        return unreachable(kHostNotFound);
    case Failure::Network:
        return unreachable(kNetworkFailure);
    case Failure::NoComPortOption:
        return unreachable(kNoComPortOption);
    case Failure::LineNotSet:
        return unreachable(kLineNotSet);
    case Failure::Lost:
        return Tr(kConnectionLost, language).arg(where);
    }
    // Reached only by a value outside the enumeration.
    return {};
}

} // namespace horalis
