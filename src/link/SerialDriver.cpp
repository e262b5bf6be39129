#include "link/SerialDriver.h"

#include <QDeadlineTimer>
#include <QScopeGuard>

#include <algorithm>

namespace horalis {

namespace {
// The longest a wait sleeps before it looks at the cancel flag again.
constexpr int kWaitSliceMs = 20;
} // namespace

SerialDriver::SerialDriver(int replyTimeoutMs) : m_replyTimeoutMs(replyTimeoutMs) {}

SerialDriver::~SerialDriver() = default;

SerialDriver::TransferScope::TransferScope(SerialDriver &driver)
    : m_driver(driver), m_entered(!driver.m_waiting)
{
    if (m_entered)
        ++m_driver.m_transferDepth;
}

SerialDriver::TransferScope::~TransferScope()
{
    if (m_entered)
        --m_driver.m_transferDepth;
}

LinkResult SerialDriver::OpenPort(const QString &portName)
{
    m_portMissing = false;
    if (m_waiting || isOpen())
        return LinkResult::OpenError;
    if (portName.isEmpty() || portName == QLatin1String(kNoPortName))
        return LinkResult::OpenError;
    m_line = CreateSerialLine(portName);
    const LinkResult result = m_line->open(portName);
    m_portMissing = m_line->portMissing();
    return result;
}

LinkResult SerialDriver::ClosePort()
{
    if (m_waiting || !isOpen())
        return LinkResult::CloseError;
    return m_line->close() ? LinkResult::Ok : LinkResult::CloseError;
}

LinkResult SerialDriver::PurgePort()
{
    if (m_waiting || !isOpen())
        return LinkResult::PurgeError;
    return m_line->purge() ? LinkResult::Ok : LinkResult::PurgeError;
}

SerialDriver::Read SerialDriver::readByte(quint8 &byte, int timeoutMs)
{
    if (!isOpen())
        return Read::Failed;
    switch (m_line->waitForByte(timeoutMs)) {
    case SerialLine::Wait::Ready:
        return m_line->takeByte(byte) ? Read::Byte : Read::Failed;
    case SerialLine::Wait::TimedOut:
        return Read::TimedOut;
    case SerialLine::Wait::Failed:
        break;
    }
    return Read::Failed;
}

LinkResult SerialDriver::writeBytes(const char *data, qsizetype size)
{
    if (!isOpen())
        return LinkResult::WriteError;
    const int timeoutMs = kWriteTimeoutConstantMs + kWriteTimeoutPerByteMs * int(size);
    return m_line->write(data, size, timeoutMs) ? LinkResult::Ok : LinkResult::WriteError;
}

LinkResult SerialDriver::waitForAck(int timeoutMs)
{
    if (!isOpen())
        return LinkResult::ReadError;
    m_waiting = true;
    auto leave = qScopeGuard([this] { m_waiting = false; });
    // Measured from the start of each wait. A cancel does not cut the wait at
    // once: a player that is answering finishes its exchange, so that the
    // end of transfer that follows reaches it as a command and not as a part
    // of a block; a silent one is given up on soon.
    QDeadlineTimer deadline(timeoutMs, Qt::PreciseTimer);
    bool shortened = false;

    for (;;) {
        if (!shortened && cancelRequested()) {
            shortened = true;
            const QDeadlineTimer soon(kCancelledReplyTimeoutMs, Qt::PreciseTimer);
            if (soon < deadline)
                deadline = soon;
        }
        if (!lineFailed() && !deadline.hasExpired()) {
            // Sleep until a byte comes, the line fails, the slice ends or the
            // interval runs out.
            const int slice = int(std::min<qint64>(kWaitSliceMs, deadline.remainingTime()));
            m_line->waitForByte(slice);
        }
        if (lineFailed())
            return LinkResult::ReadError;
        // Anything but the acknowledgement is line noise and is dropped.
        bool acknowledged = false;
        quint8 c = 0;
        while (!acknowledged && m_line->takeByte(c))
            acknowledged = c == kAck;
        // The deadline is looked at first: an acknowledgement that comes with
        // the end of the interval is too late.
        if (deadline.hasExpired())
            return LinkResult::NotReady;
        if (acknowledged)
            return LinkResult::Ok;
    }
}

LinkResult SerialDriver::SendCommand(quint8 byte)
{
    if (m_waiting)
        return LinkResult::OpenError;
    const char c = char(byte);
    if (LinkResult r = writeBytes(&c, 1); r != LinkResult::Ok)
        return r;
    return waitForAck(m_replyTimeoutMs);
}

LinkResult SerialDriver::SendBlock(const BlockBytes &frames)
{
    if (m_waiting)
        return LinkResult::OpenError;
    const QByteArray bytes = PackBlockBytes(frames);
    if (LinkResult r = writeBytes(bytes.constData(), bytes.size()); r != LinkResult::Ok)
        return r;
    return waitForAck(m_replyTimeoutMs);
}

LinkResult SerialDriver::ReceiveBlock(BlockBytes &frames)
{
    if (m_waiting)
        return LinkResult::OpenError;
    frames.resize(std::size_t(kBlockSize));
    for (BlockByte &frame : frames) {
        quint8 byte = 0;
        // A byte that does not come in time leaves a block with a hole: it is
        // refused rather than taken with a stale byte in it.
        if (readByte(byte, kByteReadTimeoutMs) != Read::Byte)
            return LinkResult::ReadError;
        frame.Value = byte;
        frame.Length = 1;
    }
    // The closing acknowledgement is not waited for: a block whose
    // acknowledgement is missing, late or wrong still counts as received.
    quint8 closing = 0;
    if (readByte(closing, kByteReadTimeoutMs) == Read::Byte && closing == kAck)
        return LinkResult::Ok;
    quint8 further = 0;
    return readByte(further, kByteReadTimeoutMs) == Read::Failed ? LinkResult::ReadError : LinkResult::Ok;
}

LinkResult SerialDriver::TransmitProg(const BlockBytes &frames)
{
    if (m_waiting)
        return LinkResult::OpenError;
    if (cancelRequested())
        return LinkResult::NotReady;
    if (LinkResult r = PurgePort(); r != LinkResult::Ok)
        return r;
    if (LinkResult r = SendCommand(kCmdTransmitProgram); r != LinkResult::Ok)
        return r;
    return SendBlock(frames);
}

LinkResult SerialDriver::ReceiveProg(quint8 number, BlockBytes &frames)
{
    if (m_waiting)
        return LinkResult::OpenError;
    if (cancelRequested())
        return LinkResult::NotReady;
    if (LinkResult r = PurgePort(); r != LinkResult::Ok)
        return r;
    if (LinkResult r = SendCommand(kCmdReceiveProgram); r != LinkResult::Ok)
        return r;
    if (LinkResult r = SendCommand(number); r != LinkResult::Ok)
        return r;
    return ReceiveBlock(frames);
}

LinkResult SerialDriver::EndTransfer()
{
    if (m_waiting)
        return LinkResult::OpenError;
    // After a cancel gave up on a silent player, what it might still send
    // for that exchange must not pass for the end's acknowledgement.
    if (cancelRequested() && PurgePort() != LinkResult::Ok)
        return LinkResult::PurgeError;
    const char c = char(kCmdEndTransfer);
    if (LinkResult r = writeBytes(&c, 1); r != LinkResult::Ok)
        return r;
    if (LinkResult r = waitForAck(m_replyTimeoutMs); r != LinkResult::Ok)
        return r;
    return waitForAck(m_replyTimeoutMs);
}

LinkResult SerialDriver::WriteEepromByte(quint8 addressHigh, quint8 addressLow, quint8 data)
{
    if (m_waiting)
        return LinkResult::OpenError;
    if (cancelRequested())
        return LinkResult::NotReady;
    if (LinkResult r = PurgePort(); r != LinkResult::Ok)
        return r;
    if (LinkResult r = SendCommand(kCmdEepromWrite); r != LinkResult::Ok)
        return r;
    const char bytes[3] = {char(addressHigh), char(addressLow), char(data)};
    if (LinkResult r = writeBytes(bytes, 3); r != LinkResult::Ok)
        return r;
    return waitForAck(m_replyTimeoutMs);
}

void SerialDriver::ListComPorts(QStringList &names)
{
    for (const QString &name : LocalPortCandidates()) {
        SerialDriver probe;
        if (probe.OpenPort(name) == LinkResult::Ok) {
            names << name;
            probe.ClosePort();
        }
    }
}

} // namespace horalis
