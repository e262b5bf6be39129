#pragma once
// The player's schedule file "horal.hls": 255 blocks of 24 bytes, numbers 1 to
// 255 in order, then the export date and time as text.

#include "model/ProgramList.h"
#include "storage/FileResult.h"
#include "storage/LocaleFormats.h"

#include <QStringList>
#include <functional>

namespace horalis {

inline constexpr const char *kScheduleFileName = "horal.hls";

// Called after each of the 255 slots: n = 1..255.
using SlotProgress = std::function<void(int n)>;

// ExportPath + separator + "horal.hls".
QString ScheduleFilePath(const QString &exportPath);

// The 255 blocks and the stamp (date then long time, no separator).
QByteArray ScheduleBytes(const ProgramList &programs, const DateFormat &format,
                         QStringList *verification = nullptr);
QByteArray ScheduleBytes(const ProgramList &programs, const DateFormat &format, QStringList *verification,
                         const SlotProgress &progress);
// Writes ScheduleFilePath(exportPath) whole or not at all (WriteFileAtomically),
// so a failed export leaves the card's previous schedule whole. `verification` is cleared and
// receives one line per block: a space and the decimal value of each byte.
FileResult ExportSchedule(const ProgramList &programs, const QString &exportPath, const DateFormat &format,
                          const SlotProgress &progress = {}, QStringList *verification = nullptr);

// What reading an exported file back found. Memory cards fail this way: the
// write reports success and the card keeps something else.
struct ReadBackCheck {
    QString error;                // why the file could not be read back; empty when it was
    qint64 firstDifference = -1;  // byte offset of the first difference (a length counts); -1: the same
    bool matches() const { return error.isEmpty() && firstDifference < 0; }
};
// Reads `path` back, from the medium rather than the system's cache where the
// system allows it, and compares it byte for byte with `written`.
ReadBackCheck CompareWrittenFile(const QString &path, const QByteArray &written);
// Runs between the write and the read-back (tests alter the file there).
using BeforeReadBack = std::function<void(const QString &path)>;
// ExportSchedule, then CompareWrittenFile on the written file into `check`
// (left as it is when the write failed).
FileResult ExportScheduleVerified(const ProgramList &programs, const QString &exportPath, const DateFormat &format,
                                  ReadBackCheck &check, const SlotProgress &progress = {},
                                  QStringList *verification = nullptr, const BeforeReadBack &beforeReadBack = {});

// Appends a new program (defaults, then the block) for each record that is not
// a free slot, in record order. Reads the first 6120 bytes; on a short file or
// an impossible block the programs read so far stay and the result names the
// record; the block that could not be read adds nothing. A 256th program fails
// with Reason::TooManyPrograms.
FileResult ImportSchedule(QIODevice &device, ProgramList &programs, const SlotProgress &progress = {});
FileResult ImportSchedule(const QString &path, ProgramList &programs, const SlotProgress &progress = {});

} // namespace horalis
