// A project as the user's file gives it, through everything that reads its
// schedule: the checks, a week of the agenda and the player's blocks. Nothing
// may crash or hang, and whenever the checks find no value that a block
// cannot carry (the errors that stop an export or a transmission), each
// program's block must read back as the program the user sees: the player
// would otherwise run something else without a word.

#include "model/DeviceBlock.h"
#include "schedule/Agenda.h"
#include "schedule/Checks.h"
#include "storage/ProjectFile.h"
#include "storage/ScheduleFile.h"

#include <QBuffer>

#include <cstdlib>

using namespace horalis;

namespace {

// The fields a block carries, compared as the player reads them.
bool sameCarried(const TimerProgram &meant, const TimerProgram &held)
{
    const auto flag = [](quint8 v) { return v == 1 ? 1 : 0; };
    return held.Number == meant.Number && held.ActionCount == meant.ActionCount && held.OnOff == flag(meant.OnOff)
        && held.Active == flag(meant.Active) && held.TimerMode == meant.TimerMode
        && held.Priority == flag(meant.Priority) && held.ActionCode == meant.ActionCode
        && held.ActionParam == meant.ActionParam && held.ActionValue == meant.ActionValue
        && held.WeekDay == meant.WeekDay && held.GetYear() == meant.GetYear() && held.GetMonth() == meant.GetMonth()
        && held.GetDay() == meant.GetDay() && held.GetHour() == meant.GetHour()
        && held.GetMinute() == meant.GetMinute();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Day-month-year with '/', as the corpus is written; any other order is read too.
    DateFormat format;
    format.order = DateFormat::Order::DMY;
    format.separator = '/';
    ProjectData project;
    std::optional<DateFormat> otherOrder;
    if (!ReadProjectFile(buffer, project, format, {}, &otherOrder).ok)
        return 0;
    const ProgramList &programs = project.Programs;

    // Monday 7 December 2026, 09:30.
    const TDateTime now = EncodeDate(2026, 12, 7) + EncodeTime(9, 30, 0, 0);
    const QList<Finding> findings = CheckSchedule(programs, now, kEnglish);
    for (const Finding &f : findings)
        if (f.message.isEmpty() || f.row < 0 || f.row >= programs.size())
            std::abort();

    const Agenda agenda = ComputeAgenda(programs, QDate(2026, 12, 7), 7);
    for (const Firing &f : agenda.firings)
        if (f.minute < 0 || f.minute >= 7 * kMinutesPerDay || f.row < 0 || f.row >= programs.size()
            || programs[f.row].Number != f.number)
            std::abort();

    const QByteArray schedule = ScheduleBytes(programs, format);
    if (schedule.size() < kScheduleBytes)
        std::abort();
    // Other errors (two programs on one number...) leave each block as it is.
    if (!TransferStoppers(findings).isEmpty())
        return 0;
    const std::array<int, 256> rows = CountingRows(programs);
    for (int n = 1; n <= kSlotCount; ++n) {
        const BlockBytes block = UnpackBlockBytes(schedule.mid(qsizetype(n - 1) * kBlockSize, kBlockSize));
        const int row = rows[std::size_t(n)];
        if (row < 0) {
            if (!IsFreeSlot(block))
                std::abort(); // a number the project does not carry must stay free
            continue;
        }
        TimerProgram held = programs[row];
        if (IsFreeSlot(block) || !BlockToProgram(held, block) || !sameCarried(programs[row], held))
            std::abort();
    }
    return 0;
}
