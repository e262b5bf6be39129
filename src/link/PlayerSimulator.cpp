/*
 * Plays the player at the master end of a pseudo-terminal, so that the computer side can open
 * portPath() as a serial port. start() opens the pair, makes both ends raw, creates a wake pipe
 * and then starts run() on its own thread. run() reads commands byte by byte through Line, answers
 * with acks and blocks, and stores received blocks and EEPROM bytes. The schedule, the EEPROM, the
 * log of received bytes and the faults are shared with callers under m_mutex. stop() writes into
 * the wake pipe, joins the thread and closes every descriptor.
 */
#include "link/PlayerSimulator.h"

#include "link/SerialDriver.h"
#include "storage/FileIo.h"

#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace horalis {
namespace {

using Clock = std::chrono::steady_clock;
// The time one byte takes on the simulated line, in clock ticks, used both to date arrivals and to
// space replies.
const auto kByteTime =
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(PlayerSimulator::kByteSeconds));

// EEPROM writes address the memory with a high and a low byte, up to 255*256+255 = 65535, so every
// address fits.
constexpr int kEepromSize = 0x10000;
constexpr int kShortBlockBytes = 20;
constexpr int kCorruptedByte = 7; // the first action's parameter: any value decodes
// Sent in place of the single kAck that closes a block when faults.wrongClosingAck is set.
const QByteArray kWrongClosingAck = QByteArrayLiteral("\x05\x07");

// Reads errno, so it has to be called right after the failing call, before anything else can
// overwrite errno.
QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

bool makeRaw(int fd)
{
    termios t{};
    if (::tcgetattr(fd, &t) != 0)
        return false;
    ::cfmakeraw(&t);
    return ::tcsetattr(fd, TCSANOW, &t) == 0;
}

// Fills every slot 1..kSlotCount with the inactive default program carrying that slot's number.
// The schedule therefore reads back as kSlotCount packed blocks before anything has been sent.
QByteArray emptySchedule()
{
    QByteArray bytes;
    bytes.reserve(kScheduleBytes);
    TimerProgram placeholder;
    placeholder.DefaultInActiveProg();
    for (int n = 1; n <= kSlotCount; ++n) {
        BlockBytes frames;
        placeholder.Number = quint8(n);
        ProgramToBlock(placeholder, frames, true);
        bytes += PackBlockBytes(frames);
    }
    return bytes;
}

} // namespace

// The master side of the terminal, byte by byte, with the line's pace when asked.
struct PlayerSimulator::Line {
    // Stopped means the wake pipe became readable. Dead means poll or read failed, or the other
    // end closed.
    enum class Status { Ok, Stopped, Dead };

    int fd;
    int wake;
    bool paced;
    // Shared with the owner; counts each byte written to the computer.
    std::atomic<qint64> &sent;
    QByteArray pending;
    std::vector<Clock::time_point> arrivals;
    qsizetype next = 0;
    // When the incoming line is next free, so that bytes from a later read queue behind those
    // still crossing.
    Clock::time_point rxFree{};
    Clock::time_point txFree{};
    // When the last byte taken has fully arrived at the player's end.
    Clock::time_point heard{};

    Status get(quint8 &byte)
    {
        // A new read happens only once every pending byte has been taken. The wake pipe is checked
        // first, so a stop wins over data waiting at the same time.
        if (next == pending.size()) {
            pending.clear();
            arrivals.clear();
            next = 0;
            pollfd fds[2] = {{fd, POLLIN, 0}, {wake, POLLIN, 0}};
            for (;;) {
                if (::poll(fds, 2, -1) < 0) {
                    if (errno == EINTR)
                        continue;
                    return Status::Dead;
                }
                break;
            }
            if (fds[1].revents)
                return Status::Stopped;
            char buffer[256];
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            // A read of zero bytes (end of file) counts as Dead. EINTR and EAGAIN poll and read
            // again.
            if (n <= 0)
                return n < 0 && (errno == EINTR || errno == EAGAIN) ? get(byte) : Status::Dead;
            // Bytes that were written at once still cross the wire one after the other.
            const Clock::time_point now = Clock::now();
            for (ssize_t i = 0; i < n; ++i) {
                // Take three bytes read at time t while rxFree is already past. Their arrivals
                // become t+T, t+2T and t+3T, where T is kByteTime.
                rxFree = std::max(now, rxFree) + kByteTime;
                arrivals.push_back(rxFree);
            }
            pending = QByteArray(buffer, n);
        }
        // The byte is taken at once; only what the player sends in reply has
        // to wait for it to have crossed the line (see put).
        heard = arrivals[std::size_t(next)];
        byte = quint8(pending[next++]);
        return Status::Ok;
    }

    bool put(const QByteArray &bytes)
    {
        if (!paced)
            return writeAll(bytes.constData(), bytes.size());
        // Each byte leaves one byte time after the one before it, however
        // late the thread woke for that one: a late wake-up must not stretch
        // the line.
        Clock::time_point due = std::max({Clock::now(), txFree, heard});
        for (char c : bytes) {
            due += kByteTime;
            std::this_thread::sleep_until(due);
            if (!writeAll(&c, 1))
                return false;
        }
        txFree = due;
        return true;
    }

    bool writeAll(const char *data, qsizetype size)
    {
        // write() may take only part of the buffer, so the loop goes on until every byte has been
        // written and counted.
        while (size > 0) {
            const ssize_t n = ::write(fd, data, std::size_t(size));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            sent += n;
            data += n;
            size -= n;
        }
        return true;
    }
};

PlayerSimulator::PlayerSimulator()
    : m_blocks(emptySchedule()), m_eeprom(kEepromSize, '\0')
{
}

PlayerSimulator::~PlayerSimulator()
{
    stop();
}

bool PlayerSimulator::start(QString *error)
{
    // Calls stop() on any failure, which closes whatever was opened so far and sets it back to -1.
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        stop();
        return false;
    };
    if (isRunning())
        return fail(QStringLiteral("the simulator is already running"));

    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0)
        return fail(systemError("posix_openpt"));
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
        return fail(systemError("grantpt/unlockpt"));
    char name[128] = {};
    if (::ptsname_r(m_master, name, sizeof name) != 0)
        return fail(systemError("ptsname"));
    // The simulator keeps its own slave descriptor. That lets both ends be made raw before the
    // computer opens the port, and hangUp() closes it.
    m_slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slave < 0)
        return fail(systemError("open slave"));
    // A program started from this process (the editor or the command-line
    // tool under test) must not inherit the master: its copy would keep the
    // line up after the simulated player hangs up.
    if (::fcntl(m_master, F_SETFD, FD_CLOEXEC) != 0)
        return fail(systemError("fcntl"));
    // No echo and no translation of any byte, before the computer sends one.
    if (!makeRaw(m_slave) || !makeRaw(m_master))
        return fail(systemError("tcsetattr"));
    // A byte written into the write end of this pipe ends the thread's poll. This is how stop()
    // interrupts a read that would otherwise block forever.
    if (::pipe2(m_wake, O_CLOEXEC) != 0)
        return fail(systemError("pipe"));
    m_portPath = QString::fromLocal8Bit(name);
    // The thread starts last, once every descriptor it uses is valid.
    m_thread = std::thread([this] { run(); });
    return true;
}

void PlayerSimulator::stop()
{
    if (m_thread.joinable()) {
        // The thread is joined before the descriptors are closed, so it never polls a closed
        // descriptor. After hangUp() they are already -1 and are skipped.
        const char c = 0;
        [[maybe_unused]] const ssize_t n = ::write(m_wake[1], &c, 1);
        m_thread.join();
    }
    for (int *fd : {&m_master, &m_slave, &m_wake[0], &m_wake[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

void PlayerSimulator::setFaults(const Faults &faults)
{
    // The thread copies the faults at each command (refresh in run()), so a change applies from
    // the next command on.
    std::lock_guard lock(m_mutex);
    m_faults = faults;
}

void PlayerSimulator::setPaced(bool paced)
{
    m_paced = paced;
}

void PlayerSimulator::setLog(Log log)
{
    std::lock_guard lock(m_mutex);
    m_log = std::move(log);
}

QByteArray PlayerSimulator::schedule() const
{
    std::lock_guard lock(m_mutex);
    return m_blocks;
}

bool PlayerSimulator::setSchedule(const QByteArray &bytes, QString *error)
{
    // A shorter schedule is refused, and a longer one is cut to kScheduleBytes.
    if (bytes.size() < kScheduleBytes) {
        if (error)
            *error = QStringLiteral("a schedule holds %1 bytes, this one only %2").arg(kScheduleBytes).arg(bytes.size());
        return false;
    }
    std::lock_guard lock(m_mutex);
    m_blocks = bytes.left(kScheduleBytes);
    return true;
}

void PlayerSimulator::setProgram(const TimerProgram &program)
{
    BlockBytes frames;
    ProgramToBlock(program, frames, false);
    setBlock(program.Number, PackBlockBytes(frames));
}

void PlayerSimulator::setBlock(int n, const QByteArray &block)
{
    // An out-of-range slot or a block of the wrong size is ignored without a report. Slot n starts
    // at byte (n-1)*kBlockSize.
    if (n < 1 || n > kSlotCount || block.size() != kBlockSize)
        return;
    std::lock_guard lock(m_mutex);
    m_blocks.replace(qsizetype(n - 1) * kBlockSize, kBlockSize, block);
}

QByteArray PlayerSimulator::block(int n) const
{
    if (n < 1 || n > kSlotCount)
        return {};
    std::lock_guard lock(m_mutex);
    return m_blocks.mid(qsizetype(n - 1) * kBlockSize, kBlockSize);
}

bool PlayerSimulator::loadSchedule(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    // Reads at most kScheduleBytes, so the date stamp that saveSchedule() appends is skipped and a
    // saved file loads back.
    const QByteArray bytes = file.read(kScheduleBytes);
    QString why;
    if (!setSchedule(bytes, &why)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, why);
        return false;
    }
    return true;
}

bool PlayerSimulator::saveSchedule(const QString &path, QString *error) const
{
    // The date and the time are joined with no separator, in Latin-1, after the schedule bytes.
    const QByteArray stamp = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyyHH:mm:ss")).toLatin1();
    // As every file is written: whole or not at all, a device or a pipe written into.
    const FileResult r = WriteFileAtomically(path, schedule() + stamp);
    if (!r.ok && error)
        *error = QStringLiteral("%1: %2").arg(path, r.systemError != 0 ? QString::fromLocal8Bit(std::strerror(r.systemError))
                                                                         : r.describe());
    return r.ok;
}

QByteArray PlayerSimulator::eeprom(int address, int count) const
{
    std::lock_guard lock(m_mutex);
    // mid() returns fewer bytes, or none, for a range past the end, so the caller must check the
    // size.
    return m_eeprom.mid(address, count);
}

QByteArray PlayerSimulator::received() const
{
    std::lock_guard lock(m_mutex);
    return m_received;
}

void PlayerSimulator::clearReceived()
{
    std::lock_guard lock(m_mutex);
    m_received.clear();
}

int PlayerSimulator::endTransfers() const
{
    std::lock_guard lock(m_mutex);
    return m_endTransfers;
}

void PlayerSimulator::run()
{
    // Sleeps of a fraction of a millisecond pace the line; the default
    // slack of 50 µs would stretch every one of them.
    ::prctl(PR_SET_TIMERSLACK, 1UL);
    Line line{m_master, m_wake[0], m_paced.load(), m_sent, {}, {}, 0, {}, {}, {}};

    Faults faults;
    Log log;
    // Faults and log are copied under the lock, so the log callback runs without the lock held.
    // That callback may call the locked getters without a deadlock.
    auto refresh = [&] {
        std::lock_guard lock(m_mutex);
        faults = m_faults;
        log = m_log;
        line.paced = m_paced.load();
    };
    auto say = [&](const QString &text) {
        if (log)
            log(text);
    };
    refresh();

    // Commands since the last end of transfer. Once `silent` is set it is never cleared, so every
    // later byte, an end of transfer included, is read and logged but not answered.
    int exchange = 0;
    bool silent = false;
    quint8 byte = 0;

    // Every read goes through here so the log of what the computer sent is complete.
    auto get = [&](quint8 &b) {
        const Line::Status status = line.get(b);
        if (status == Line::Status::Ok) {
            std::lock_guard lock(m_mutex);
            m_received.append(char(b));
        }
        return status == Line::Status::Ok;
    };
    auto ack = [&] { return line.put(faults.noiseBeforeAck + char(kAck)); };
    auto hangUp = [&] {
        say(QStringLiteral("line closed at program %1").arg(exchange));
        ::close(m_master);
        ::close(m_slave);
        m_master = m_slave = -1;
    };
    // Starts exchange n; false when the player is not going to answer it.
    auto beginExchange = [&] {
        ++exchange;
        if (faults.hangUpAtProgram > 0 && exchange >= faults.hangUpAtProgram)
            return false;
        if (faults.silentFromProgram > 0 && exchange >= faults.silentFromProgram) {
            if (!silent)
                say(QStringLiteral("silent from program %1 on").arg(exchange));
            silent = true;
        }
        return true;
    };

    // The loop ends when the wake pipe fires or the line dies. hangUp() and an incomplete read
    // return earlier.
    while (get(byte)) {
        if (silent)
            continue;
        switch (byte) {
        case kCmdTransmitProgram: {
            refresh();
            if (!beginExchange())
                return hangUp();
            if (silent || !ack())
                continue;
            QByteArray block;
            quint8 b = 0;
            while (block.size() < kBlockSize && get(b))
                block.append(char(b));
            // A block cut short by the end of the line is neither stored nor acknowledged.
            if (block.size() < kBlockSize)
                return;
            // The block's second byte names its slot. setBlock() ignores a number outside
            // 1..kSlotCount, though the block is still acknowledged.
            const int n = quint8(block[1]);
            const bool corrupt = faults.corruptProgram > 0 && n == faults.corruptProgram;
            if (corrupt)
                block[kCorruptedByte] = char(~quint8(block[kCorruptedByte]));
            setBlock(n, block);
            if (corrupt)
                say(QStringLiteral("program %1 stored altered").arg(n));
            else if (!IsFreeSlot(UnpackBlockBytes(block)))
                say(QStringLiteral("program %1 stored").arg(n));
            ack();
            break;
        }
        case kCmdReceiveProgram: {
            refresh();
            if (!beginExchange())
                return hangUp();
            if (silent || !ack())
                continue;
            quint8 n = 0;
            // The slot number is read after the first ack. Slot 0 is outside the schedule, so it
            // gets a zeroed block.
            if (!get(n))
                return;
            ack();
            QByteArray out = block(n);
            if (out.isEmpty())
                out = QByteArray(kBlockSize, '\0');
            // The short block is cut to kShortBlockBytes and sent with no closing ack.
            if (faults.shortBlockAt > 0 && n == faults.shortBlockAt) {
                line.put(out.left(kShortBlockBytes));
                say(QStringLiteral("program %1 sent short").arg(n));
                break;
            }
            line.put(out + (faults.wrongClosingAck ? kWrongClosingAck : QByteArray(1, char(kAck))));
            if (!IsFreeSlot(UnpackBlockBytes(out)))
                say(QStringLiteral("program %1 sent").arg(n));
            break;
        }
        // An end of transfer does not go through beginExchange(), so it counts as no exchange. It
        // resets the count, so fault numbers apply again from the start of the next transfer.
        case kCmdEndTransfer:
            refresh();
            ack();
            if (!faults.singleEndAck)
                ack();
            exchange = 0;
            {
                std::lock_guard lock(m_mutex);
                ++m_endTransfers;
            }
            say(QStringLiteral("end of transfer"));
            break;
        case kCmdEepromWrite: {
            refresh();
            if (!beginExchange())
                return hangUp();
            if (silent || !ack())
                continue;
            quint8 high = 0, low = 0, data = 0;
            if (!get(high) || !get(low) || !get(data))
                return;
            // For example, high 1 and low 2 give address 258.
            const int address = high * 256 + low;
            {
                std::lock_guard lock(m_mutex);
                m_eeprom[address] = char(data);
            }
            ack();
            // The name is logged once its last byte has been written, cut at the first NUL.
            // Without a NUL, indexOf gives -1 and left(-1) keeps the whole name.
            if (address == kEepromNameFirst + kEepromNameBytes - 1) {
                const QByteArray name = eeprom(kEepromNameFirst, kEepromNameBytes);
                say(QStringLiteral("project name stored: \"%1\"").arg(QString::fromLatin1(name.left(name.indexOf('\0')))));
            }
            break;
        }
        default:
            break; // not a command: ignored, as the player does with line noise
        }
    }
}

} // namespace horalis
