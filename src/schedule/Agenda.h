#pragma once
// When the player will fire what: the firings of a project over a window of
// whole days, in local time, as the schedule states them. The player's own
// priority rules may differ; the views say so.
//
// The player holds its Active flags from the moment the schedule was loaded
// into it: the simulation starts at 00:00 of a start day with the project's
// saved flags and runs on to the end of the window, so a window weeks later
// sees the flags the switches of the weeks before have left.

#include "model/ProgramList.h"
#include "text/Language.h"
#include "text/ProgramText.h"

#include <QDate>
#include <QDateTime>
#include <QList>

#include <array>
#include <functional>

namespace horalis {

inline constexpr int kMinutesPerDay = 24 * 60;
inline constexpr int kMaxAgendaDays = 366;
// How far after its start day a window may end.
inline constexpr int kMaxAgendaYearsAfterStart = 10;

struct Firing {
    // Minutes since 00:00 of the window's first day.
    int minute = 0;
    quint8 number = 0;
    // Position in the program list of the program that fires (the last one
    // carrying that number).
    int row = 0;

    int day() const { return minute / kMinutesPerDay; }
    int minuteOfDay() const { return minute % kMinutesPerDay; }
    friend bool operator==(const Firing &, const Firing &) = default;
};

// A program's Active flag taking a new value, from `minute` on (the minute
// after the firing that switched it).
struct ActivityChange {
    int minute = 0;
    quint8 number = 0;
    bool active = false;
    friend bool operator==(const ActivityChange &, const ActivityChange &) = default;
};

struct Agenda {
    QDate from;
    int days = 0;
    // The day at whose 00:00 the schedule is taken as loaded.
    QDate since;
    // The start day is invalid, after the window, or too long before its end:
    // nothing was computed.
    bool refused = false;
    // By minute, then by ascending program number.
    QList<Firing> firings;
    // Only real changes, in time order; a change that would fall after the
    // window is left out.
    QList<ActivityChange> changes;

    QDateTime timeOf(const Firing &f) const;
    // The programs (by number) whose Active flag changes within the window.
    bool changesActivity(quint8 number) const;
};

// The firings from `from` at 00:00 for `days` days (1..kMaxAgendaDays; other
// values are clamped into that range), the schedule loaded at `from` 00:00.
Agenda ComputeAgenda(const ProgramList &programs, QDate from, int days);
// The same window, the schedule loaded at `since` 00:00 (since <= from, and
// the window ending at most kMaxAgendaYearsAfterStart years later; otherwise
// the agenda comes back empty and refused).
Agenda ComputeAgenda(const ProgramList &programs, QDate from, int days, QDate since);

// Whether a window of `days` days from `from` may be computed from `since`.
bool AgendaStartAllowed(QDate since, QDate from, int days);

// The start the views use: today, or the window's first day when that is
// earlier (a week already past starts from its own first day). Without
// `today`, the clock's.
QDate DefaultAgendaStart(QDate from, QDate today);
QDate DefaultAgendaStart(QDate from);

// The same firings, handed over one by one as they are computed, without
// holding them: `firing` for each (in order), `change` (when set) for each
// change of an Active flag inside the window. False, and nothing called, when
// the window is refused.
bool ForEachFiring(const ProgramList &programs, QDate from, int days, QDate since,
                   const std::function<void(const Firing &)> &firing,
                   const std::function<void(const ActivityChange &)> &change = {});

// The Active flags (by number; index 0 unused) that decide which programs
// fire at the minute `at`, the schedule loaded at `since` 00:00 with the
// project's saved flags. Before that moment (or with an invalid one), the
// saved flags. `at` may lie years later: whole weeks that repeat are skipped.
std::array<bool, 256> ActiveFlagsAt(const ProgramList &programs, QDate since, QDateTime at);

// Row of the program that counts for each number 1..255 (the last in the list
// wins, as on the player); -1 when no program carries it. Index 0 is unused.
std::array<int, 256> CountingRows(const ProgramList &programs);

// The used action slots (1..ActionCount, at most six).
int UsedActionCount(const TimerProgram &program);

// The used actions in words, one entry per slot ("Command : Play", "Activate Prog :  012"...).
QStringList ActionsInWords(const TimerProgram &program, Language language);

} // namespace horalis
