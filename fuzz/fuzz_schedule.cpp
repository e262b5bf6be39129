// The schedule importer on arbitrary bytes: programs read so far stay, never
// more than 255, and each imported program encodes to the block it came from.

#include "model/DeviceBlock.h"
#include "storage/ScheduleFile.h"

#include <QBuffer>

#include <cstdlib>

using namespace horalis;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    ProgramList programs;
    const FileResult result = ImportSchedule(buffer, programs);
    if (programs.size() > kMaxPrograms || (!result.ok && (result.line < 1 || result.line > kSlotCount)))
        std::abort();

    // The export of what was imported carries the same bytes for each program
    // (byte 0 aside).
    int record = 0;
    for (const TimerProgram &p : programs) {
        QByteArray block;
        do {
            block = bytes.mid(qsizetype(record++) * kBlockSize, kBlockSize);
        } while (quint8(block[2]) >= kEmptySlotMarker);
        BlockBytes frames;
        ProgramToBlock(p, frames, false);
        const QByteArray encoded = PackBlockBytes(frames);
        // A year byte above 99 is not carried whole: the decoder adds 2000 and
        // the encoder keeps the year modulo 100.
        const bool yearCarried = quint8(block[15]) < 100;
        for (int k = 1; k < kBlockSize; ++k)
            if ((k != 15 || yearCarried) && encoded[k] != block[k])
                std::abort();
    }
    return 0;
}
