/*
 * Builds, writes, checks and reads the player's schedule file. ScheduleBytes walks slot numbers 1
 * to kSlotCount and encodes either the program carrying that number or an inactive placeholder,
 * then appends a date and time stamp. ExportSchedule writes those bytes atomically, and
 * ExportScheduleVerified then reads the file back through CompareWrittenFile. ImportSchedule does
 * the reverse: it reads fixed-size records and appends a program for each one that is not a free
 * slot.
 */
#include "storage/ScheduleFile.h"

#include "model/DeviceBlock.h"
#include "storage/FileIo.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cerrno>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace horalis {
namespace {

// Failure text when ImportSchedule finds the list already at kMaxPrograms.
constexpr const char *kTooManyProgramsText = "You cannot create more than 255 programs!";

// One verification line per block, with each byte as a space and its decimal value, so values 0,
// 12, 255 give " 0 12 255". The reserve allows four characters per byte.
QString verificationLine(const BlockBytes &frames)
{
    QString line;
    line.reserve(kBlockSize * 4);
    for (const BlockByte &t : frames) {
        line += QLatin1Char(' ');
        line += QString::number(t.Value);
    }
    return line;
}

} // namespace

QString ScheduleFilePath(const QString &exportPath)
{
    return exportPath + QLatin1Char('/') + QLatin1String(kScheduleFileName);
}

QByteArray ScheduleBytes(const ProgramList &programs, const DateFormat &format, QStringList *verification,
                         const SlotProgress &progress)
{
    // Position of the program carrying each number; the last one in list order wins.
    std::array<int, 256> at;
    // -1 marks a number that no program carries; any other value is an index into `programs`.
    at.fill(-1);
    for (int i = 0; i < programs.size(); ++i)
        at[programs[i].Number] = i;

    // One placeholder, made now, stands for every free number.
    TimerProgram placeholder;
    // Built once before the loop; only its Number changes from slot to slot.
    placeholder.DefaultInActiveProg();

    QByteArray bytes;
    // The extra room is for the date and time stamp appended after the blocks.
    bytes.reserve(kScheduleBytes + 32);
    BlockBytes frames;
    frames.reserve(kBlockSize);
    // Slots start at 1, so a program numbered 0 is never looked up or written.
    for (int n = 1; n <= kSlotCount; ++n) {
        // The buffer is reused for every slot; clearing it keeps one slot's bytes out of the next.
        frames.clear();
        if (at[std::size_t(n)] >= 0) {
            ProgramToBlock(programs[at[std::size_t(n)]], frames, false);
        } else {
            placeholder.Number = quint8(n);
            ProgramToBlock(placeholder, frames, true);
        }
        for (const BlockByte &t : frames)
            bytes.append(char(t.Value));
        if (verification)
            verification->append(verificationLine(frames));
        if (progress)
            progress(n);
    }
    // Read once, so the date and the time come from the same instant.
    const TDateTime now = Now();
    bytes.append(format.formatDate(now));
    bytes.append(format.formatTime(now));
    return bytes;
}

QByteArray ScheduleBytes(const ProgramList &programs, const DateFormat &format, QStringList *verification)
{
    return ScheduleBytes(programs, format, verification, {});
}

FileResult ExportSchedule(const ProgramList &programs, const QString &exportPath, const DateFormat &format,
                          const SlotProgress &progress, QStringList *verification)
{
    // Cleared first so the list holds only the lines of this export.
    if (verification)
        verification->clear();
    return WriteFileAtomically(ScheduleFilePath(exportPath), ScheduleBytes(programs, format, verification, progress));
}

ReadBackCheck CompareWrittenFile(const QString &path, const QByteArray &written)
{
    ReadBackCheck check;
    QFile file(path);
    // Reset so that LastFileError reports this open rather than an earlier failure.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        check.error = FileErrorText(LastFileError(), path, file.error());
        return check;
    }
#ifdef Q_OS_LINUX
    // Pages still cached from the write would be compared with themselves:
    // once they are on the medium, drop them so the read goes to the card.
    // Where the system refuses, the cached copy is still compared.
    const int fd = file.handle();
    if (::fsync(fd) == 0)
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
#endif
    errno = 0;
    const QByteArray back = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        check.error = FileErrorText(LastFileError(), path, file.error());
        return check;
    }
    // If the written data is 10 bytes and 8 identical bytes come back, no byte differs in the
    // common part, and firstDifference becomes 8.
    const qsizetype common = std::min(back.size(), written.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (back[i] != written[i]) {
            check.firstDifference = i;
            return check;
        }
    }
    if (back.size() != written.size())
        check.firstDifference = common;
    return check;
}

FileResult ExportScheduleVerified(const ProgramList &programs, const QString &exportPath, const DateFormat &format,
                                  ReadBackCheck &check, const SlotProgress &progress, QStringList *verification,
                                  const BeforeReadBack &beforeReadBack)
{
    if (verification)
        verification->clear();
    const QString path = ScheduleFilePath(exportPath);
    // Built once and kept, because the comparison must use the exact bytes written; building them
    // again would carry a new time stamp.
    const QByteArray bytes = ScheduleBytes(programs, format, verification, progress);
    FileResult written = WriteFileAtomically(path, bytes);
    if (!written.ok)
        return written;
    // Called only after a successful write, before anything is read back.
    if (beforeReadBack)
        beforeReadBack(path);
    check = CompareWrittenFile(path, bytes);
    return written;
}

FileResult ImportSchedule(QIODevice &device, ProgramList &programs, const SlotProgress &progress)
{
    for (int n = 1; n <= kSlotCount; ++n) {
        QByteArray record(kBlockSize, Qt::Uninitialized);
        qint64 got = 0;
        // A read may return fewer bytes than asked for, so the loop keeps reading until the record
        // is full. It stops at end of data or on an error (r <= 0).
        while (got < kBlockSize) {
            const qint64 r = device.read(record.data() + got, kBlockSize - got);
            if (r <= 0)
                break;
            got += r;
        }
        // A short last record fails with the number of that record; programs appended from earlier
        // records stay in the list.
        if (got < kBlockSize)
            return FileResult::recordFailure(QString::fromUtf8(kReadBeyondEnd), n);
        const BlockBytes frames = UnpackBlockBytes(record);
        if (!IsFreeSlot(frames)) {
            // Decoded into a new program first, so that a block that cannot be
            // read leaves no half-made program behind.
            TimerProgram program;
            program.Number = LowestFreeNumber(programs);
            QString why;
            if (!BlockToProgram(program, frames, &why))
                return FileResult::recordFailure(why, n);
            // Checked after decoding, so an impossible block reports its own reason even when the
            // list is full.
            if (programs.size() >= kMaxPrograms)
                return FileResult::recordFailure(QString::fromUtf8(kTooManyProgramsText), n,
                                                 FileResult::Reason::TooManyPrograms);
            programs.append(std::move(program));
        }
        // Reported for free slots too, so n always climbs to kSlotCount on success.
        if (progress)
            progress(n);
    }
    return FileResult::success();
}

FileResult ImportSchedule(const QString &path, ProgramList &programs, const SlotProgress &progress)
{
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        const int err = LastFileError();
        return FileResult::systemFailure(FileErrorText(err, path, file.error()), err);
    }
    return ImportSchedule(file, programs, progress);
}

} // namespace horalis
