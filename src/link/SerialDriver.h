#pragma once
// The player's serial line: opening and configuring the port, and the
// byte-level exchanges of the player protocol. Every operation returns a
// LinkResult; the driver never shows anything.
//
// The driver blocks the thread it runs on while it waits for the player, so
// the editor runs it on a worker thread (PlayerLink). Its waits are cut into
// short slices so that a cancel request from another thread ends them at once.

#include "link/LinkResult.h"
#include "link/SerialLine.h"
#include "model/DeviceBlock.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>

namespace horalis {

// Protocol bytes.
inline constexpr quint8 kAck = 0x01;
inline constexpr quint8 kCmdEepromWrite = 0x08;
inline constexpr quint8 kCmdTransmitProgram = 0x0A;
inline constexpr quint8 kCmdReceiveProgram = 0x0B;
inline constexpr quint8 kCmdEndTransfer = 0x0C;

// The project name's bytes in the player's EEPROM: 0x6010 .. 0x604F.
inline constexpr int kEepromNameFirst = 0x6010;
inline constexpr int kEepromNameBytes = 64;

// The player's reply time-out.
inline constexpr int kReplyTimeoutMs = 10000;
// How long a single-byte data read waits for its byte.
inline constexpr int kByteReadTimeoutMs = 60;
// After a cancel, how long an acknowledgement is still waited for: a player
// that answers does so in a few milliseconds, and a silent one must not hold
// the cancel up.
inline constexpr int kCancelledReplyTimeoutMs = 50;
// Write time-out: a constant part and a part per byte.
inline constexpr int kWriteTimeoutConstantMs = 50;
inline constexpr int kWriteTimeoutPerByteMs = 20;

// "NONE" is the port name of a program that has not been given a port.
inline constexpr const char *kNoPortName = "NONE";

class SerialDriver {
public:
    // `replyTimeoutMs`: how long the player may take to acknowledge (10 s in
    // the product; tests shorten it).
    explicit SerialDriver(int replyTimeoutMs = kReplyTimeoutMs);
    ~SerialDriver();
    SerialDriver(const SerialDriver &) = delete;
    SerialDriver &operator=(const SerialDriver &) = delete;

    int replyTimeout() const { return m_replyTimeoutMs; }
    void setReplyTimeout(int milliseconds) { m_replyTimeoutMs = milliseconds; }

    // A flag that another thread may raise to cancel: the exchange under way
    // is finished if the player answers within kCancelledReplyTimeoutMs of
    // each wait, else it fails with NotReady; every later exchange is refused
    // with NotReady and sends nothing, except EndTransfer, which still goes
    // out (see there). The flag must outlive the driver's use of it; null for
    // none.
    void setCancelFlag(const std::atomic<bool> *flag) { m_cancel = flag; }
    bool cancelRequested() const { return m_cancel && m_cancel->load(); }

    // Opens `portName` (a Windows name such as COM3, a device name such as
    // ttyUSB0, or a full path such as /dev/pts/4) on the line it names (see
    // CreateSerialLine), sets 57600 8N1 without flow control with DTR and RTS
    // off, and purges it. One port at a time; a failure after opening releases
    // the port again. On Linux a local line is also asked for low latency.
    LinkResult OpenPort(const QString &portName);
    // True when the last OpenPort failed because no device has that name: a
    // mistyped path, an adapter that is not plugged in.
    bool portMissing() const { return m_portMissing; }
    LinkResult ClosePort();
    LinkResult PurgePort();
    bool isOpen() const { return m_line && m_line->isOpen(); }
    // True when the open port took the low-latency request.
    bool lowLatency() const { return m_line && m_line->lowLatency(); }
    // Why the last open or exchange failed, where the line can say more than
    // the result ("connection refused"); empty otherwise.
    QString failureDetail() const { return m_line ? m_line->failureDetail() : QString(); }

    LinkResult SendCommand(quint8 byte);
    // Writes every frame, then waits for the one acknowledgement of the block.
    LinkResult SendBlock(const BlockBytes &frames);
    // Reads 24 bytes into `frames` (resized to 24), then the closing
    // acknowledgement, which may be missing or wrong. A data byte that does not
    // arrive in time gives ReadError.
    LinkResult ReceiveBlock(BlockBytes &frames);
    LinkResult TransmitProg(const BlockBytes &frames);
    LinkResult ReceiveProg(quint8 number, BlockBytes &frames);
    // 0x0C, then two acknowledgements, each with a fresh reply interval. After
    // a cancel the command still goes out, so that the player does not stay
    // in the middle of a transfer, and each acknowledgement is only waited for
    // kCancelledReplyTimeoutMs.
    LinkResult EndTransfer();
    LinkResult WriteEepromByte(quint8 addressHigh, quint8 addressLow, quint8 data);

    // True while an exchange waits for the player or a transfer runs: every
    // operation called then (from a hook called during the transfer) is
    // refused with OpenError and touches nothing.
    bool isBusy() const { return m_waiting || m_transferDepth > 0; }

    // Marks a whole transfer as running (see isBusy). Transfers nest (a run
    // calls its steps); only a start from within a wait is
    // refused: the scope is then false and marks nothing.
    class TransferScope {
    public:
        explicit TransferScope(SerialDriver &driver);
        ~TransferScope();
        TransferScope(const TransferScope &) = delete;
        TransferScope &operator=(const TransferScope &) = delete;
        explicit operator bool() const { return m_entered; }

    private:
        SerialDriver &m_driver;
        bool m_entered;
    };

    // Appends every usable local port (LocalPortCandidates). A port counts as usable
    // when the whole of OpenPort succeeds on it; it is closed again at once.
    // Pseudo-terminals are never reported: give them by path.
    static void ListComPorts(QStringList &names);

private:
    enum class Read { Byte, TimedOut, Failed };
    Read readByte(quint8 &byte, int timeoutMs);
    LinkResult writeBytes(const char *data, qsizetype size);
    LinkResult waitForAck(int timeoutMs);
    bool lineFailed() const { return !m_line || m_line->failed(); }

    std::unique_ptr<SerialLine> m_line;
    int m_replyTimeoutMs = kReplyTimeoutMs;
    const std::atomic<bool> *m_cancel = nullptr;
    bool m_waiting = false;
    bool m_portMissing = false;
    int m_transferDepth = 0;
};

} // namespace horalis
