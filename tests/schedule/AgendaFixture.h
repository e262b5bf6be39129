/*
 * Builders return TimerProgram values for tests. Prog fills the number, timer mode, time, action
 * slots and a title, and Dated, Weekly and Inactive each change a copy's mode, date, weekday or
 * active flag. Lines turns an Agenda's firings into strings, so a test can compare a whole
 * schedule in one EXPECT_EQ.
 */
#pragma once
// Small programs for agenda tests: a schedule and a few actions in one call.

#include "schedule/Agenda.h"

#include <initializer_list>
#include <string>
#include <vector>
#include <utility>

namespace horalis::test {

struct Act {
    quint8 code;
    quint8 param;
};

// Without an actions list, the program gets one slot: code 3 with parameter 1. ActionCount follows
// the list length.
inline TimerProgram Prog(int number, int mode, int hour, int minute, std::initializer_list<Act> actions = {{3, 1}})
{
    TimerProgram p;
    p.Number = quint8(number);
    p.TimerMode = quint8(mode);
    p.SetHour(hour);
    p.SetMinute(minute);
    p.ActionCount = quint8(actions.size());
    int k = 0;
    for (const Act &a : actions) {
        p.ActionCode[std::size_t(k)] = a.code;
        p.ActionParam[std::size_t(k)] = a.param;
        ++k;
    }
    // Number 7 gives the title "P7".
    p.Title = "P" + QByteArray::number(number);
    return p;
}

inline TimerProgram Dated(int number, QDate date, int hour, int minute)
{
    TimerProgram p = Prog(number, 0, hour, minute);
    p.SetDate(EncodeDate(date.year(), date.month(), date.day()));
    return p;
}

inline TimerProgram Weekly(int number, int weekDay, int hour, int minute)
{
    TimerProgram p = Prog(number, 2, hour, minute);
    p.WeekDay = quint8(weekDay);
    return p;
}

inline TimerProgram Inactive(TimerProgram p)
{
    p.Active = 0;
    return p;
}

// "2026-12-28 07:00 001" per firing.
inline std::vector<std::string> Lines(const Agenda &agenda)
{
    std::vector<std::string> out;
    // Firings are written in the order the agenda stores them, so comparing the lines checks that
    // order too.
    for (const Firing &f : agenda.firings)
        out.push_back((agenda.timeOf(f).toString(QStringLiteral("yyyy-MM-dd HH:mm ")) +
                       QString::number(f.number).rightJustified(3, QLatin1Char('0')))
                          .toStdString());
    return out;
}

} // namespace horalis::test
