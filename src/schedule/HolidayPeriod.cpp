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

constexpr quint8 kActivateCode = ToByte(ActionCode::Activate);
constexpr quint8 kDeactivateCode = ToByte(ActionCode::Desactivate);
// The player keeps two digits of the year.
constexpr int kFirstYear = 2000;
constexpr int kLastYear = 2099;

QList<quint8> sortedUnique(QList<quint8> numbers)
{
    numbers.removeAll(quint8(0));
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

QList<quint8> freeNumbers(const ProgramList &programs)
{
    std::bitset<256> used;
    for (const TOrvikProg &p : programs)
        used.set(p.Number);
    QList<quint8> free;
    for (int n = 1; n <= kMaxPrograms; ++n)
        if (!used.test(std::size_t(n)))
            free.append(quint8(n));
    return free;
}

TOrvikProg switchProgram(quint8 number, QDate day, QTime at, quint8 code, const QList<quint8> &targets)
{
    TOrvikProg p;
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

} // namespace

HolidayPlan PlanHolidayPeriod(const ProgramList &programs, const HolidayPeriod &period, Language language)
{
    HolidayPlan plan;
    const QList<quint8> silenced = sortedUnique(period.silenced);
    if (!period.first.isValid() || !period.last.isValid() || period.first.year() < kFirstYear
        || period.last.addDays(1).year() > kLastYear) {
        plan.problem = HolidayProblem::OutOfRange;
        return plan;
    }
    if (period.last < period.first) {
        plan.problem = HolidayProblem::LastBeforeFirst;
        return plan;
    }
    if (silenced.isEmpty()) {
        plan.problem = HolidayProblem::NothingToSilence;
        return plan;
    }

    plan.perSide = int((silenced.size() + kActionSlots - 1) / kActionSlots);
    plan.needed = 2 * plan.perSide;
    const QList<quint8> free = freeNumbers(programs);
    plan.available = std::min(int(free.size()), kMaxPrograms - int(programs.size()));
    if (plan.needed > plan.available) {
        plan.problem = HolidayProblem::NotEnoughNumbers;
        return plan;
    }

    const QString shortPattern = Tr(kShortDatePattern, language);
    const QString pattern = Tr(kDatePattern, language);
    const QString from = period.first.toString(shortPattern);
    const QString to = period.last.toString(shortPattern);
    const QByteArray commentary = cp1252::fromUnicode(
        Tr(kCommentary, language).arg(period.first.toString(pattern), period.last.toString(pattern)));
    const QDate resume = period.last.addDays(1);
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < plan.perSide; ++i) {
            const QList<quint8> targets = silenced.mid(qsizetype(i) * kActionSlots, kActionSlots);
            const quint8 number = free[side * plan.perSide + i];
            TOrvikProg p = side == 0 ? switchProgram(number, period.first, period.at, kDeactivateCode, targets)
                                     : switchProgram(number, resume, period.at, kActivateCode, targets);
            p.Title = cp1252::fromUnicode(
                Tr(side == 0 ? kTitleOff : kTitleOn, language).arg(from, to).arg(i + 1).arg(plan.perSide));
            p.Color = period.color;
            p.Commentary = {commentary};
            plan.programs.append(p);
        }
    }
    return plan;
}

QList<quint8> ProgramsFiringWithin(const ProgramList &programs, QDate first, QDate last)
{
    if (!first.isValid() || !last.isValid() || last < first)
        return {};
    const int days = int(std::min<qint64>(first.daysTo(last) + 1, kMaxAgendaDays));
    std::bitset<256> fires;
    for (const Firing &f : ComputeAgenda(programs, first, days).firings)
        fires.set(f.number);
    QList<quint8> numbers;
    for (int n = 1; n <= kMaxPrograms; ++n)
        if (fires.test(std::size_t(n)))
            numbers.append(quint8(n));
    return numbers;
}

QString HolidaySummary(const HolidayPlan &plan, const HolidayPeriod &period, Language language)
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
    const QString pattern = Tr(kDatePattern, language);
    const QString first = period.first.toString(pattern);
    const QString resume = period.last.addDays(1).toString(pattern);
    const QList<quint8> silenced = sortedUnique(period.silenced);
    const bool single = silenced.size() == 1;
    const OwnText &sentence = single ? kSummarySingle : plan.perSide == 1 ? kSummaryOne : kSummaryMany;
    const QString count = single ? ZeroPadded(silenced.first(), 3) : QString::number(silenced.size());
    return Tr(sentence, language).arg(QString::number(plan.perSide), first, count, resume);
}

} // namespace horalis
