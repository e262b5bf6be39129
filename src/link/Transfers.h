#pragma once
// The two transfers with the player: the whole schedule out (255 blocks, the
// project name into the EEPROM, the end of transfer) and the whole schedule
// back in. They run on the caller's thread; the caller shows the progress and
// the messages through the hooks.

#include "link/LinkResult.h"
#include "link/SerialDriver.h"
#include "model/ProgramList.h"

#include <functional>

namespace horalis {

struct TransferHooks {
    Language language = kEnglish;
    // The 255-step display starts: bar at 0, shown.
    std::function<void()> start;
    // Program n (1..255) has been exchanged: bar one step on, caption
    // "Program(s) : " n " to 255 ". Also called for the program whose exchange
    // failed, before the run stops.
    std::function<void(int n)> advance;
    // The closing display ("Finalization Step...").
    std::function<void()> finalization;
    // A warning box with LinkMessage(code, language).
    std::function<void(LinkResult code)> showResult;
    // A warning box with another text (program limit, unusable block).
    std::function<void(const QString &message)> showMessage;
};

// Takes one received program into the project (appended at the end). Returns
// false, and takes nothing, when the project already holds 255 programs; the
// receive then shows the program limit message itself, so the callback shows
// nothing.
using AddReceivedProgram = std::function<bool(const TimerProgram &program)>;
// The callback for a plain list.
AddReceivedProgram AppendTo(ProgramList &programs);

// The frames sent for slot n (1..255): the program of that number (the last
// one in list order), else `placeholder` numbered n with the free-slot marker.
void SlotBlock(const ProgramList &programs, int n, TimerProgram &placeholder, BlockBytes &frames);

// Every transfer below also stops when the driver's cancel flag is raised:
// at once, showing nothing, with the end of transfer still sent, returning
// NotReady (see EndCancelled).

// Sends the 255 slots in number order (the last program of the list wins for
// a doubled number; a free number goes as an empty slot), then the project
// name, then the end of transfer. The first failing exchange is shown and
// ends the run without the end of transfer.
LinkResult TransmitPrograms(SerialDriver &driver, const ProgramList &programs, const Text &projectName,
                            const TransferHooks &hooks);

// Writes the name's first 64 bytes (Windows-1252, 0x00 after its end) to the
// EEPROM. A failure shows "Writing in EEPROM Error" and returns its code.
LinkResult StoreProjectName(SerialDriver &driver, const Text &projectName, const TransferHooks &hooks);

// Asks the player for the 255 slots in number order and adds every slot that
// holds a program, in number order, after the programs already there; then
// ends the transfer (its own result is not reported).
// - A failing exchange is shown; its block is not added; the run stops
//   without the end of transfer.
// - A block whose date or time is impossible is shown with its program
//   number, and a project that is full shows the program limit; in both
//   cases what was received stays, the run stops, the end of transfer is still
//   sent (the line itself is sound) and the result is ReadError.
LinkResult ReceivePrograms(SerialDriver &driver, const AddReceivedProgram &add, const TransferHooks &hooks);

// The end of a cancelled run: the end of transfer goes out so that the
// player is not left in the middle of one; nothing is shown. NotReady.
LinkResult EndCancelled(SerialDriver &driver);

// The port around one transfer: opens `portName` (a failure is shown and
// returned; a port that does not exist is shown as such), runs `operation`, closes the port (a closing failure counts
// only when the operation succeeded; it is not shown).
LinkResult RunOnPort(SerialDriver &driver, const QString &portName, const std::function<LinkResult()> &operation,
                     const TransferHooks &hooks);

} // namespace horalis
