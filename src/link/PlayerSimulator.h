#pragma once
// A stand-in for the Horalis player on a pseudo-terminal (Unix only): the
// computer opens the terminal's other end as its serial port. The simulator
// keeps the 255 program blocks and the EEPROM, answers the player protocol
// from a thread of its own, and on request misbehaves the way a confused or
// disconnected player does.

#include "model/DeviceBlock.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace horalis {

class PlayerSimulator {
public:
    // Exchanges (a program sent or asked for, an EEPROM byte written) are
    // counted from 1 at the start of a transfer and again after each end of
    // transfer: in a full run exchange n is program n, and exchanges 256 to
    // 319 write the project name.
    struct Faults {
        // From exchange n on, the player answers nothing until it is stopped (0: never).
        int silentFromProgram = 0;
        // The end of transfer gets one acknowledgement instead of two.
        bool singleEndAck = false;
        // Sent before every acknowledgement the computer waits for.
        QByteArray noiseBeforeAck{};
        // After each block it sends, the player closes with 0x05 0x07 instead of 0x01.
        bool wrongClosingAck = false;
        // When sending the block of program n, the player stops after 20 bytes (0: never).
        int shortBlockAt = 0;
        // The line goes dead when exchange n starts (0: never).
        int hangUpAtProgram = 0;
        // The block of program n is acknowledged but stored with one byte
        // altered (the first action's parameter, inverted), as a failing
        // memory would keep it (0: never).
        int corruptProgram = 0;
    };

    // One line per event, for the command-line simulator ("program 3 stored"...).
    using Log = std::function<void(const QString &line)>;

    // 255 empty slots, a blank EEPROM, not yet running.
    PlayerSimulator();
    ~PlayerSimulator();
    PlayerSimulator(const PlayerSimulator &) = delete;
    PlayerSimulator &operator=(const PlayerSimulator &) = delete;

    // Creates the pseudo-terminal and starts answering. False with a reason on failure.
    bool start(QString *error = nullptr);
    void stop();
    bool isRunning() const { return m_thread.joinable(); }
    // The path the computer opens as its port, e.g. /dev/pts/4.
    QString portPath() const { return m_portPath; }

    // Taken up at the next command the player receives.
    void setFaults(const Faults &faults);
    // Paces every byte at the line's speed (57600 baud, ten bits a byte), in
    // both directions, as a real line would.
    void setPaced(bool paced);
    void setLog(Log log);

    // The 6120 bytes of the 255 blocks, slot 1 first.
    QByteArray schedule() const;
    // False (and nothing changed) unless `bytes` holds at least 6120 bytes; any more are ignored.
    bool setSchedule(const QByteArray &bytes, QString *error = nullptr);
    // Puts the program in the slot of its number.
    void setProgram(const TimerProgram &program);
    // Puts raw bytes in slot n (1..255); they must be 24.
    void setBlock(int n, const QByteArray &block);
    QByteArray block(int n) const;

    // The schedule file "horal.hls": 255 blocks, then a stamp that is ignored on reading.
    bool loadSchedule(const QString &path, QString *error = nullptr);
    // Written whole or not at all.
    bool saveSchedule(const QString &path, QString *error = nullptr) const;

    QByteArray eeprom(int address, int count) const;
    // Every byte the computer sent, in order.
    QByteArray received() const;
    void clearReceived();
    // Bytes the player sent so far (acknowledgements and blocks).
    qint64 sentCount() const { return m_sent.load(); }
    // End-of-transfer commands answered so far.
    int endTransfers() const;

    // Wire time of one byte at 57600 baud (start bit, 8 data bits, stop bit).
    static constexpr double kByteSeconds = 10.0 / 57600.0;

private:
    struct Line;
    void run();

    mutable std::mutex m_mutex;
    QByteArray m_blocks;
    QByteArray m_eeprom;
    QByteArray m_received;
    int m_endTransfers = 0;
    Faults m_faults;
    Log m_log;
    std::atomic<bool> m_paced{false};
    std::atomic<qint64> m_sent{0};

    int m_master = -1;
    int m_slave = -1;      // held open so the line does not hang up between two users
    int m_wake[2] = {-1, -1};
    QString m_portPath;
    std::thread m_thread;
};

} // namespace horalis
