#pragma once
// When the player will fire what: the firings of a project over a window of
// whole days, in local time, as the schedule states them. The player's own
// priority rules may differ; the views say so.

#include "model/ProgramList.h"
#include "text/Language.h"

#include <QDate>
#include <QList>

namespace horalis {

inline constexpr int kMinutesPerDay = 24 * 60;
inline constexpr int kMaxAgendaDays = 366;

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
// values are clamped into that range).
Agenda ComputeAgenda(const ProgramList &programs, QDate from, int days);

// Row of the program that counts for each number 1..255 (the last in the list
// wins, as on the player); -1 when no program carries it. Index 0 is unused.
std::array<int, 256> CountingRows(const ProgramList &programs);

// The used action slots (1..ActionCount, at most six).
int UsedActionCount(const TOrvikProg &program);

// The used actions in words, one entry per slot ("Command : Play", "Activate Prog :  012"...).
QStringList ActionsInWords(const TOrvikProg &program, Language language);

} // namespace horalis
