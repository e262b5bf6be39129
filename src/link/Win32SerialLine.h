#pragma once
// The player's serial line on Windows, driven through Win32 itself: the port
// is opened with CreateFileA, set with SetCommState and SetCommTimeouts,
// emptied with PurgeComm and read and written with ReadFile and WriteFile.
// Reads wait with the port's own time-outs and never with WaitCommEvent,
// which some serial drivers (and Wine on a pseudo-terminal) do not offer.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace horalis {

class Win32SerialLine {
public:
    enum class OpenStatus {
        Ok,
        Missing,    // no device has that name
        Busy,       // another program holds it, or access is denied
        NotSerial,  // it opened, but has no line settings (not a serial port)
        Refused,    // the line settings or time-outs were refused
        Failed,
    };

    Win32SerialLine() = default;
    ~Win32SerialLine();
    Win32SerialLine(const Win32SerialLine &) = delete;
    Win32SerialLine &operator=(const Win32SerialLine &) = delete;

    // Opens COMn (or a full device path such as \\.\COM12) at `baudRate`,
    // 8N1, without flow control, DTR and RTS off, and empties both
    // directions. On failure nothing stays open.
    OpenStatus open(const QString &portName, qint32 baudRate);
    bool close();
    bool isOpen() const { return m_handle != nullptr; }
    // Drops what is waiting in either direction.
    bool purge();

    enum class Read { Byte, TimedOut, Failed };
    // Waits up to `timeoutMs` for one byte.
    Read readByte(quint8 &byte, int timeoutMs);
    // Writes every byte, one WriteFile each, within `timeoutMs` in all.
    bool write(const char *data, qsizetype size, int timeoutMs);

    // The system's serial ports, by name (COM1, COM3...), in number order:
    // those the registry lists under HARDWARE\DEVICEMAP\SERIALCOMM and those
    // that have a DOS device name.
    static QStringList portNames();
    // "COM12" becomes "\\.\COM12", which CreateFileA needs past COM9; a name
    // that already is a path is kept.
    static QString devicePath(const QString &portName);

private:
    bool setTimeouts(int readMs, int writeMs);

    void *m_handle = nullptr;
    int m_readTimeoutMs = -1;
    int m_writeTimeoutMs = -1;
};

} // namespace horalis
