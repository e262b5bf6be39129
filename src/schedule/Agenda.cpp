#include "schedule/Agenda.h"

#include "model/ActionRules.h"
#include "text/Cp1252.h"
#include "text/ProgramText.h"

#include <algorithm>
#include <map>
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

QDate dateOf(const TimerProgram &p)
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

int UsedActionCount(const TimerProgram &program) { return std::min<int>(program.ActionCount, kActionSlots); }

QStringList ActionsInWords(const TimerProgram &program, Language language)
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

namespace {

// The schedule laid out for the simulation: what each weekday offers, the
// dated programs, and what each program switches.
struct Schedule {
    std::array<int, 256> rows{};
    std::array<bool, 256> saved{};
    // What each weekday (index 1..7) offers, whatever the date; dated programs aside.
    std::array<std::vector<Slot>, 8> byWeekDay;
    // The same, only the programs that switch others: all that moves the flags.
    std::array<std::vector<Slot>, 8> switchingByWeekDay;
    std::vector<DatedSlot> dated;
    // The Activate and Desactivate Prog actions of each number, in slot order.
    std::array<std::vector<std::pair<quint8, bool>>, 256> switches;

    explicit Schedule(const ProgramList &programs);
};

// Each list holds ascending numbers already, so a stable sort by minute
// (a counting sort: 1440 buckets) leaves it by minute, then by number.
void sortByMinute(std::vector<Slot> &candidates)
{
    std::vector<int> starts(kMinutesPerDay + 1);
    for (const Slot &c : candidates)
        ++starts[std::size_t(c.minuteOfDay + 1)];
    for (std::size_t m = 1; m < starts.size(); ++m)
        starts[m] += starts[m - 1];
    std::vector<Slot> sorted(candidates.size());
    for (const Slot &c : candidates)
        sorted[std::size_t(starts[std::size_t(c.minuteOfDay)]++)] = c;
    candidates.swap(sorted);
}

Schedule::Schedule(const ProgramList &programs)
    : rows(CountingRows(programs))
{
    for (int number = 1; number < 256; ++number) {
        if (rows[number] < 0)
            continue;
        const TimerProgram &p = programs[rows[number]];
        saved[number] = p.Active == 1;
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
    for (int wd = 1; wd <= 7; ++wd) {
        sortByMinute(byWeekDay[wd]);
        for (const Slot &c : byWeekDay[wd])
            if (!switches[c.number].empty())
                switchingByWeekDay[wd].push_back(c);
    }
    std::sort(dated.begin(), dated.end(), [](const DatedSlot &a, const DatedSlot &b) {
        return a.date != b.date ? a.date < b.date : a.slot < b.slot;
    });
}

// The player's flags, minute after minute.
class Player {
public:
    explicit Player(const Schedule &schedule)
        : m_schedule(schedule)
        , m_active(schedule.saved)
    {
    }

    const std::array<bool, 256> &active() const { return m_active; }

    // One day, up to (not including) the minute `endMinute`: `fire(minuteOfDay,
    // number)` for each firing, `changed(minuteOfDay, number, active)` for each
    // real change (minuteOfDay may be 1440: the next day's first minute). With
    // `switchingOnly`, only the programs that move the flags are followed.
    template <class Fire, class Changed>
    void runDay(QDate date, bool switchingOnly, Fire &&fire, Changed &&changed, int endMinute = kMinutesPerDay)
    {
        const auto &byWeekDay = switchingOnly ? m_schedule.switchingByWeekDay : m_schedule.byWeekDay;
        const std::vector<Slot> *candidates = &byWeekDay[std::size_t(date.dayOfWeek())];
        const auto dated = std::lower_bound(m_schedule.dated.begin(), m_schedule.dated.end(), date,
                                            [](const DatedSlot &d, QDate day) { return d.date < day; });
        if (dated != m_schedule.dated.end() && dated->date == date) {
            m_withDated = *candidates;
            for (auto d = dated; d != m_schedule.dated.end() && d->date == date; ++d)
                if (!switchingOnly || !m_schedule.switches[d->slot.number].empty())
                    m_withDated.push_back(d->slot);
            std::sort(m_withDated.begin(), m_withDated.end());
            candidates = &m_withDated;
        }
        for (std::size_t i = 0; i < candidates->size();) {
            const int minuteOfDay = (*candidates)[i].minuteOfDay;
            if (minuteOfDay >= endMinute)
                break;
            // Who fires is decided on the state at the start of the minute...
            m_firingNow.clear();
            for (; i < candidates->size() && (*candidates)[i].minuteOfDay == minuteOfDay; ++i) {
                const quint8 n = (*candidates)[i].number;
                if (m_active[n]) {
                    m_firingNow.push_back(n);
                    fire(minuteOfDay, n);
                }
            }
            // ...and what they switch counts from the next minute on, slot after slot.
            m_touched.clear();
            for (const quint8 n : m_firingNow) {
                for (const auto &[switched, on] : m_schedule.switches[n]) {
                    const auto target = switched; // clang 14 cannot capture a structured binding
                    if (std::none_of(m_touched.begin(), m_touched.end(), [&](const auto &t) { return t.first == target; }))
                        m_touched.push_back({target, m_active[target]});
                    m_active[target] = on;
                }
            }
            for (const auto &[target, before] : m_touched)
                if (m_active[target] != before)
                    changed(minuteOfDay + 1, target, m_active[target]);
        }
    }

    // From `since` 00:00 to `to` 00:00. Without dated programs in between, the
    // days repeat week after week: once the flags at the start of a week equal
    // those at the start of an earlier one, whole cycles are skipped.
    void fastForward(QDate since, QDate to)
    {
        const qint64 total = since.daysTo(to);
        bool switching = false;
        for (const auto &s : m_schedule.switches)
            switching = switching || !s.empty();
        if (!switching || total <= 0)
            return;
        std::vector<qint64> datedDays; // the days a dated switching program comes due
        for (const DatedSlot &d : m_schedule.dated)
            if (!m_schedule.switches[d.slot.number].empty() && d.date.isValid()) {
                const qint64 day = since.daysTo(d.date);
                if (day >= 0 && day < total && (datedDays.empty() || datedDays.back() != day))
                    datedDays.push_back(day);
            }
        std::map<Flags, qint64> seen; // week starts since the last dated day
        auto nextDated = datedDays.begin();
        const auto none = [](int, quint8, bool) {};
        const auto noFire = [](int, quint8) {};
        for (qint64 day = 0; day < total;) {
            while (nextDated != datedDays.end() && *nextDated < day)
                ++nextDated;
            const qint64 limit = nextDated == datedDays.end() ? total : *nextDated;
            if (day % 7 == 0 && day < limit) {
                const Flags flags = packed();
                const auto [earlier, isNew] = seen.emplace(flags, day);
                if (!isNew) {
                    const qint64 period = day - earlier->second;
                    const qint64 skipped = (limit - day) / period * period;
                    if (skipped > 0) {
                        day += skipped;
                        seen.clear();
                        continue;
                    }
                }
            }
            if (day == limit)
                seen.clear();
            runDay(since.addDays(day), true, noFire, none);
            ++day;
        }
    }

private:
    using Flags = std::array<quint64, 4>;
    Flags packed() const
    {
        Flags flags{};
        for (std::size_t n = 0; n < 256; ++n)
            if (m_active[n])
                flags[n / 64] |= quint64(1) << (n % 64);
        return flags;
    }

    const Schedule &m_schedule;
    std::array<bool, 256> m_active;
    std::vector<Slot> m_withDated;
    std::vector<quint8> m_firingNow;
    std::vector<std::pair<quint8, bool>> m_touched;
};

} // namespace

bool AgendaStartAllowed(QDate since, QDate from, int days)
{
    return since.isValid() && from.isValid() && since <= from &&
           from.addDays(std::clamp(days, 1, kMaxAgendaDays)) <= since.addYears(kMaxAgendaYearsAfterStart);
}

QDate DefaultAgendaStart(QDate from, QDate today) { return from.isValid() && from < today ? from : today; }

QDate DefaultAgendaStart(QDate from)
{
    const DateParts d = DecodeDate(Now());
    return DefaultAgendaStart(from, QDate(d.year, d.month, d.day));
}

bool ForEachFiring(const ProgramList &programs, QDate from, int days, QDate since,
                   const std::function<void(const Firing &)> &firing,
                   const std::function<void(const ActivityChange &)> &change)
{
    days = std::clamp(days, 1, kMaxAgendaDays);
    if (!AgendaStartAllowed(since, from, days))
        return false;
    const Schedule schedule(programs);
    Player player(schedule);
    player.fastForward(since, from);
    const int windowMinutes = days * kMinutesPerDay;
    for (int day = 0; day < days; ++day) {
        const int dayStart = day * kMinutesPerDay;
        player.runDay(
            from.addDays(day), false,
            [&](int minuteOfDay, quint8 n) { firing({dayStart + minuteOfDay, n, schedule.rows[n]}); },
            [&](int minuteOfDay, quint8 n, bool on) {
                if (change && dayStart + minuteOfDay < windowMinutes)
                    change({dayStart + minuteOfDay, n, on});
            });
    }
    return true;
}

Agenda ComputeAgenda(const ProgramList &programs, QDate from, int days) { return ComputeAgenda(programs, from, days, from); }

Agenda ComputeAgenda(const ProgramList &programs, QDate from, int days, QDate since)
{
    Agenda agenda;
    agenda.from = from;
    agenda.days = std::clamp(days, 1, kMaxAgendaDays);
    agenda.since = since;
    agenda.refused = !ForEachFiring(
        programs, from, agenda.days, since, [&](const Firing &f) { agenda.firings.append(f); },
        [&](const ActivityChange &c) { agenda.changes.append(c); });
    return agenda;
}

std::array<bool, 256> ActiveFlagsAt(const ProgramList &programs, QDate since, QDateTime at)
{
    const Schedule schedule(programs);
    Player player(schedule);
    const QDateTime start(since, QTime(0, 0));
    if (!since.isValid() || !at.isValid() || at <= start)
        return schedule.saved;
    player.fastForward(since, at.date());
    const int minuteOfDay = at.time().hour() * 60 + at.time().minute();
    player.runDay(at.date(), true, [](int, quint8) {}, [](int, quint8, bool) {}, minuteOfDay);
    return player.active();
}

} // namespace horalis
