#pragma once
// The 24-byte block in which the player keeps one timer program. The schedule
// file holds 255 of them back to back; the serial link carries one per exchange.

#include "model/TimerProgram.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace horalis {

inline constexpr int kBlockSize = 24;
inline constexpr int kSlotCount = 255;
inline constexpr int kScheduleBytes = kBlockSize * kSlotCount;
inline constexpr quint8 kEmptySlotMarker = 0x80;

// One byte of a block.
struct BlockByte {
    quint8 Value = 0;
    quint8 Length = 1;
};

using BlockBytes = std::vector<BlockByte>;

// Appends the 24 frames of `prog` to `frames`; `emptySlot` sets the free-slot marker.
void ProgramToBlock(const TimerProgram &prog, BlockBytes &frames, bool emptySlot);

// Overwrites the carried fields of `prog` from bytes 1..23 of `frames`.
// A block whose date or time is impossible, or a list shorter than 24 frames,
// changes nothing: the result is false and `error` (when given) says why.
bool BlockToProgram(TimerProgram &prog, const BlockBytes &frames, QString *error = nullptr);

// True when byte 2 carries the free-slot marker.
bool IsFreeSlot(const BlockBytes &frames);

QByteArray PackBlockBytes(const BlockBytes &frames);
BlockBytes UnpackBlockBytes(const QByteArray &bytes);

} // namespace horalis
