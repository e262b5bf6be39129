#pragma once
// A local serial port on Windows, driven through Win32 itself: the port is
// opened with CreateFileA, set with SetCommState and SetCommTimeouts, emptied
// with PurgeComm and read and written with ReadFile and WriteFile. Waits use
// the port's own time-outs and never WaitCommEvent, which some serial drivers
// (and Wine on a pseudo-terminal) do not offer.

#include "link/SerialLine.h"

#include <QByteArray>

namespace horalis {

class Win32SerialLine final : public SerialLine {
public:
    Win32SerialLine() = default;
    ~Win32SerialLine() override;

    // `portName`: COM3, COM12 (or a device path such as \\.\COM12).
    LinkResult open(const QString &portName) override;
    bool portMissing() const override { return m_portMissing; }
    bool isOpen() const override { return m_handle != nullptr; }
    bool close() override;
    bool purge() override;
    Wait waitForByte(int timeoutMs) override;
    bool takeByte(quint8 &byte) override;
    bool write(const char *data, qsizetype size, int timeoutMs) override;
    bool failed() const override { return m_failed || !isOpen(); }

    // The system's serial ports by name (COM1, COM3...), in number order:
    // those the registry lists under HARDWARE\DEVICEMAP\SERIALCOMM and those
    // that have a DOS device name.
    static QStringList portNames();
    // "COM12" becomes "\\.\COM12", which CreateFileA needs past COM9; a name
    // that already is a device path is kept.
    static QString devicePath(const QString &portName);

private:
    // How a ReadFile waits: up to `readMs` for its first byte (0: not at
    // all); a WriteFile gives up after `writeMs`.
    bool setTimeouts(int readMs, int writeMs);
    // Reads what has arrived, up to `max` bytes, waiting as set; false when the line fails.
    bool fill(int max);

    void *m_handle = nullptr;
    QByteArray m_input;
    int m_readTimeoutMs = -1;
    int m_writeTimeoutMs = -1;
    bool m_portMissing = false;
    bool m_failed = false;
};

} // namespace horalis
