#pragma once
// A serial port served over TCP by a device server or ser2net: rfc2217://
// speaks Telnet (libtelnet) with the COM-PORT-OPTION, which sets the line and
// purges it remotely; socket:// passes raw bytes on a line the server set.
//
// The line only ever connects; it never listens. Blocking waits on the socket
// are fine: the driver runs on a worker thread, and the socket is made on the
// thread that opens the line.

#include "link/NetworkPort.h"
#include "link/SerialLine.h"

#include <QByteArray>
#include <memory>

class QTcpSocket;
struct telnet_t;
union telnet_event_t;

namespace horalis {

// How long the server has to accept the connection, and then to answer each
// step of the Telnet negotiation.
inline constexpr int kNetworkConnectTimeoutMs = 5000;

class NetworkSerialLine final : public SerialLine {
public:
    NetworkSerialLine();
    ~NetworkSerialLine() override;

    LinkResult open(const QString &portName) override;
    QString failureDetail() const override;
    QString failureMessage(Language language) const override;
    bool isOpen() const override;
    bool close() override;
    bool purge() override;
    Wait waitForByte(int timeoutMs) override;
    bool takeByte(quint8 &byte) override;
    bool write(const char *data, qsizetype size, int timeoutMs) override;
    bool failed() const override;
    // Nothing between the server and the player holds bytes back for a timer.
    bool lowLatency() const override { return true; }

    // The baud rate the server reported having set (0 before or for socket://).
    quint32 confirmedBaudRate() const { return m_confirmedBaud; }

    enum class Failure { None, BadAddress, Refused, NoAnswer, HostNotFound, Network, NoComPortOption, LineNotSet, Lost };
    Failure failure() const { return m_failure; }

private:
    static void onEvent(telnet_t *telnet, telnet_event_t *event, void *self);
    void handle(const telnet_event_t &event);
    // Reads what the socket has and passes it through Telnet; false once the
    // connection is gone.
    bool pump(int timeoutMs);
    bool flush(int timeoutMs);
    void sendComPort(quint8 command, const QByteArray &value);
    // Waits until the server has answered `command` (its reply is command + 100).
    bool awaitReply(quint8 command, int timeoutMs);
    void fail(Failure failure);
    void dropConnection();

    std::unique_ptr<QTcpSocket> m_socket;
    telnet_t *m_telnet = nullptr;
    NetworkPort m_address;
    QString m_name;
    QByteArray m_in;
    qsizetype m_inPos = 0;
    Failure m_failure = Failure::None;
    // The Telnet negotiation as the server answered it.
    enum class Offer { Pending, Accepted, Refused };
    Offer m_comPort = Offer::Pending;
    // Replies seen since the last sendComPort of that command, by command.
    int m_replies[16] = {};
    quint32 m_confirmedBaud = 0;
    QByteArray m_confirmedValue[16];
    bool m_telnetError = false;
};

} // namespace horalis
