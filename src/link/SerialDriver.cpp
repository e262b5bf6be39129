#include "link/SerialDriver.h"

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QSerialPortInfo>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

namespace horalis {

namespace {
// The longest a wait sleeps before it looks at the cancel flag again.
constexpr int kWaitSliceMs = 20;
} // namespace

SerialDriver::SerialDriver(int replyTimeoutMs) : m_replyTimeoutMs(replyTimeoutMs) {}

SerialDriver::~SerialDriver()
{
    if (m_port.isOpen()) {
        if (m_releaseLowLatency)
            ReleaseLowLatency(int(m_port.handle()));
        m_port.close();
    }
}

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
    if (m_waiting || m_port.isOpen())
        return LinkResult::OpenError;
    if (portName.isEmpty() || portName == QLatin1String(kNoPortName))
        return LinkResult::OpenError;

    m_port.setPortName(portName);
    m_port.clearError();
    if (!m_port.open(QIODevice::ReadWrite)) {
        m_portMissing = m_port.error() == QSerialPort::DeviceNotFoundError;
        // The device opened but its line settings could not be read: it is
        // no serial line (a plain file, /dev/null...).
        return m_port.error() == QSerialPort::UnsupportedOperationError ? LinkResult::ParamsError
                                                                         : LinkResult::OpenError;
    }
    auto release = qScopeGuard([this] { m_port.close(); });

    if (!m_port.setBaudRate(kLineBaudRate) || !m_port.setDataBits(QSerialPort::Data8)
        || !m_port.setParity(QSerialPort::NoParity) || !m_port.setStopBits(QSerialPort::OneStop)
        || !m_port.setFlowControl(QSerialPort::NoFlowControl))
        return LinkResult::SettingError;
    // DTR and RTS off. A line without modem control (a pseudo-terminal, some
    // adapters) has none to switch off; only a real refusal counts.
    auto lineOff = [this](bool ok) {
        const bool refused = !ok && m_port.error() != QSerialPort::UnsupportedOperationError;
        m_port.clearError();
        return !refused;
    };
    if (!lineOff(m_port.setDataTerminalReady(false)) || !lineOff(m_port.setRequestToSend(false)))
        return LinkResult::SettingError;
    // The read and write time-outs are applied by the driver itself on every
    // read and write, so there is nothing to refuse here (TimeoutsError).
    if (PurgePort() != LinkResult::Ok)
        return LinkResult::PurgeError;
    m_lowLatency = RequestLowLatency(int(m_port.handle()), &m_releaseLowLatency);
    release.dismiss();
    return LinkResult::Ok;
}

bool SerialDriver::RequestLowLatency(int fd, bool *switchedOn)
{
    if (switchedOn)
        *switchedOn = false;
#ifdef Q_OS_LINUX
    if (fd < 0)
        return false;
    serial_struct serial{};
    if (::ioctl(fd, TIOCGSERIAL, &serial) != 0)
        return false;
    if (serial.flags & ASYNC_LOW_LATENCY)
        return true;
    serial.flags |= ASYNC_LOW_LATENCY;
    if (::ioctl(fd, TIOCSSERIAL, &serial) != 0)
        return false;
    if (switchedOn)
        *switchedOn = true;
    return true;
#else
    Q_UNUSED(fd);
    return false;
#endif
}

void SerialDriver::ReleaseLowLatency(int fd)
{
#ifdef Q_OS_LINUX
    serial_struct serial{};
    if (fd < 0 || ::ioctl(fd, TIOCGSERIAL, &serial) != 0 || !(serial.flags & ASYNC_LOW_LATENCY))
        return;
    serial.flags &= ~ASYNC_LOW_LATENCY;
    ::ioctl(fd, TIOCSSERIAL, &serial);
#else
    Q_UNUSED(fd);
#endif
}

LinkResult SerialDriver::ClosePort()
{
    if (m_waiting || !m_port.isOpen())
        return LinkResult::CloseError;
    if (m_releaseLowLatency)
        ReleaseLowLatency(int(m_port.handle()));
    m_lowLatency = m_releaseLowLatency = false;
    m_port.clearError();
    m_port.close();
    const QSerialPort::SerialPortError error = m_port.error();
    return error == QSerialPort::NoError || error == QSerialPort::NotOpenError ? LinkResult::Ok
                                                                                : LinkResult::CloseError;
}

LinkResult SerialDriver::PurgePort()
{
    if (m_waiting || !m_port.isOpen())
        return LinkResult::PurgeError;
    m_port.clearError();
    return m_port.clear(QSerialPort::AllDirections) ? LinkResult::Ok : LinkResult::PurgeError;
}

bool SerialDriver::lineFailed() const
{
    switch (m_port.error()) {
    case QSerialPort::NoError:
    case QSerialPort::TimeoutError:
        return !m_port.isOpen();
    default:
        return true;
    }
}

SerialDriver::Read SerialDriver::readByte(quint8 &byte, int timeoutMs)
{
    if (!m_port.isOpen())
        return Read::Failed;
    if (m_port.bytesAvailable() == 0) {
        m_port.clearError();
        if (!m_port.waitForReadyRead(timeoutMs))
            return m_port.error() == QSerialPort::TimeoutError ? Read::TimedOut : Read::Failed;
    }
    char c = 0;
    if (!m_port.getChar(&c))
        return Read::Failed;
    byte = quint8(c);
    return Read::Byte;
}

LinkResult SerialDriver::writeBytes(const char *data, qsizetype size)
{
    if (!m_port.isOpen())
        return LinkResult::WriteError;
    m_port.clearError();
    // One write call per byte, as the player's line takes them.
    for (qsizetype i = 0; i < size; ++i)
        if (m_port.write(data + i, 1) != 1)
            return LinkResult::WriteError;
    QDeadlineTimer deadline(kWriteTimeoutConstantMs + kWriteTimeoutPerByteMs * int(size));
    while (m_port.bytesToWrite() > 0) {
        if (!m_port.waitForBytesWritten(int(deadline.remainingTime())) || lineFailed())
            return LinkResult::WriteError;
    }
    return lineFailed() ? LinkResult::WriteError : LinkResult::Ok;
}

LinkResult SerialDriver::waitForAck(int timeoutMs)
{
    m_waiting = true;
    auto leave = qScopeGuard([this] { m_waiting = false; });
    m_port.clearError();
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
        if (m_port.bytesAvailable() == 0 && !lineFailed() && !deadline.hasExpired()) {
            // Sleep until a byte comes, the line fails, the slice ends or the
            // interval runs out.
            const int slice = int(std::min<qint64>(kWaitSliceMs, deadline.remainingTime()));
            if (!m_port.waitForReadyRead(slice) && m_port.error() == QSerialPort::TimeoutError)
                m_port.clearError();
        }
        if (lineFailed())
            return LinkResult::ReadError;
        // Anything but the acknowledgement is line noise and is dropped.
        bool acknowledged = false;
        char c = 0;
        while (!acknowledged && m_port.getChar(&c))
            acknowledged = quint8(c) == kAck;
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
    QStringList candidates;
#ifdef Q_OS_WIN
    for (int n = 1; n <= 20; ++n)
        candidates << QStringLiteral("COM%1").arg(n);
#else
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        candidates << info.systemLocation();
    candidates.sort();
#endif
    for (const QString &name : candidates) {
        SerialDriver probe;
        if (probe.OpenPort(name) == LinkResult::Ok) {
            names << name;
            probe.ClosePort();
        }
    }
}

} // namespace horalis
