#include "link/Win32SerialLine.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

#include <windows.h>

namespace horalis {

namespace {

HANDLE handleOf(void *h) { return static_cast<HANDLE>(h); }

// The port number of "COM7", or 0 for any other name.
int comNumber(const QString &name)
{
    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]{0,2})$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = com.match(name);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

Win32SerialLine::~Win32SerialLine() { close(); }

QString Win32SerialLine::devicePath(const QString &portName)
{
    if (portName.startsWith(QLatin1String("\\\\")))
        return portName;
    return QStringLiteral("\\\\.\\") + portName;
}

Win32SerialLine::OpenStatus Win32SerialLine::open(const QString &portName, qint32 baudRate)
{
    if (isOpen() || portName.isEmpty())
        return OpenStatus::Failed;
    const QByteArray path = devicePath(portName).toLocal8Bit();
    HANDLE h = CreateFileA(path.constData(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        switch (GetLastError()) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_BAD_PATHNAME:
        case ERROR_INVALID_NAME:
            return OpenStatus::Missing;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
            return OpenStatus::Busy;
        default:
            return OpenStatus::Failed;
        }
    }
    m_handle = h;
    m_readTimeoutMs = -1;

    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(h, &dcb)) {
        close();
        return OpenStatus::NotSerial;
    }
    dcb.BaudRate = DWORD(baudRate);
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
    m_writeTimeoutMs = -1;
    if (!SetCommState(h, &dcb) || !setTimeouts(1, 1000)) {
        close();
        return OpenStatus::Refused;
    }
    if (!purge()) {
        close();
        return OpenStatus::Failed;
    }
    return OpenStatus::Ok;
}

bool Win32SerialLine::close()
{
    if (!isOpen())
        return false;
    const bool closed = CloseHandle(handleOf(m_handle));
    m_handle = nullptr;
    return closed;
}

bool Win32SerialLine::purge()
{
    return isOpen()
        && PurgeComm(handleOf(m_handle), PURGE_RXABORT | PURGE_RXCLEAR | PURGE_TXABORT | PURGE_TXCLEAR);
}

bool Win32SerialLine::setTimeouts(int readMs, int writeMs)
{
    // Zero would mean "wait for ever" to Windows; one millisecond is the
    // shortest wait.
    readMs = std::max(readMs, 1);
    writeMs = std::max(writeMs, 1);
    if (readMs == m_readTimeoutMs && writeMs == m_writeTimeoutMs)
        return true;
    // A read of one byte returns as soon as it has it, or after the constant
    // part; a write of one byte gives up after its constant part.
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = 0;
    timeouts.ReadTotalTimeoutMultiplier = 0;
    timeouts.ReadTotalTimeoutConstant = DWORD(readMs);
    timeouts.WriteTotalTimeoutMultiplier = 0;
    timeouts.WriteTotalTimeoutConstant = DWORD(writeMs);
    if (!SetCommTimeouts(handleOf(m_handle), &timeouts))
        return false;
    m_readTimeoutMs = readMs;
    m_writeTimeoutMs = writeMs;
    return true;
}

Win32SerialLine::Read Win32SerialLine::readByte(quint8 &byte, int timeoutMs)
{
    if (!isOpen() || !setTimeouts(timeoutMs, m_writeTimeoutMs))
        return Read::Failed;
    DWORD got = 0;
    char c = 0;
    if (!ReadFile(handleOf(m_handle), &c, 1, &got, nullptr))
        return Read::Failed;
    if (got != 1)
        return Read::TimedOut;
    byte = quint8(c);
    return Read::Byte;
}

bool Win32SerialLine::write(const char *data, qsizetype size, int timeoutMs)
{
    if (!isOpen() || !setTimeouts(m_readTimeoutMs, timeoutMs))
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    for (qsizetype i = 0; i < size; ++i) {
        DWORD written = 0;
        if (!WriteFile(handleOf(m_handle), data + i, 1, &written, nullptr) || written != 1
            || deadline.hasExpired())
            return false;
    }
    return true;
}

QStringList Win32SerialLine::portNames()
{
    QList<int> numbers;
    auto add = [&numbers](const QString &name) {
        const int n = comNumber(name);
        if (n > 0 && !numbers.contains(n))
            numbers << n;
    };

    HKEY key = nullptr;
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
            add(QString::fromWCharArray(data, int(dataSize / sizeof(wchar_t))).remove(QChar(0)));
        }
        RegCloseKey(key);
    }

    // Every DOS device name, as a list of strings that ends with an empty one.
    std::vector<char> names(64 * 1024);
    const DWORD length = QueryDosDeviceA(nullptr, names.data(), DWORD(names.size()));
    for (DWORD at = 0; at < length && names[at];) {
        const QString name = QString::fromLocal8Bit(names.data() + at);
        add(name);
        at += DWORD(qstrlen(names.data() + at)) + 1;
    }

    std::sort(numbers.begin(), numbers.end());
    QStringList ports;
    for (int n : numbers)
        ports << QStringLiteral("COM%1").arg(n);
    return ports;
}

} // namespace horalis
