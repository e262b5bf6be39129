#pragma once
// The line to the player, under the protocol: a local serial port on Linux
// (QSerialPort) or Windows (Win32 calls), or a serial port served over the
// network. The driver speaks the protocol over whichever one the port name
// asks for; a line only opens, moves bytes with time-outs and closes.
//
// A line is used from one thread at a time, and every call may block for at
// most the time-out it is given.

#include "link/LinkResult.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace horalis {

// The player's line speed; 8 data bits, no parity, one stop bit.
inline constexpr qint32 kLineBaudRate = 57600;

class SerialLine {
public:
    virtual ~SerialLine() = default;

    // Opens `portName`, sets 57600 baud, 8 data bits, no parity, one stop
    // bit, no flow control, DTR and RTS off where the line has them, and
    // purges both directions. Ok, or OpenError (cannot open), ParamsError
    // (it opened but is no serial line), SettingError or PurgeError; a
    // failure after opening closes the line again.
    virtual LinkResult open(const QString &portName) = 0;
    // True when the last open failed because nothing has that name.
    virtual bool portMissing() const { return false; }
    // Why the last open or exchange failed, in words fit for a message
    // ("connection refused"); empty when the result says it all.
    virtual QString failureDetail() const { return {}; }
    virtual bool isOpen() const = 0;
    // False when the line reported an error while closing (it is closed anyway).
    virtual bool close() = 0;
    // Drops what is waiting in either direction.
    virtual bool purge() = 0;

    enum class Wait { Ready, TimedOut, Failed };
    // Until at least one byte can be taken, `timeoutMs` runs out or the line fails.
    virtual Wait waitForByte(int timeoutMs) = 0;
    // One byte if one has arrived; never waits.
    virtual bool takeByte(quint8 &byte) = 0;
    // Writes every byte, then waits until they have left, for at most `timeoutMs`.
    virtual bool write(const char *data, qsizetype size, int timeoutMs) = 0;
    // True once the line has failed (device gone, connection lost).
    virtual bool failed() const = 0;
    // True when the line passes bytes on without an adapter's latency delay.
    virtual bool lowLatency() const { return false; }
};

// The line for `portName`: a local port by name or path, or a network port
// given as a URL where the build has them.
std::unique_ptr<SerialLine> CreateSerialLine(const QString &portName);

// The local ports worth probing: the ports the system reports (by path), or
// on Windows the COM names.
QStringList LocalPortCandidates();

} // namespace horalis
