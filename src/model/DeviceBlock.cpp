/*
 * Writes a TimerProgram into the player's 24-byte block layout and reads it back, and converts
 * block byte lists to and from raw QByteArray. ProgramToBlock appends to the end of the list it is
 * given, so a schedule is built by calling it once per slot. BlockToProgram reads from index 0 of
 * its list. Flags share bytes with counts at fixed offsets: byte 2 holds the action count plus
 * 0x10 for OnOff, 0x20 for Active and 0x80 for a free slot; byte 3 holds the mode plus 0x10 for
 * Priority; byte 13 holds the weekday in its high nibble and the month in its low nibble.
 */
#include "model/DeviceBlock.h"

namespace horalis {

void ProgramToBlock(const TimerProgram &p, BlockBytes &frames, bool emptySlot)
{
    const std::size_t base = frames.size();
    frames.resize(base + kBlockSize);
    // Indexes relative to base, so frames already in the list stay untouched.
    auto at = [&](int k) -> quint8 & { return frames[base + std::size_t(k)].Value; };

    // Parts are added with 8-bit wrap-around, not masked: a field outside its
    // range is carried as the player's firmware would see it.
    at(0) = 0;
    at(1) = p.Number;
    // Example: ActionCount 3 with OnOff and Active both 1 gives 3 + 0x10 + 0x20 = 0x33, and a free
    // slot adds 0x80 to make 0xB3.
    at(2) = quint8(p.ActionCount + (p.OnOff == 1 ? 0x10 : 0) + (p.Active == 1 ? 0x20 : 0)
                   + (emptySlot ? kEmptySlotMarker : 0));
    at(3) = quint8(p.TimerMode + (p.Priority == 1 ? 0x10 : 0));
    for (int j = 0; j < 3; ++j)
        at(4 + j) = quint8(p.ActionCode[std::size_t(2 * j)] * 16 + p.ActionCode[std::size_t(2 * j + 1)]);
    for (int k = 0; k < kActionSlots; ++k) {
        at(7 + k) = p.ActionParam[std::size_t(k)];
        at(18 + k) = p.ActionValue[std::size_t(k)];
    }
    at(13) = quint8(p.WeekDay * 16 + p.GetMonth());
    at(14) = quint8(p.GetDay());
    // Only the last two year digits are stored; BlockToProgram adds 2000 back.
    at(15) = p.Get2DigitFormatYear();
    at(16) = p.GetHour();
    at(17) = p.GetMinute();
}

bool BlockToProgram(TimerProgram &p, const BlockBytes &frames, QString *error)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (frames.size() < std::size_t(kBlockSize))
        return fail(QStringLiteral("short block: %1 of %2 bytes").arg(frames.size()).arg(kBlockSize));
    auto b = [&](int k) { return frames[std::size_t(k)].Value; };

    // Date and time are checked before p is touched, so a rejected block leaves the program as it
    // was.
    const int month = b(13) % 16, day = b(14), year = 2000 + b(15);
    const int hour = b(16), minute = b(17);
    if (!IsValidDate(year, month, day))
        return fail(QStringLiteral("program %1: impossible date (day %2, month %3, year %4)")
                        .arg(b(1)).arg(day).arg(month).arg(year));
    if (!IsValidTime(hour, minute))
        return fail(QStringLiteral("program %1: impossible time (hour %2, minute %3)").arg(b(1)).arg(hour).arg(minute));

    p.Number = b(1);
    quint8 v = b(2);
    // Thresholds are peeled off from the highest down, and the free-slot marker is discarded.
    if (v >= 0x80)
        v -= 0x80;
    p.Active = v >= 0x20 ? 1 : 0;
    if (v >= 0x20)
        v -= 0x20;
    p.OnOff = v >= 0x10 ? 1 : 0;
    if (v >= 0x10)
        v -= 0x10;
    // Whatever remains below 0x10 is taken as the action count.
    p.ActionCount = v;
    v = b(3);
    p.Priority = v >= 0x10 ? 1 : 0;
    if (v >= 0x10)
        v -= 0x10;
    p.TimerMode = v;
    for (int j = 0; j < 3; ++j) {
        p.ActionCode[std::size_t(2 * j)] = b(4 + j) / 16;
        p.ActionCode[std::size_t(2 * j + 1)] = b(4 + j) % 16;
    }
    for (int k = 0; k < kActionSlots; ++k) {
        p.ActionParam[std::size_t(k)] = b(7 + k);
        p.ActionValue[std::size_t(k)] = b(18 + k);
    }
    p.WeekDay = b(13) / 16;
    p.Date = EncodeDate(year, month, day);
    // The block carries no seconds, so they are encoded as zero.
    p.Time = EncodeTime(hour, minute, 0, 0);
    return true;
}

bool IsFreeSlot(const BlockBytes &frames)
{
    // Any byte-2 value of 0x80 or more counts as free; a list of two or fewer frames is never
    // free.
    return frames.size() > 2 && frames[2].Value >= kEmptySlotMarker;
}

QByteArray PackBlockBytes(const BlockBytes &frames)
{
    QByteArray out;
    out.reserve(qsizetype(frames.size()));
    for (const BlockByte &t : frames)
        out.append(char(t.Value));
    return out;
}

BlockBytes UnpackBlockBytes(const QByteArray &bytes)
{
    BlockBytes frames(std::size_t(bytes.size()));
    for (qsizetype i = 0; i < bytes.size(); ++i)
        frames[std::size_t(i)].Value = quint8(bytes[i]);
    return frames;
}

} // namespace horalis
