#pragma once
// A holiday period said in the schedule's own terms: dated programs that
// deactivate the programs to silence one minute before the period begins, and
// dated programs that activate again, one minute before it ends, those of
// them the player would have active at that moment without the holiday. A
// switch counts from the minute after it fires, so the first silent minute is
// the first day at the switch time and the first minute back is the day after
// the last at the switch time. The plan is a pure function of the list, so
// the editor's undo step, the tool and the tests share it.

#include "model/Palette.h"
#include "model/ProgramList.h"
#include "text/Language.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace horalis {

struct HolidayPeriod {
    QDate first;
    QDate last;
    // The first silent minute on the first day, and the first minute back on the day after the last.
    QTime at{0, 0};
    // Numbers of the programs to silence.
    QList<quint8> silenced;
    quint32 color = PaletteColor(1);
};

enum class HolidayProblem { None, NothingToSilence, LastBeforeFirst, OutOfRange, NotEnoughNumbers };

struct HolidayPlan {
    HolidayProblem problem = HolidayProblem::None;
    // Switch-off and switch-on programs created (for all the periods planned).
    int offPrograms = 0;
    int onPrograms = 0;
    // Of a single period: the programs silenced (ascending, once each) and
    // those the switch-on programs activate again.
    QList<quint8> silenced;
    QList<quint8> restored;
    // Free numbers the plan needs and those the list has (room in the list counted).
    int needed = 0;
    int available = 0;
    // Period after period, the switch-off programs, then the switch-on programs; empty on a problem.
    ProgramList programs;
};

// The day the schedule is taken as loaded into the player when a period from
// `first` is planned on `today`: today, or the first day when that is earlier.
QDate HolidayLoadDay(QDate today, QDate first);

// The minutes the switch programs fire: one minute before the first silent
// minute, and one minute before the first minute back.
QDateTime HolidayOffMoment(const HolidayPeriod &period);
QDateTime HolidayOnMoment(const HolidayPeriod &period);

// The plan for `period` over `programs`: the lowest free numbers, up to six
// actions per program, titles and commentary in `language`. Which silenced
// programs come back is read from the agenda of `programs` as loaded on
// HolidayLoadDay(today, first); a silenced program no program switches always does.
HolidayPlan PlanHolidayPeriod(const ProgramList &programs, const HolidayPeriod &period, QDate today,
                              Language language);
// Several periods at once (those of a calendar): each planned against
// `programs` as given, the numbers taken in turn; all or nothing.
HolidayPlan PlanHolidayPeriods(const ProgramList &programs, const QList<HolidayPeriod> &periods, QDate today,
                               Language language);

// Numbers of the programs that fire at least once from `first` to `last`
// (whole days, at most a year ahead), as the agenda states it with the
// schedule loaded on HolidayLoadDay(today, first); ascending.
QList<quint8> ProgramsFiringWithin(const ProgramList &programs, QDate first, QDate last, QDate today);

// The programs left on that would activate a silenced program while the
// period is silent, once the plan's programs are in the list; ascending.
QList<quint8> ReactivatingPrograms(const ProgramList &programs, const HolidayPeriod &period, QDate today);

// "3 programs on 20/12/2026 deactivate 14 programs; ...", or the problem in words;
// the dates in `datePattern` (the language's own when empty).
QString HolidaySummary(const HolidayPlan &plan, const HolidayPeriod &period, Language language,
                       const QString &datePattern = QString());

} // namespace horalis
