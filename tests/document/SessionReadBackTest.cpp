// The session's export with the read-back of the written file.

#include "document/ProjectSession.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace horalis;

TEST(SessionExportReadBack, ComparesTheWrittenFileOnlyWhenItWasWritten)
{
    ScopedClock clock(46363.0 + 0.5);
    QTemporaryDir dir;
    ProjectSession session;
    ASSERT_TRUE(session.newProgram().ok());

    ReadBackCheck check;
    check.firstDifference = 99; // proves the read-back ran and overwrote it
    ASSERT_TRUE(session.exportSchedule(dir.path(), {}, nullptr, &check).ok());
    EXPECT_TRUE(check.matches()) << check.error.toStdString();

    ReadBackCheck untouched;
    untouched.firstDifference = 5;
    EXPECT_FALSE(session.exportSchedule(dir.filePath(QStringLiteral("missing")), {}, nullptr, &untouched).ok());
    EXPECT_EQ(untouched.firstDifference, 5);
}
