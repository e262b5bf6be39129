/*
 * Turns holiday periods into dated switch programs for the player. For each period, sidesOf checks
 * the dates and years, sorts the numbers to silence and decides which of them come back, using
 * ActiveFlagsAt and a scan for programs that switch others. PlanHolidayPeriods then checks the
 * total of numbers needed against the free ones and builds, period after period, the switch-off
 * and then the switch-on programs, handing out free numbers in ascending order.
 * ReactivatingPrograms reruns the plan and scans agendas for activations inside the silent window,
 * and HolidaySummary puts a plan into a sentence.
 */
#include "schedule/HolidayPeriod.h"

#include "model/ActionRules.h"
#include "schedule/Agenda.h"
#include "schedule/HolidayTexts.h"
#include "text/Cp1252.h"
#include "text/ProgramText.h"

#include <algorithm>
#include <bitset>

namespace horalis {
namespace {

using namespace holiday_text;

// Held as bytes so they compare directly with the ActionCode slots of a program.
constexpr quint8 kActivateCode = ToByte(ActionCode::Activate);
constexpr quint8 kDeactivateCode = ToByte(ActionCode::Desactivate);
// The player keeps two digits of the year.
constexpr int kFirstYear = 2000;
// sidesOf checks the off moment's year against kFirstYear and the on moment's year against
// kLastYear.
constexpr int kLastYear = 2099;

// Removes 0, sorts and removes duplicates, so {5, 0, 3, 5} becomes {3, 5}; std::unique only drops
// neighbours, which is why the sort comes first.
QList<quint8> sortedUnique(QList<quint8> numbers)
{
    numbers.removeAll(quint8(0));
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// Returns, ascending, the numbers from 1 to kMaxPrograms that no program uses; the 256-bit set
// covers every quint8 Number, so a number above kMaxPrograms is marked but never offered.
QList<quint8> freeNumbers(const ProgramList &programs)
{
    std::bitset<256> used;
    for (const TimerProgram &p : programs)
        used.set(p.Number);
    QList<quint8> free;
    for (int n = 1; n <= kMaxPrograms; ++n)
        if (!used.test(std::size_t(n)))
            free.append(quint8(n));
    return free;
}

// The caller passes at most kActionSlots targets. The first targets.size() slots get `code` with a
// target each; the remaining slots get code 1 and parameter 0, and every slot gets value 255.
// WeekDay takes QDate's day of the week, Monday 1 to Sunday 7.
TimerProgram switchProgram(quint8 number, QDate day, QTime at, quint8 code, const QList<quint8> &targets)
{
    TimerProgram p;
    p.Number = number;
    p.Priority = 1;
    p.OnOff = 1;
    p.Active = 1;
    p.TimerMode = 0;
    p.SetDate(EncodeDate(day.year(), day.month(), day.day()));
    p.Time = EncodeTime(at.hour(), at.minute(), 0, 0);
    p.WeekDay = quint8(day.dayOfWeek());
    p.ActionCount = quint8(targets.size());
    for (std::size_t k = 0; k < kActionSlots; ++k) {
        const bool used = qsizetype(k) < targets.size();
        p.ActionCode[k] = used ? code : 1;
        p.ActionParam[k] = used ? targets[qsizetype(k)] : 0;
        p.ActionValue[k] = 255;
    }
    return p;
}

// The player's clock knows no daylight saving: the minute before is counted
// on the wall clock, whatever the local time zone does that night.
QDateTime minuteBefore(QDate day, QTime at)
{
    // Taking the date and time as UTC keeps the subtraction on the wall clock: 00:00 on a day
    // gives 23:59 of the day before, even on a night when the local zone skips or repeats an hour.
    // The result is then read again as local date and time.
    const QDateTime wall = QDateTime(day, at, Qt::UTC).addSecs(-60);
    return QDateTime(wall.date(), wall.time());
}

// Programs (by number) that some program of the list activates or deactivates.
std::bitset<256> switchedNumbers(const ProgramList &programs)
{
    std::bitset<256> switched;
    // Only rows that CountingRows gives a non-negative index are read; every used action slot
    // whose code is Activate or Deactivate marks its parameter.
    const std::array<int, 256> rows = CountingRows(programs);
    for (int number = 1; number < 256; ++number) {
        if (rows[number] < 0)
            continue;
        const TimerProgram &p = programs[rows[number]];
        for (int k = 0; k < UsedActionCount(p); ++k) {
            const quint8 code = p.ActionCode[std::size_t(k)];
            if (code == kActivateCode || code == kDeactivateCode)
                switched.set(p.ActionParam[std::size_t(k)]);
        }
    }
    // Bit 0 is cleared because parameter 0 names no program.
    switched.reset(0);
    return switched;
}

// One period's two sides before numbers are given: who is silenced, who comes back.
struct Sides {
    // Ascending and once each, without 0.
    QList<quint8> silenced;
    // The subset of `silenced` that the switch-on programs activate again.
    QList<quint8> restored;
    // Programs needed on each side, the target count divided by kActionSlots and rounded up.
    int off = 0;
    int on = 0;
};

// sides.silenced is filled before any check, so it is set even when a problem is returned. The
// order of the checks decides the problem reported: invalid dates or time, or an off moment before
// 2000, give OutOfRange before the order of the days is checked; the on moment's year is checked
// only after that.
HolidayProblem sidesOf(const ProgramList &programs, const HolidayPeriod &period, QDate today, Sides &sides)
{
    sides.silenced = sortedUnique(period.silenced);
    if (!period.first.isValid() || !period.last.isValid() || !period.at.isValid()
        || HolidayOffMoment(period).date().year() < kFirstYear)
        return HolidayProblem::OutOfRange;
    if (period.last < period.first)
        return HolidayProblem::LastBeforeFirst;
    if (HolidayOnMoment(period).date().year() > kLastYear)
        return HolidayProblem::OutOfRange;
    if (sides.silenced.isEmpty())
        return HolidayProblem::NothingToSilence;
    // Back are those the player would hold active at the first minute back,
    // had the holiday never been; the others return through their own switches.
    const std::array<bool, 256> active = ActiveFlagsAt(programs, HolidayLoadDay(today, period.first),
                                                       QDateTime(period.last.addDays(1), period.at));
    const std::bitset<256> switched = switchedNumbers(programs);
    // A silenced program comes back when it would be active at the first minute back, or when no
    // program ever switches it, as nothing else would bring it back.
    for (quint8 n : sides.silenced)
        if (active[n] || !switched.test(n))
            sides.restored.append(n);
    // With 14 silenced and 6 slots, (14 + 5) / 6 gives 3 programs; no restored program gives 0
    // switch-on programs.
    sides.off = int((sides.silenced.size() + kActionSlots - 1) / kActionSlots);
    sides.on = int((sides.restored.size() + kActionSlots - 1) / kActionSlots);
    return HolidayProblem::None;
}

} // namespace

// An invalid `today` gives `first`. Planning on 2026-12-01 for a period from 2026-12-20 gives
// 2026-12-01; planning on 2026-12-25 gives 2026-12-20.
QDate HolidayLoadDay(QDate today, QDate first) { return today.isValid() && today < first ? today : first; }

QDateTime HolidayOffMoment(const HolidayPeriod &period) { return minuteBefore(period.first, period.at); }

// With last day 2027-01-03 and switch time 00:00, the minute before 2027-01-04 00:00 is 2027-01-03
// 23:59.
QDateTime HolidayOnMoment(const HolidayPeriod &period) { return minuteBefore(period.last.addDays(1), period.at); }

HolidayPlan PlanHolidayPeriod(const ProgramList &programs, const HolidayPeriod &period, QDate today,
                              Language language)
{
    return PlanHolidayPeriods(programs, {period}, today, language);
}

HolidayPlan PlanHolidayPeriods(const ProgramList &programs, const QList<HolidayPeriod> &periods, QDate today,
                               Language language)
{
    HolidayPlan plan;
    QList<Sides> sides(periods.size());
    for (qsizetype i = 0; i < periods.size(); ++i) {
        // The first period with a problem ends the planning, with plan.programs still empty.
        plan.problem = sidesOf(programs, periods[i], today, sides[i]);
        if (plan.problem != HolidayProblem::None)
            return plan;
        plan.offPrograms += sides[i].off;
        plan.onPrograms += sides[i].on;
    }
    // silenced and restored are filled only when a single period is planned; several periods leave
    // them empty.
    if (periods.size() == 1) {
        plan.silenced = sides[0].silenced;
        plan.restored = sides[0].restored;
    }
    plan.needed = plan.offPrograms + plan.onPrograms;
    const QList<quint8> free = freeNumbers(programs);
    // The smaller of the unused numbers and the room left below kMaxPrograms programs.
    plan.available = std::min(int(free.size()), kMaxPrograms - int(programs.size()));
    if (plan.needed > plan.available) {
        plan.problem = HolidayProblem::NotEnoughNumbers;
        return plan;
    }

    const QString shortPattern = Tr(kShortDatePattern, language);
    const QString pattern = Tr(kDatePattern, language);
    // nextFree runs across all periods and both sides, so the numbers rise in creation order;
    // needed ≤ available ≤ free.size() keeps every index in range.
    qsizetype nextFree = 0;
    for (qsizetype i = 0; i < periods.size(); ++i) {
        const HolidayPeriod &period = periods[i];
        const QString from = period.first.toString(shortPattern);
        const QString to = period.last.toString(shortPattern);
        const QByteArray commentary = cp1252::fromUnicode(
            Tr(kCommentary, language).arg(period.first.toString(pattern), period.last.toString(pattern)));
        for (int side = 0; side < 2; ++side) {
            const QList<quint8> &targets = side == 0 ? sides[i].silenced : sides[i].restored;
            const int count = side == 0 ? sides[i].off : sides[i].on;
            const QDateTime moment = side == 0 ? HolidayOffMoment(period) : HolidayOnMoment(period);
            for (int k = 0; k < count; ++k) {
                TimerProgram p = switchProgram(free[nextFree++], moment.date(), moment.time(),
                                               side == 0 ? kDeactivateCode : kActivateCode,
                                               targets.mid(qsizetype(k) * kActionSlots, kActionSlots));
                p.Title = cp1252::fromUnicode(
                    Tr(side == 0 ? kTitleOff : kTitleOn, language).arg(from, to).arg(k + 1).arg(count));
                p.Color = period.color;
                p.Commentary = {commentary};
                plan.programs.append(p);
            }
        }
    }
    return plan;
}

QList<quint8> ProgramsFiringWithin(const ProgramList &programs, QDate first, QDate last, QDate today)
{
    if (!first.isValid() || !last.isValid() || last < first)
        return {};
    // The count of days is capped at kMaxAgendaDays, so only that many days from `first` are
    // looked at.
    const int days = int(std::min<qint64>(first.daysTo(last) + 1, kMaxAgendaDays));
    std::bitset<256> fires;
    for (const Firing &f : ComputeAgenda(programs, first, days, HolidayLoadDay(today, first)).firings)
        fires.set(f.number);
    QList<quint8> numbers;
    for (int n = 1; n <= kMaxPrograms; ++n)
        if (fires.test(std::size_t(n)))
            numbers.append(quint8(n));
    return numbers;
}

QList<quint8> ReactivatingPrograms(const ProgramList &programs, const HolidayPeriod &period, QDate today)
{
    // The texts are not used here, so the language only has to be a valid one; any problem gives
    // an empty list.
    const HolidayPlan plan = PlanHolidayPeriod(programs, period, today, kEnglish);
    if (plan.problem != HolidayProblem::None)
        return {};
    std::bitset<256> silenced;
    for (quint8 n : plan.silenced)
        silenced.set(n);
    std::bitset<256> created;
    for (const TimerProgram &p : plan.programs)
        created.set(p.Number);
    // The programs left on that carry an Activate Prog for a silenced one.
    ProgramList with = programs;
    with.append(plan.programs);
    const std::array<int, 256> rows = CountingRows(with);
    std::bitset<256> suspects;
    for (int number = 1; number < 256; ++number) {
        if (rows[number] < 0 || created.test(std::size_t(number)) || silenced.test(std::size_t(number)))
            continue;
        const TimerProgram &p = with[rows[number]];
        for (int k = 0; k < UsedActionCount(p); ++k)
            if (p.ActionCode[std::size_t(k)] == kActivateCode && silenced.test(p.ActionParam[std::size_t(k)]))
                suspects.set(std::size_t(number));
    }
    if (suspects.none())
        return {};

    // Those of them that fire while the period is silent (a firing at the
    // switch-on minute counts from the first minute back, so not within).
    const QDateTime off = HolidayOffMoment(period);
    const QDateTime on = HolidayOnMoment(period);
    // Each agenda is computed as loaded on the earlier of the load day and the off day.
    const QDate since = std::min(HolidayLoadDay(today, period.first), off.date());
    std::bitset<256> found;
    // Days from the off date to the on date are covered in slices of kMaxAgendaDays, and only
    // firings in the half-open span from the off moment to the on moment are kept.
    for (QDate from = off.date(); from <= on.date(); from = from.addDays(kMaxAgendaDays)) {
        const int days = int(std::min<qint64>(from.daysTo(on.date()) + 1, kMaxAgendaDays));
        const Agenda agenda = ComputeAgenda(with, from, days, since);
        for (const Firing &f : agenda.firings) {
            const QDateTime t = agenda.timeOf(f);
            if (t >= off && t < on && suspects.test(f.number))
                found.set(f.number);
        }
    }
    QList<quint8> numbers;
    for (int n = 1; n <= kMaxPrograms; ++n)
        if (found.test(std::size_t(n)))
            numbers.append(quint8(n));
    return numbers;
}

QString HolidaySummary(const HolidayPlan &plan, const HolidayPeriod &period, Language language,
                       const QString &datePattern)
{
    switch (plan.problem) {
    case HolidayProblem::NothingToSilence:
        return Tr(kNothingToSilence, language);
    case HolidayProblem::LastBeforeFirst:
        return Tr(kLastBeforeFirst, language);
    case HolidayProblem::OutOfRange:
        return Tr(kOutOfRange, language);
    case HolidayProblem::NotEnoughNumbers:
        return Tr(kNotEnoughNumbers, language).arg(plan.needed).arg(plan.available);
    case HolidayProblem::None:
        break;
    }
    // An empty datePattern falls back on the language's full pattern.
    const QString pattern = datePattern.isEmpty() ? Tr(kDatePattern, language) : datePattern;
    const QString first = period.first.toString(pattern);
    const QString resume = period.last.addDays(1).toString(pattern);
    const QList<quint8> silenced = sortedUnique(period.silenced);
    // Fewer programs restored than silenced selects the partial sentence with both counts.
    if (plan.restored.size() != silenced.size())
        return Tr(kSummaryPartial, language)
            .arg(first, QString::number(silenced.size()), resume, QString::number(plan.restored.size()));
    const bool single = silenced.size() == 1;
    // One silenced program takes the single form, with its number padded to three digits (7 gives
    // "007"); otherwise the form follows whether one switch-off program is created or more.
    const OwnText &sentence = single ? kSummarySingle : plan.offPrograms == 1 ? kSummaryOne : kSummaryMany;
    const QString count = single ? ZeroPadded(silenced.first(), 3) : QString::number(silenced.size());
    return Tr(sentence, language).arg(QString::number(plan.offPrograms), first, count, resume);
}

} // namespace horalis
