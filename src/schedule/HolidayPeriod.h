#pragma once
// A holiday period said in the schedule's own terms: on the first day, date
// programs that deactivate the programs to silence; on the day after the
// last, date programs that activate them again. The plan is a pure function
// of the list, so the editor's undo step and the tests share it.

#include "model/Palette.h"
#include "model/ProgramList.h"
#include "text/Language.h"

#include <QDate>
#include <QTime>

namespace horalis {

struct HolidayPeriod {
    QDate first;
    QDate last;
    // The minute of the switch, on the first day and on the day after the last.
    QTime at{0, 0};
    // Numbers of the programs to silence.
    QList<quint8> silenced;
    quint32 color = PaletteColor(1);
};

enum class HolidayProblem { None, NothingToSilence, LastBeforeFirst, OutOfRange, NotEnoughNumbers };

struct HolidayPlan {
    HolidayProblem problem = HolidayProblem::None;
    // Programs on each side (off, then as many on).
    int perSide = 0;
    // Free numbers the plan needs and those the list has (room in the list counted).
    int needed = 0;
    int available = 0;
    // The switch-off programs, then the switch-on programs; empty on a problem.
    ProgramList programs;
};

// The plan for `period` over `programs`: the lowest free numbers, up to six
// actions per program, titles and commentary in `language`.
HolidayPlan PlanHolidayPeriod(const ProgramList &programs, const HolidayPeriod &period, Language language);

// Numbers of the programs that fire at least once from `first` to `last`
// (whole days, at most a year ahead), as the agenda states it; ascending.
QList<quint8> ProgramsFiringWithin(const ProgramList &programs, QDate first, QDate last);

// "3 programs on 20/12/2026 deactivate 14 programs; ...", or the problem in words.
QString HolidaySummary(const HolidayPlan &plan, const HolidayPeriod &period, Language language);

} // namespace horalis
