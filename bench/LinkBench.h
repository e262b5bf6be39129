#pragma once

// What the link benchmarks share: the event loop the drivers and the
// simulator need, and a schedule that fills every slot.

#include "model/DeviceBlock.h"
#include "model/ProgramList.h"

#include <QCoreApplication>

namespace horalis::bench {

// One application for the whole benchmark program, made on first need.
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "horalis-bench";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

// Every slot used, each program with a parameter of its own so that a
// mix-up in the transfer shows.
inline ProgramList fullSchedule()
{
    ProgramList programs;
    for (int n = 1; n <= kSlotCount; ++n) {
        TimerProgram p;
        p.Number = quint8(n);
        p.ActionParam[0] = quint8(n);
        programs.append(p);
    }
    return programs;
}

} // namespace horalis::bench
