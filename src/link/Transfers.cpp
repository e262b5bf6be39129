/*
 * Runs whole transfers over a SerialDriver: sending every slot and then the project name into the
 * EEPROM, receiving every slot into a list, and opening and closing a port around an operation.
 * Each entry point holds a TransferScope, so a hook that calls back into the driver during a run
 * is refused. Progress and failures go out through optional hooks, and call() skips any hook left
 * empty. After each exchange the cancel flag is checked before the result, and a cancelled run
 * ends with EndCancelled: the end-of-transfer command is sent and NotReady returned.
 */
#include "link/Transfers.h"

#include "link/LinkTexts.h"
#include "text/Catalogue.h"

namespace horalis {
namespace {

template <typename Hook, typename... Args>
void call(const Hook &hook, Args &&...args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}

} // namespace

AddReceivedProgram AppendTo(ProgramList &programs)
{
    // Captures the list by reference, so the list must outlive the returned callable. Returning
    // false at kMaxPrograms makes ReceivePrograms report too many programs.
    return [&programs](const TimerProgram &program) {
        if (programs.size() >= kMaxPrograms)
            return false;
        programs.append(program);
        return true;
    };
}

void SlotBlock(const ProgramList &programs, int n, TimerProgram &placeholder, BlockBytes &frames)
{
    // The position is 1-based and 0 means absent: position 3 is programs[2].
    if (const int position = FindProgByNumber(programs, n)) {
        ProgramToBlock(programs[position - 1], frames, false);
    } else {
        // One placeholder is reused for every empty slot; only its number changes.
        placeholder.Number = quint8(n);
        ProgramToBlock(placeholder, frames, true);
    }
}

LinkResult TransmitPrograms(SerialDriver &driver, const ProgramList &programs, const Text &projectName,
                            const TransferHooks &hooks)
{
    SerialDriver::TransferScope scope(driver);
    if (!scope)
        return LinkResult::OpenError;

    call(hooks.start);
    TimerProgram placeholder;
    placeholder.DefaultInActiveProg();
    for (int n = 1; n <= kSlotCount; ++n) {
        BlockBytes frames;
        SlotBlock(programs, n, placeholder, frames);
        // Cancel is checked before the code, so a cancelled exchange ends the transfer whatever it
        // returned.
        const LinkResult code = driver.TransmitProg(frames);
        if (driver.cancelRequested())
            return EndCancelled(driver);
        if (code != LinkResult::Ok)
            call(hooks.showResult, code);
        // On failure, advance still runs, so progress reaches the failed slot; the run then stops
        // without an end-of-transfer command.
        call(hooks.advance, n);
        if (code != LinkResult::Ok)
            return code;
    }
    call(hooks.finalization);

    // The name is written only after every slot succeeded. The end-of-transfer result is ignored.
    const LinkResult code = StoreProjectName(driver, projectName, hooks);
    if (driver.cancelRequested())
        return EndCancelled(driver);
    if (code == LinkResult::Ok)
        driver.EndTransfer();
    return code;
}

LinkResult StoreProjectName(SerialDriver &driver, const Text &projectName, const TransferHooks &hooks)
{
    SerialDriver::TransferScope scope(driver);
    if (!scope)
        return LinkResult::OpenError;

    for (int k = 0; k < kEepromNameBytes; ++k) {
        // The name is padded with zeros to 64 bytes, and longer names are cut. For k = 0 the
        // address is 0x6010, split into high byte 0x60 and low byte 0x10.
        const quint8 byte = k < projectName.size() ? quint8(projectName[k]) : 0;
        const int address = kEepromNameFirst + k;
        const LinkResult code = driver.WriteEepromByte(quint8(address >> 8), quint8(address & 0xFF), byte);
        if (driver.cancelRequested())
            return LinkResult::NotReady; // the caller ends the transfer
        if (code != LinkResult::Ok) {
            // The message shown and the result returned name the same failure.
            call(hooks.showResult, LinkResult::EepromWriteError);
            return LinkResult::EepromWriteError;
        }
    }
    return LinkResult::Ok;
}

LinkResult ReceivePrograms(SerialDriver &driver, const AddReceivedProgram &add, const TransferHooks &hooks)
{
    SerialDriver::TransferScope scope(driver);
    if (!scope)
        return LinkResult::OpenError;

    call(hooks.start);
    TimerProgram placeholder;
    placeholder.DefaultInActiveProg();
    for (int n = 1; n <= kSlotCount; ++n) {
        BlockBytes frames;
        placeholder.Number = quint8(n);
        // The frames start out as the placeholder; ReceiveProg overwrites them when a block
        // arrives.
        ProgramToBlock(placeholder, frames, false);
        const LinkResult code = driver.ReceiveProg(quint8(n), frames);
        if (driver.cancelRequested())
            return EndCancelled(driver);
        // A failed read stops the run without an end-of-transfer command.
        if (code != LinkResult::Ok) {
            // The frames hold the placeholder or a part of a block: nothing to add.
            call(hooks.showResult, code);
            call(hooks.advance, n);
            return code;
        }
        // Free slots add nothing but still advance the progress.
        if (!IsFreeSlot(frames)) {
            TimerProgram program;
            QString why;
            // Programs added before a bad block stay in the caller's list.
            if (!BlockToProgram(program, frames, &why)) {
                call(hooks.showMessage, why);
                call(hooks.advance, n);
                driver.EndTransfer();
                return LinkResult::ReadError;
            }
            // A missing add callable is treated like a full list.
            if (!add || !add(program)) {
                call(hooks.showMessage, T(text::Limit::TooManyPrograms, hooks.language));
                call(hooks.advance, n);
                driver.EndTransfer();
                return LinkResult::ReadError;
            }
        }
        call(hooks.advance, n);
    }
    call(hooks.finalization);
    driver.EndTransfer();
    return LinkResult::Ok;
}

LinkResult EndCancelled(SerialDriver &driver)
{
    driver.EndTransfer();
    return LinkResult::NotReady;
}

LinkResult RunOnPort(SerialDriver &driver, const QString &portName, const std::function<LinkResult()> &operation,
                     const TransferHooks &hooks)
{
    SerialDriver::TransferScope scope(driver);
    if (!scope)
        return LinkResult::OpenError;

    if (driver.cancelRequested())
        return LinkResult::NotReady;
    LinkResult code = driver.OpenPort(portName);
    // The message is chosen in order: no such port, then the line's own explanation, then the
    // generic result.
    if (code != LinkResult::Ok) {
        // "Opening Error" would send the user looking for a fault in the line.
        if (driver.portMissing())
            call(hooks.showMessage, link_text::NoSuchPortMessage(portName, hooks.language));
        else if (const QString why = driver.failureMessage(hooks.language); !why.isEmpty())
            call(hooks.showMessage, why);
        else
            call(hooks.showResult, code);
        return code;
    }
    // With no operation, the port is only opened and closed, which tests that it opens.
    code = operation ? operation() : LinkResult::Ok;
    // A network line says what went wrong beyond the exchange's own error: the
    // connection was lost.
    if (code != LinkResult::Ok)
        if (const QString why = driver.failureMessage(hooks.language); !why.isEmpty())
            call(hooks.showMessage, why);
    const LinkResult closed = driver.ClosePort();
    // The port is closed even after a failure. The operation's error wins over the close's, so a
    // close failure shows only when the operation succeeded.
    return code == LinkResult::Ok ? closed : code;
}

} // namespace horalis
