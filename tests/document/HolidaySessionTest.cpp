// A holiday period added through the session is one undo step.

#include "document/ProjectSession.h"
#include "schedule/HolidayPeriod.h"

#include <QUndoStack>
#include <gtest/gtest.h>

using namespace horalis;

namespace {

// Daily programs numbered 1..count on the hour from 08:00, the hour cycling over ten values, so
// each one fires every day of any period.
ProgramList bells(int count)
{
    ProgramList list;
    for (int i = 0; i < count; ++i) {
        TimerProgram p;
        p.Number = quint8(i + 1);
        p.TimerMode = 1;
        p.SetHour(8 + i % 10);
        p.SetMinute(0);
        list.append(p);
    }
    return list;
}

} // namespace

TEST(HolidaySession, TheWholeCreationIsOneUndoStep)
{
    ProjectSession session;
    ASSERT_TRUE(session.receive(bells(14)).ok());
    session.undoStack()->clear();
    const ProgramList before = session.document()->programs();

    // The silenced list holds the programs firing between 20 Dec 2026 and 3 Jan 2027, reckoned
    // from 1 Dec 2026. All 14 daily bells fire there.
    HolidayPeriod period{QDate(2026, 12, 20), QDate(2027, 1, 3), QTime(0, 0),
                         ProgramsFiringWithin(before, QDate(2026, 12, 20), QDate(2027, 1, 3), QDate(2026, 12, 1))};
    ASSERT_EQ(period.silenced.size(), 14);
    const HolidayPlan plan = PlanHolidayPeriod(before, period, QDate(2026, 12, 1), kEnglish);
    ASSERT_EQ(plan.programs.size(), 6);

    // The six planned programs are appended after the 14 as one step named by kHolidayPeriod.
    const SessionResult added = session.addPrograms(plan.programs, document_text::kHolidayPeriod);
    ASSERT_TRUE(added.ok());
    EXPECT_EQ(session.document()->count(), 20);
    EXPECT_EQ(session.undoStack()->count(), 1);
    EXPECT_EQ(session.undoCaption(), QStringLiteral("&Undo Holiday Period"));
    EXPECT_TRUE(session.isModified());

    session.undoStack()->undo();
    EXPECT_EQ(session.document()->programs(), before);
    session.undoStack()->redo();
    ASSERT_EQ(session.document()->count(), 20);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(session.document()->program(14 + i), plan.programs[i]) << i;
    session.undoStack()->undo();
    EXPECT_EQ(session.document()->programs(), before);
}

TEST(HolidaySession, ProgramsThatDoNotFitAreNotAdded)
{
    ProjectSession session;
    // 254 programs leave room for one, so two more are refused whole, and the stack keeps its
    // count.
    ASSERT_TRUE(session.receive(bells(254)).ok());
    const int steps = session.undoStack()->count();
    const SessionResult full = session.addPrograms(bells(2), document_text::kHolidayPeriod);
    EXPECT_EQ(full.status, SessionResult::Status::Full);
    EXPECT_EQ(session.document()->count(), 254);
    EXPECT_EQ(session.undoStack()->count(), steps);
}
