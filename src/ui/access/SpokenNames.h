#pragma once
// A program and a firing as a person would say them, for screen readers:
// "Program 012, Lunch, every day at 12:00, Timer File T005, active".

#include "model/TimerProgram.h"
#include "text/Language.h"

#include <QDateTime>

namespace horalis {

// When the program fires, in words ("every Monday at 09:05").
QString SpokenSchedule(const TimerProgram &program, Language language);
// The whole strip: number, title, schedule, actions and whether it is active.
QString SpokenProgram(const TimerProgram &program, Language language);
// One mark of the week: day and time, number and title.
QString SpokenFiring(const QDateTime &at, const TimerProgram &program, Language language);

} // namespace horalis
