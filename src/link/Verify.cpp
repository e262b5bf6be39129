/*
 * Builds the 6120 bytes a transmit sends, reads the player's slots back into a scratch buffer and
 * compares the two. TransmitAndVerify runs TransmitPrograms and then VerifyTransmission, which
 * chains ReadBackSchedule and CompareWithPrograms. CompareWithPrograms first compares raw bytes
 * through CompareSchedules over SentSchedule's output. It then decodes each block read back and
 * checks it against the program that should be there. Both sets of findings are merged into one
 * report kept in slot order.
 */
#include "link/Verify.h"

#include <algorithm>

namespace horalis {
namespace {

// Calls a hook only when it is set, so any TransferHooks member may be left empty.
template <typename Hook, typename... Args>
void call(const Hook &hook, Args &&...args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}

// Maps a byte position 0..23 to its part of the block by the ranges listed beside BlockField; for
// example, 14 falls in 13..15 and gives Date, and 20 is past 17 and gives ActionValues.
BlockField fieldOf(int position)
{
    switch (position) {
    case 0: return BlockField::Other;
    case 1: return BlockField::Number;
    case 2: return BlockField::State;
    case 3: return BlockField::Mode;
    default: break;
    }
    if (position <= 6)
        return BlockField::ActionCodes;
    if (position <= 12)
        return BlockField::ActionParams;
    if (position <= 15)
        return BlockField::Date;
    if (position <= 17)
        return BlockField::Time;
    return BlockField::ActionValues;
}

bool holdsProgram(const QByteArray &block)
{
    // A slot holds a program only when its block is complete and the free-slot marker bit of byte
    // 2 is clear. A short or empty slice, as mid gives past the end of a short read-back, counts
    // as free.
    return block.size() == kBlockSize && (quint8(block[2]) & kEmptySlotMarker) == 0;
}

void addField(BlockMismatch &m, BlockField field)
{
    if (std::find(m.fields.begin(), m.fields.end(), field) == m.fields.end())
        m.fields.push_back(field);
}

// The parts of `meant` that the block read back does not hold as the user
// set them. Equal bytes are not enough: a value too large for its bits is
// sent changed, and the player holds the changed one faithfully.
std::vector<BlockField> unheldFields(const TimerProgram &meant, const QByteArray &block)
{
    // Starting from a copy of `meant` means any field the decode does not set compares equal
    // instead of showing up as a difference.
    TimerProgram held = meant;
    // A block that cannot be decoded is reported as a date fault only, and nothing else is
    // compared.
    if (!BlockToProgram(held, UnpackBlockBytes(block)))
        return {BlockField::Date};
    std::vector<BlockField> fields;
    if (held.Number != meant.Number)
        fields.push_back(BlockField::Number);
    // The flags are compared as 1 or 0: a meant OnOff of 2 is expected back as 0, so only a value
    // of exactly 1 must come back set.
    if (held.ActionCount != meant.ActionCount || held.OnOff != (meant.OnOff == 1 ? 1 : 0)
        || held.Active != (meant.Active == 1 ? 1 : 0))
        fields.push_back(BlockField::State);
    if (held.TimerMode != meant.TimerMode || held.Priority != (meant.Priority == 1 ? 1 : 0))
        fields.push_back(BlockField::Mode);
    if (held.ActionCode != meant.ActionCode)
        fields.push_back(BlockField::ActionCodes);
    if (held.ActionParam != meant.ActionParam)
        fields.push_back(BlockField::ActionParams);
    if (held.WeekDay != meant.WeekDay || held.GetYear() != meant.GetYear() || held.GetMonth() != meant.GetMonth()
        || held.GetDay() != meant.GetDay())
        fields.push_back(BlockField::Date);
    if (held.GetHour() != meant.GetHour() || held.GetMinute() != meant.GetMinute())
        fields.push_back(BlockField::Time);
    if (held.ActionValue != meant.ActionValue)
        fields.push_back(BlockField::ActionValues);
    return fields;
}

} // namespace

QByteArray SentSchedule(const ProgramList &programs)
{
    QByteArray bytes;
    bytes.reserve(kScheduleBytes);
    // One placeholder serves every free slot, and SlotBlock numbers it for each n, so every free
    // slot carries the date it got here.
    TimerProgram placeholder;
    placeholder.DefaultInActiveProg();
    for (int n = 1; n <= kSlotCount; ++n) {
        BlockBytes frames;
        SlotBlock(programs, n, placeholder, frames);
        bytes += PackBlockBytes(frames);
    }
    return bytes;
}

LinkResult ReadBackSchedule(SerialDriver &driver, QByteArray &blocks, const TransferHooks &hooks)
{
    // When the scope cannot be taken, the run returns OpenError before touching `blocks` or any
    // hook.
    SerialDriver::TransferScope scope(driver);
    if (!scope)
        return LinkResult::OpenError;

    blocks.clear();
    blocks.reserve(kScheduleBytes);
    call(hooks.start);
    for (int n = 1; n <= kSlotCount; ++n) {
        BlockBytes frames;
        const LinkResult code = driver.ReceiveProg(quint8(n), frames);
        // The cancel flag is checked before the result, so a cancel raised during a failing
        // exchange still ends the transfer quietly with NotReady.
        if (driver.cancelRequested())
            return EndCancelled(driver);
        if (code != LinkResult::Ok) {
            // On failure the result is shown, the bar still advances for this program, and the end
            // of transfer is not sent; `blocks` keeps the slots already answered.
            call(hooks.showResult, code);
            call(hooks.advance, n);
            return code;
        }
        blocks += PackBlockBytes(frames);
        call(hooks.advance, n);
    }
    call(hooks.finalization);
    // The end-of-transfer result is not checked: a read-back that answered all 255 slots is Ok.
    driver.EndTransfer();
    return LinkResult::Ok;
}

VerifyReport CompareSchedules(const QByteArray &sent, const QByteArray &read)
{
    VerifyReport report;
    for (int n = 1; n <= kSlotCount; ++n) {
        // Slot n starts at (n - 1) * 24, so slot 3 begins at byte 48; past the end of a short
        // buffer, mid yields fewer bytes and the slot reads as free.
        const qsizetype at = qsizetype(n - 1) * kBlockSize;
        const QByteArray out = sent.mid(at, kBlockSize);
        const QByteArray back = read.mid(at, kBlockSize);
        const bool sentProgram = holdsProgram(out);
        const bool readProgram = holdsProgram(back);
        if (sentProgram)
            ++report.programsSent;
        // Two free slots match even when their bytes differ, because a placeholder's content is
        // never compared.
        if (!sentProgram && !readProgram)
            continue;
        BlockMismatch m{n, BlockMismatch::Kind::Differs, out, back, {}, {}};
        if (!readProgram) {
            m.kind = BlockMismatch::Kind::Missing;
        } else if (!sentProgram) {
            m.kind = BlockMismatch::Kind::Extra;
        } else {
            // Bytes are compared one by one only when both sides hold a program. Each differing
            // position is kept, and its field is added once, in block order because positions
            // rise.
            for (int k = 0; k < kBlockSize; ++k) {
                if (out[k] == back[k])
                    continue;
                m.bytes.push_back(k);
                const BlockField field = fieldOf(k);
                if (std::find(m.fields.begin(), m.fields.end(), field) == m.fields.end())
                    m.fields.push_back(field);
            }
            // Identical programs add no mismatch.
            if (m.bytes.empty())
                continue;
        }
        report.mismatches.push_back(std::move(m));
    }
    return report;
}

VerifyReport VerifyTransmission(SerialDriver &driver, const ProgramList &programs, const TransferHooks &hooks)
{
    QByteArray read;
    const LinkResult code = ReadBackSchedule(driver, read, hooks);
    if (code != LinkResult::Ok) {
        VerifyReport failed;
        failed.code = code;
        return failed;
    }
    return CompareWithPrograms(programs, read);
}

VerifyReport CompareWithPrograms(const ProgramList &programs, const QByteArray &read)
{
    const QByteArray sent = SentSchedule(programs);
    VerifyReport report = CompareSchedules(sent, read);
    // The byte comparison counted program slots in the sent bytes. The count is redone here as the
    // numbers held by the project's programs, each number counted once even when several programs
    // share it.
    report.programsSent = 0;
    for (int n = 1; n <= kSlotCount; ++n) {
        // FindProgByNumber gives a 1-based position, or 0 when no program has that number, hence
        // the position - 1 below.
        const int position = FindProgByNumber(programs, n);
        if (position == 0)
            continue; // a free slot: the bytes said it all
        ++report.programsSent;
        const qsizetype at = qsizetype(n - 1) * kBlockSize;
        const QByteArray back = read.mid(at, kBlockSize);
        // A program whose block went out as a free slot is missing all the same.
        const bool missing = !holdsProgram(back);
        // A missing slot gets no field list. Otherwise the decoded block is checked against the
        // program, so values altered in packing are caught even when the bytes agree.
        const std::vector<BlockField> fields = missing ? std::vector<BlockField>{}
                                                       : unheldFields(programs[position - 1], back);
        if (!missing && fields.empty())
            continue;
        auto m = std::find_if(report.mismatches.begin(), report.mismatches.end(),
                              [n](const BlockMismatch &x) { return x.number == n; });
        // A mismatch the byte comparison did not find is inserted before the first entry with a
        // higher number, so the list stays in slot order.
        if (m == report.mismatches.end()) {
            BlockMismatch added{n, missing ? BlockMismatch::Kind::Missing : BlockMismatch::Kind::Differs,
                                sent.mid(at, kBlockSize), back, {}, {}};
            m = report.mismatches.insert(
                std::find_if(report.mismatches.begin(), report.mismatches.end(),
                             [n](const BlockMismatch &x) { return x.number > n; }),
                std::move(added));
        }
        // Missing and Extra entries carry no fields; only a Differs entry gets the decoded fields
        // merged into what the byte comparison found.
        if (m->kind != BlockMismatch::Kind::Differs)
            continue;
        for (BlockField field : fields)
            addField(*m, field);
        // Byte 0 comes first in a block.
        std::sort(m->fields.begin(), m->fields.end(), [](BlockField a, BlockField b) {
            // Other is the last enumerator but stands for byte 0, so it is ranked as -1 and comes
            // first; the rest keep their enum order, which follows the byte ranges.
            return (a == BlockField::Other ? -1 : int(a)) < (b == BlockField::Other ? -1 : int(b));
        });
    }
    return report;
}

LinkResult TransmitAndVerify(SerialDriver &driver, const ProgramList &programs, const Text &projectName, bool verify,
                             VerifyReport &report, const TransferHooks &transmitHooks,
                             const TransferHooks &verifyHooks)
{
    // The report is cleared first, so it stays empty when the transmit fails or verification is
    // off.
    report = VerifyReport{};
    const LinkResult code = TransmitPrograms(driver, programs, projectName, transmitHooks);
    if (code != LinkResult::Ok || !verify)
        return code;
    report = VerifyTransmission(driver, programs, verifyHooks);
    // A failed read-back returns its own code. A completed one returns Ok even when mismatches
    // were found; the caller reads those from `report`.
    return report.code;
}

} // namespace horalis
