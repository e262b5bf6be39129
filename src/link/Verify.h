#pragma once
// Reading back what a transmit wrote: the player's 255 slots are asked for
// with the receive exchanges into a scratch copy (never into the project) and
// compared, block by block, with the blocks that were sent.

#include "link/Transfers.h"

#include <QByteArray>
#include <vector>

namespace horalis {

// The parts of a block, as the operator knows them.
enum class BlockField : quint8 {
    Number,        // byte 1
    State,         // byte 2: action count, on/off, active
    Mode,          // byte 3: timer mode, priority
    ActionCodes,   // bytes 4..6
    ActionParams,  // bytes 7..12
    Date,          // bytes 13..15: day of the week, month, day, year
    Time,          // bytes 16..17
    ActionValues,  // bytes 18..23
    Other,         // byte 0
};

struct BlockMismatch {
    enum class Kind : quint8 {
        Missing,  // sent as a program, the player's slot is free
        Extra,    // sent as a free slot, the player holds a program there
        Differs,  // both hold a program, the bytes are not the same
    };
    int number = 0;  // the slot, 1..255
    Kind kind = Kind::Differs;
    QByteArray sent;  // the 24 bytes sent
    QByteArray read;  // the 24 bytes read back
    std::vector<int> bytes;          // positions (0..23) that differ, for Differs
    std::vector<BlockField> fields;  // the parts those positions belong to, each once, in block order
};

struct VerifyReport {
    // The read-back's own result: anything but Ok means it could not be
    // compared (the line failed); `mismatches` then holds nothing.
    LinkResult code = LinkResult::Ok;
    int programsSent = 0;  // slots sent holding a program; the project's programs for CompareWithPrograms
    std::vector<BlockMismatch> mismatches;  // in slot order

    bool verified() const { return code == LinkResult::Ok && mismatches.empty(); }
};

// The 6120 bytes TransmitPrograms sends for `programs`, slot 1 first. Free
// slots carry the placeholder made now, as in the transmit.
QByteArray SentSchedule(const ProgramList &programs);

// Asks the player for its 255 slots with the receive exchanges, then ends the
// transfer. `blocks` receives 24 bytes per slot answered. The progress goes
// through `hooks` like a receive's; a failing exchange is shown and stops the
// run without the end of transfer. Nothing is decoded, so a block the
// project could not take is still compared.
LinkResult ReadBackSchedule(SerialDriver &driver, QByteArray &blocks, const TransferHooks &hooks);

// Block-by-block comparison of what was sent and what was read back (both
// 6120 bytes, or shorter: a slot beyond the end counts as not answered).
// A free slot matches a free slot whatever else it carries: the placeholder's
// date is the moment it was made.
VerifyReport CompareSchedules(const QByteArray &sent, const QByteArray &read);

// CompareSchedules of what the programs send against `read`, and then of
// what each program means against what the player holds: a program whose
// values its block cannot carry is a mismatch even when the bytes agree.
VerifyReport CompareWithPrograms(const ProgramList &programs, const QByteArray &read);

// ReadBackSchedule and CompareWithPrograms for the programs of a transmit that
// has just succeeded on the open port.
VerifyReport VerifyTransmission(SerialDriver &driver, const ProgramList &programs, const TransferHooks &hooks);

// The transmit and, when it succeeds and `verify` is set, the read-back.
// The result is the transmit's, else the read-back's; `report` tells what
// the read-back found (left empty when it did not run).
LinkResult TransmitAndVerify(SerialDriver &driver, const ProgramList &programs, const Text &projectName,
                             bool verify, VerifyReport &report, const TransferHooks &transmitHooks,
                             const TransferHooks &verifyHooks);

} // namespace horalis
