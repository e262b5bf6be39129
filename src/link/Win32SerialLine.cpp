/*
 * Implements the SerialLine interface on a Windows COM port with plain Win32 calls. open
 * configures and purges the line. Reads go through a small buffer, m_input, which fill tops up
 * with ReadFile, so waitForByte and takeByte serve buffered bytes first. The port's time-outs are
 * switched per call through setTimeouts, which caches the last values. Any failed ReadFile or
 * WriteFile, or a failed time-out change in a read or write, sets m_failed, and every later
 * operation then fails until the port is opened again.
 */
#include "link/Win32SerialLine.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <vector>

#include <windows.h>

namespace horalis {

namespace {

HANDLE handleOf(void *h) { return static_cast<HANDLE>(h); }

// The port number of "COM7", or 0 for any other name.
int comNumber(const QString &name)
{
    // Accepts COM1 to COM999 in any case with no leading zero: "com3" gives 3, while "COM0" and
    // "COM03" give 0 and are ignored by the caller.
    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]{0,2})$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = com.match(name);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// A write of one byte that takes longer than this has met a stuck line.
constexpr int kByteWriteTimeoutMs = 1000;

} // namespace

Win32SerialLine::~Win32SerialLine()
{
    if (isOpen())
        close();
}

QString Win32SerialLine::devicePath(const QString &portName)
{
    // A name beginning with two backslashes is taken as a device path already.
    if (portName.startsWith(QLatin1String("\\\\")))
        return portName;
    return QStringLiteral("\\\\.\\") + portName;
}

LinkResult Win32SerialLine::open(const QString &portName)
{
    // Cleared first so that an earlier attempt's verdict does not outlive this one.
    m_portMissing = false;
    if (isOpen() || portName.isEmpty())
        return LinkResult::OpenError;
    const QByteArray path = devicePath(portName).toLocal8Bit();
    // Share mode 0 asks for exclusive access, so a port held by another program fails here.
    HANDLE h = CreateFileA(path.constData(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // Only a not-found file or path marks the port as missing; access denied and other errors
        // are plain open errors.
        m_portMissing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return LinkResult::OpenError;
    }
    m_handle = h;
    m_failed = false;
    m_input.clear();
    // The cache is reset so that the first setTimeouts on this handle really calls
    // SetCommTimeouts.
    m_readTimeoutMs = m_writeTimeoutMs = -1;

    // The current state is read first so that fields not set below keep the driver's values. The
    // line becomes 8 data bits, no parity and one stop bit, with no hardware or software flow
    // control and DTR and RTS off.
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(h, &dcb)) {
        // Every failure after the handle exists closes it again, so a failed open leaves the
        // object closed.
        close();
        return LinkResult::ParamsError;
    }
    dcb.BaudRate = DWORD(kLineBaudRate);
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    dcb.fAbortOnError = FALSE;
    dcb.fDtrControl = DTR_CONTROL_DISABLE;
    dcb.fRtsControl = RTS_CONTROL_DISABLE;
    // Reads start in no-wait mode, and each write is bounded by one second.
    if (!SetCommState(h, &dcb) || !setTimeouts(0, kByteWriteTimeoutMs)) {
        close();
        return LinkResult::SettingError;
    }
    if (!purge()) {
        close();
        return LinkResult::PurgeError;
    }
    return LinkResult::Ok;
}

bool Win32SerialLine::close()
{
    if (!isOpen())
        return false;
    // The handle is dropped even when CloseHandle fails, so isOpen is false either way.
    const bool closed = CloseHandle(handleOf(m_handle));
    m_handle = nullptr;
    m_input.clear();
    return closed;
}

bool Win32SerialLine::purge()
{
    if (!isOpen())
        return false;
    // Bytes already pulled into the buffer are discarded along with the driver's queues.
    m_input.clear();
    return PurgeComm(handleOf(m_handle), PURGE_RXABORT | PURGE_RXCLEAR | PURGE_TXABORT | PURGE_TXCLEAR);
}

bool Win32SerialLine::setTimeouts(int readMs, int writeMs)
{
    // Unchanged values skip the system call, which is why open resets the cache to -1.
    if (readMs == m_readTimeoutMs && writeMs == m_writeTimeoutMs)
        return true;
    COMMTIMEOUTS timeouts{};
    if (readMs == 0) {
        // Return at once with what has arrived, even nothing.
        timeouts.ReadIntervalTimeout = MAXDWORD;
    } else {
        // Return as soon as the one byte asked for is there, or after the
        // constant part.
        timeouts.ReadTotalTimeoutConstant = DWORD(readMs);
    }
    // A zero write constant would mean no write time-out at all, so at least 1 ms is set.
    timeouts.WriteTotalTimeoutConstant = DWORD(std::max(writeMs, 1));
    if (!SetCommTimeouts(handleOf(m_handle), &timeouts))
        return false;
    m_readTimeoutMs = readMs;
    m_writeTimeoutMs = writeMs;
    return true;
}

bool Win32SerialLine::fill(int max)
{
    char buffer[64];
    DWORD got = 0;
    // Asks for at most 64 bytes, the size of the local buffer. A read that returns zero bytes
    // still counts as success.
    if (!ReadFile(handleOf(m_handle), buffer, DWORD(std::min<int>(max, int(sizeof buffer))), &got, nullptr)) {
        m_failed = true;
        return false;
    }
    m_input.append(buffer, qsizetype(got));
    return true;
}

SerialLine::Wait Win32SerialLine::waitForByte(int timeoutMs)
{
    if (failed())
        return Wait::Failed;
    // A byte buffered by an earlier fill is ready without touching the port.
    if (!m_input.isEmpty())
        return Wait::Ready;
    // Zero is "do not wait" to setTimeouts; the shortest wait is 1 ms.
    if (!setTimeouts(std::max(timeoutMs, 1), m_writeTimeoutMs)) {
        m_failed = true;
        return Wait::Failed;
    }
    if (!fill(1))
        return Wait::Failed;
    // A read that ends by time-out succeeds with no bytes; the empty buffer is what tells it
    // apart.
    return m_input.isEmpty() ? Wait::TimedOut : Wait::Ready;
}

bool Win32SerialLine::takeByte(quint8 &byte)
{
    if (failed())
        return false;
    if (m_input.isEmpty()) {
        // Switches to no-wait reads and keeps the write time-out, so takeByte does not block; an
        // empty port gives false without marking the line failed.
        if (!setTimeouts(0, m_writeTimeoutMs)) {
            m_failed = true;
            return false;
        }
        if (!fill(64) || m_input.isEmpty())
            return false;
    }
    byte = quint8(m_input.front());
    m_input.remove(0, 1);
    return true;
}

bool Win32SerialLine::write(const char *data, qsizetype size, int timeoutMs)
{
    if (failed())
        return false;
    // The read time-out is kept as it is, or 0 when none was set yet, because setTimeouts always
    // sets both.
    if (!setTimeouts(m_readTimeoutMs < 0 ? 0 : m_readTimeoutMs, std::max(timeoutMs, 1))) {
        m_failed = true;
        return false;
    }
    // One write call per byte, as the player's line takes them; each returns
    // once its byte has left or the time-out has run out.
    const QDeadlineTimer deadline(timeoutMs);
    // Each byte may use up to `timeoutMs` in its own WriteFile, but the deadline covers the whole
    // buffer. For example, 10 bytes with 1000 ms fail if they took more than a second in total,
    // even though every byte was written.
    for (qsizetype i = 0; i < size; ++i) {
        DWORD written = 0;
        if (!WriteFile(handleOf(m_handle), data + i, 1, &written, nullptr)) {
            m_failed = true;
            return false;
        }
        // A short write returns false without setting m_failed, so the line stays usable.
        if (written != 1)
            return false;
    }
    return !deadline.hasExpired();
}

QStringList Win32SerialLine::portNames()
{
    // Ports are gathered by number, so a port found in both sources is listed once.
    QList<int> numbers;
    auto add = [&numbers](const QString &name) {
        const int n = comNumber(name);
        if (n > 0 && !numbers.contains(n))
            numbers << n;
    };

    HKEY key = nullptr;
    // If the key cannot be opened, the registry is skipped and only DOS device names are used.
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_QUERY_VALUE, &key)
        == ERROR_SUCCESS) {
        for (DWORD index = 0;; ++index) {
            wchar_t valueName[256];
            DWORD valueNameSize = DWORD(std::size(valueName));
            wchar_t data[64];
            DWORD dataSize = sizeof data;
            DWORD type = 0;
            const LONG r = RegEnumValueW(key, index, valueName, &valueNameSize, nullptr, &type,
                                         reinterpret_cast<BYTE *>(data), &dataSize);
            if (r == ERROR_NO_MORE_ITEMS)
                break;
            if (r != ERROR_SUCCESS || type != REG_SZ)
                continue;
            // dataSize is in bytes and may include the terminating null, which is removed after
            // conversion.
            add(QString::fromWCharArray(data, int(dataSize / sizeof(wchar_t))).remove(QChar(0)));
        }
        RegCloseKey(key);
    }

    // Every DOS device name, as strings one after the other, closed by an empty one.
    std::vector<char> names(64 * 1024);
    // On failure QueryDosDeviceA returns 0 and the loop does not run.
    const DWORD length = QueryDosDeviceA(nullptr, names.data(), DWORD(names.size()));
    for (DWORD at = 0; at < length && names[at];) {
        add(QString::fromLocal8Bit(names.data() + at));
        at += DWORD(qstrlen(names.data() + at)) + 1;
    }

    // Sorting numbers rather than names puts COM10 after COM9.
    std::sort(numbers.begin(), numbers.end());
    QStringList ports;
    for (int n : numbers)
        ports << QStringLiteral("COM%1").arg(n);
    return ports;
}

std::unique_ptr<SerialLine> CreateLocalSerialLine()
{
    return std::make_unique<Win32SerialLine>();
}

QStringList LocalPortCandidates()
{
    return Win32SerialLine::portNames();
}

} // namespace horalis
