/*
 * Wraps QSerialPort as the local line to the player. open() configures 57600 8N1 without flow
 * control, turns DTR and RTS off, purges both directions and, on Linux, asks the driver for low
 * latency; close() undoes that request only when open() made it. Reading is two steps:
 * waitForByte() blocks until a byte is buffered, and takeByte() pulls one byte without waiting.
 * write() queues one byte per call, then drains them all under one deadline. A time-out is the
 * only error that failed() does not count as a failure.
 */
#include "link/QtSerialLine.h"

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QSerialPortInfo>

#ifdef Q_OS_LINUX
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

namespace horalis {

QtSerialLine::~QtSerialLine()
{
    if (m_port.isOpen())
        close();
}

LinkResult QtSerialLine::open(const QString &portName)
{
    // Reset first, so portMissing() only ever describes this attempt.
    m_portMissing = false;
    if (m_port.isOpen())
        return LinkResult::OpenError;
    m_port.setPortName(portName);
    // Without clearing, error() after a failed open could still report an earlier failure.
    m_port.clearError();
    if (!m_port.open(QIODevice::ReadWrite)) {
        m_portMissing = m_port.error() == QSerialPort::DeviceNotFoundError;
        // The device opened but its line settings could not be read: it is
        // no serial line (a plain file, /dev/null...).
        return m_port.error() == QSerialPort::UnsupportedOperationError ? LinkResult::ParamsError
                                                                         : LinkResult::OpenError;
    }
    // Closes the port on every early return below; dismissed only once every step has succeeded.
    auto release = qScopeGuard([this] { m_port.close(); });

    if (!m_port.setBaudRate(kLineBaudRate) || !m_port.setDataBits(QSerialPort::Data8)
        || !m_port.setParity(QSerialPort::NoParity) || !m_port.setStopBits(QSerialPort::OneStop)
        || !m_port.setFlowControl(QSerialPort::NoFlowControl))
        return LinkResult::SettingError;
    // DTR and RTS off. A line without modem control (a pseudo-terminal, some
    // adapters) has none to switch off; only a real refusal counts.
    auto lineOff = [this](bool ok) {
        // An UnsupportedOperationError here means the line has no modem control, which is not a
        // failure. The error is cleared so the next setting's check sees only its own error.
        const bool refused = !ok && m_port.error() != QSerialPort::UnsupportedOperationError;
        m_port.clearError();
        return !refused;
    };
    if (!lineOff(m_port.setDataTerminalReady(false)) || !lineOff(m_port.setRequestToSend(false)))
        return LinkResult::SettingError;
    // The read and write time-outs are applied on every read and write, so
    // there is nothing to refuse here (TimeoutsError).
    if (!purge())
        return LinkResult::PurgeError;
    // Runs after the purge, so a failed open never leaves low latency switched on.
    // m_releaseLowLatency records whether this call turned it on.
    m_lowLatency = RequestLowLatency(int(m_port.handle()), &m_releaseLowLatency);
    release.dismiss();
    return LinkResult::Ok;
}

bool QtSerialLine::RequestLowLatency(int fd, bool *switchedOn)
{
    if (switchedOn)
        *switchedOn = false;
#ifdef Q_OS_LINUX
    if (fd < 0)
        return false;
    // Read, modify, write back, so the line's other serial flags keep their values.
    serial_struct serial{};
    if (::ioctl(fd, TIOCGSERIAL, &serial) != 0)
        return false;
    // Already on: true, but switchedOn stays false, so close() will leave it on.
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

void QtSerialLine::ReleaseLowLatency(int fd)
{
#ifdef Q_OS_LINUX
    serial_struct serial{};
    // Gives up quietly on a bad handle, unreadable flags or a flag that is already off. The result
    // of the final set is ignored.
    if (fd < 0 || ::ioctl(fd, TIOCGSERIAL, &serial) != 0 || !(serial.flags & ASYNC_LOW_LATENCY))
        return;
    serial.flags &= ~ASYNC_LOW_LATENCY;
    ::ioctl(fd, TIOCSSERIAL, &serial);
#else
    Q_UNUSED(fd);
#endif
}

bool QtSerialLine::close()
{
    if (!m_port.isOpen())
        return false;
    // Done before closing, while the handle is still valid.
    if (m_releaseLowLatency)
        ReleaseLowLatency(int(m_port.handle()));
    m_lowLatency = m_releaseLowLatency = false;
    m_port.clearError();
    m_port.close();
    const QSerialPort::SerialPortError error = m_port.error();
    // NotOpenError is accepted as well as NoError.
    return error == QSerialPort::NoError || error == QSerialPort::NotOpenError;
}

bool QtSerialLine::purge()
{
    if (!m_port.isOpen())
        return false;
    m_port.clearError();
    return m_port.clear(QSerialPort::AllDirections);
}

bool QtSerialLine::failed() const
{
    // TimeoutError is what a wait that ran out leaves behind, so the line still counts as usable
    // while it is open. Any other error counts as failed, even when the port is still open.
    switch (m_port.error()) {
    case QSerialPort::NoError:
    case QSerialPort::TimeoutError:
        return !m_port.isOpen();
    default:
        return true;
    }
}

SerialLine::Wait QtSerialLine::waitForByte(int timeoutMs)
{
    if (!m_port.isOpen())
        return Wait::Failed;
    // A byte that is already buffered is reported at once instead of waiting for more data to
    // arrive.
    if (m_port.bytesAvailable() > 0)
        return Wait::Ready;
    m_port.clearError();
    if (m_port.waitForReadyRead(timeoutMs))
        return Wait::Ready;
    // A time-out is cleared so failed() does not count it. Any other error is reported as Failed.
    if (m_port.error() == QSerialPort::TimeoutError) {
        m_port.clearError();
        return Wait::TimedOut;
    }
    return Wait::Failed;
}

bool QtSerialLine::takeByte(quint8 &byte)
{
    char c = 0;
    if (!m_port.isOpen() || !m_port.getChar(&c))
        return false;
    byte = quint8(c);
    return true;
}

bool QtSerialLine::write(const char *data, qsizetype size, int timeoutMs)
{
    if (!m_port.isOpen())
        return false;
    m_port.clearError();
    // One write call per byte, as the player's line takes them.
    for (qsizetype i = 0; i < size; ++i)
        if (m_port.write(data + i, 1) != 1)
            return false;
    // One deadline covers the whole drain, so repeated waits cannot add up to more than timeoutMs.
    QDeadlineTimer deadline(timeoutMs);
    while (m_port.bytesToWrite() > 0) {
        if (!m_port.waitForBytesWritten(int(deadline.remainingTime())) || failed())
            return false;
    }
    return !failed();
}

std::unique_ptr<SerialLine> CreateLocalSerialLine()
{
    return std::make_unique<QtSerialLine>();
}

QStringList LocalPortCandidates()
{
    QStringList candidates;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        candidates << info.systemLocation();
    // Sorted so the probe order and the listed order are the same on every call.
    candidates.sort();
    return candidates;
}

} // namespace horalis
