#pragma once
// A local serial port through QSerialPort (every system but Windows, where
// Qt's serial port module is not built).

#include "link/SerialLine.h"

#include <QSerialPort>

namespace horalis {

class QtSerialLine final : public SerialLine {
public:
    QtSerialLine() = default;
    ~QtSerialLine() override;

    LinkResult open(const QString &portName) override;
    bool portMissing() const override { return m_portMissing; }
    bool isOpen() const override { return m_port.isOpen(); }
    bool close() override;
    bool purge() override;
    Wait waitForByte(int timeoutMs) override;
    bool takeByte(quint8 &byte) override;
    bool write(const char *data, qsizetype size, int timeoutMs) override;
    bool failed() const override;
    bool lowLatency() const override { return m_lowLatency; }

    // Every program costs two turnarounds, and a USB-serial adapter holds
    // what it received for up to its latency timer (often 16 ms) before it
    // passes it on: a 1.3 s transfer then takes over 8 s. Asks the driver of
    // the line behind `fd` to pass bytes on at once (ASYNC_LOW_LATENCY).
    // True when the line now has it; false, and nothing changed, when the line
    // does not offer it (a pseudo-terminal, another system). `switchedOn`
    // tells whether this call turned it on (it was off before).
    static bool RequestLowLatency(int fd, bool *switchedOn = nullptr);
    // Turns it off again; close() does so when open() turned it on, so the
    // adapter is left as it was found.
    static void ReleaseLowLatency(int fd);

private:
    QSerialPort m_port;
    bool m_portMissing = false;
    bool m_lowLatency = false;
    bool m_releaseLowLatency = false;
};

} // namespace horalis
