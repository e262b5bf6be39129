#include "schedule/Agenda.h"

#include "model/ActionRules.h"
#include "text/ProgramText.h"

#include <algorithm>
#include <vector>

namespace horalis {
namespace {

constexpr quint8 kActivateCode = ToByte(ActionCode::Activate);
constexpr quint8 kDeactivateCode = ToByte(ActionCode::Desactivate);

// One minute of a day at which a program would fire if it were active.
struct Slot {
    int minuteOfDay;
    quint8 number;
    friend bool operator<(const Slot &a, const Slot &b)
    {
        return a.minuteOfDay != b.minuteOfDay ? a.minuteOfDay < b.minuteOfDay : a.number < b.number;
    }
};

struct DatedSlot {
    QDate date;
    Slot slot;
};

QDate dateOf(const TOrvikProg &p)
{
    const DateParts d = DecodeDate(p.Date);
    return QDate(d.year, d.month, d.day);
}

} // namespace

std::array<int, 256> CountingRows(const ProgramList &programs)
{
    std::array<int, 256> rows;
    rows.fill(-1);
    for (int row = 0; row < programs.size(); ++row)
        rows[programs[row].Number] = row;
    rows[0] = -1;
    return rows;
}

int UsedActionCount(const TOrvikProg &program) { return std::min<int>(program.ActionCount, kActionSlots); }

QStringList ActionsInWords(const TOrvikProg &program, Language language)
{
    QStringList words;
    for (int k = 0; k < UsedActionCount(program); ++k)
        words << ActionDescription(program.ActionCode[std::size_t(k)], program.ActionParam[std::size_t(k)], language)
                     .simplified();
    return words;
}

QDateTime Agenda::timeOf(const Firing &f) const
{
    return QDateTime(from.addDays(f.day()), QTime(f.minuteOfDay() / 60, f.minuteOfDay() % 60));
}

bool Agenda::changesActivity(quint8 number) const
{
    return std::any_of(changes.begin(), changes.end(), [number](const ActivityChange &c) { return c.number == number; });
}

Agenda ComputeAgenda(const ProgramList &programs, QDate from, int days)
{
    Agenda agenda;
    agenda.from = from;
    agenda.days = std::clamp(days, 1, kMaxAgendaDays);
    if (!from.isValid())
        return agenda;

    const std::array<int, 256> rows = CountingRows(programs);
    std::array<bool, 256> active{};
    // What each weekday (index 1..7) offers, whatever the date; dated programs aside.
    std::array<std::vector<Slot>, 8> byWeekDay;
    std::vector<DatedSlot> dated;
    // The Activate and Desactivate Prog actions of each number, in slot order.
    std::array<std::vector<std::pair<quint8, bool>>, 256> switches;
    for (int number = 1; number < 256; ++number) {
        if (rows[number] < 0)
            continue;
        const TOrvikProg &p = programs[rows[number]];
        active[number] = p.Active == 1;
        for (int k = 0; k < UsedActionCount(p); ++k) {
            const quint8 code = p.ActionCode[std::size_t(k)];
            const quint8 target = p.ActionParam[std::size_t(k)];
            if ((code == kActivateCode || code == kDeactivateCode) && target != 0 && rows[target] >= 0)
                switches[number].push_back({target, code == kActivateCode});
        }
        if (p.OnOff != 1)
            continue;
        const auto n = quint8(number);
        const int hour = p.GetHour();
        const int minute = p.GetMinute();
        switch (p.TimerMode) {
        case 0:
            dated.push_back({dateOf(p), {hour * 60 + minute, n}});
            break;
        case 1:
            for (int wd = 1; wd <= 7; ++wd)
                byWeekDay[wd].push_back({hour * 60 + minute, n});
            break;
        case 2:
            if (p.WeekDay >= 1 && p.WeekDay <= 7)
                byWeekDay[p.WeekDay].push_back({hour * 60 + minute, n});
            break;
        case 3:
            for (int wd = 1; wd <= 7; ++wd)
                for (int h = 0; h < 24; ++h)
                    byWeekDay[wd].push_back({h * 60 + minute, n});
            break;
        default:
            break; // a mode the player does not know never fires
        }
    }
    // Each list holds ascending numbers already, so a stable sort by minute
    // (a counting sort: 1440 buckets) leaves it by minute, then by number.
    std::vector<Slot> sorted;
    std::vector<int> starts(kMinutesPerDay + 1);
    for (auto &candidates : byWeekDay) {
        std::fill(starts.begin(), starts.end(), 0);
        for (const Slot &c : candidates)
            ++starts[std::size_t(c.minuteOfDay + 1)];
        for (std::size_t m = 1; m < starts.size(); ++m)
            starts[m] += starts[m - 1];
        sorted.resize(candidates.size());
        for (const Slot &c : candidates)
            sorted[std::size_t(starts[std::size_t(c.minuteOfDay)]++)] = c;
        candidates.swap(sorted);
    }

    const int windowMinutes = agenda.days * kMinutesPerDay;
    std::size_t perWeek = 0;
    for (int wd = 1; wd <= 7; ++wd)
        perWeek += byWeekDay[wd].size();
    agenda.firings.reserve(qsizetype(perWeek * std::size_t(agenda.days) / 7 + dated.size()));
    std::vector<Slot> withDated;
    std::vector<quint8> firingNow;
    std::vector<std::pair<quint8, bool>> touched;
    for (int day = 0; day < agenda.days; ++day) {
        const QDate date = from.addDays(day);
        const std::vector<Slot> *candidates = &byWeekDay[date.dayOfWeek()];
        if (std::any_of(dated.begin(), dated.end(), [&](const DatedSlot &d) { return d.date == date; })) {
            withDated = *candidates;
            for (const DatedSlot &d : dated)
                if (d.date == date)
                    withDated.push_back(d.slot);
            std::sort(withDated.begin(), withDated.end());
            candidates = &withDated;
        }
        for (std::size_t i = 0; i < candidates->size();) {
            const int minuteOfDay = (*candidates)[i].minuteOfDay;
            const int minute = day * kMinutesPerDay + minuteOfDay;
            // Who fires is decided on the state at the start of the minute...
            firingNow.clear();
            for (; i < candidates->size() && (*candidates)[i].minuteOfDay == minuteOfDay; ++i) {
                const quint8 n = (*candidates)[i].number;
                if (active[n]) {
                    firingNow.push_back(n);
                    agenda.firings.append({minute, n, rows[n]});
                }
            }
            // ...and what they switch counts from the next minute on, slot after slot.
            touched.clear();
            for (const quint8 n : firingNow) {
                for (const auto &[switched, on] : switches[n]) {
                    const auto target = switched; // clang 14 cannot capture a structured binding
                    if (std::none_of(touched.begin(), touched.end(), [&](const auto &t) { return t.first == target; }))
                        touched.push_back({target, active[target]});
                    active[target] = on;
                }
            }
            for (const auto &[target, before] : touched)
                if (active[target] != before && minute + 1 < windowMinutes)
                    agenda.changes.append({minute + 1, target, active[target]});
        }
    }
    return agenda;
}

} // namespace horalis
