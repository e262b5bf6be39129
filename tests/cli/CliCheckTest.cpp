// `horalis check`, and the checks that export and send run first.

#include "ToolRun.h"

#include "model/DateTime.h"
#include "storage/ProjectFile.h"
#include "storage/ScheduleFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace horalis;
using namespace horalis::testing;

namespace {


// A daily program (mode 1) at 08:MM with the given number; every other field keeps its default.
TimerProgram daily(int number, int minute)
{
    TimerProgram p;
    p.Number = quint8(number);
    p.TimerMode = 1;
    p.Time = EncodeTime(8, minute, 0, 0);
    return p;
}

class CliCheck : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void.
    QString write(const char *name, const ProgramList &programs)
    {
        ProjectData data;
        data.Programs = programs;
        EXPECT_TRUE(WriteProjectFile(path(name), data, DateFormat{}).ok);
        return path(name);
    }

    // Two programs numbered 12 (an error), one going to a program that is not
    // there (an error), one dated before 2026-12-07 09:30 (a warning).
    QString faulty()
    {
        // daily(3,3) fires at 08:03. Its first action is code 8 with parameter 40, and no program
        // 40 exists, which gives missing-target.
        TimerProgram go = daily(3, 3);
        go.ActionCode[0] = 8;
        go.ActionParam[0] = 40;
        TimerProgram once = daily(7, 7);
        // Mode 0 fires once, on 2026-03-01 at 08:07, which is before --now.
        once.TimerMode = 0;
        once.Date = EncodeDate(2026, 3, 1);
        // Two programs share number 12; the message reports that only the last one reaches the
        // player.
        return write("faulty.prg", {daily(12, 1), go, once, daily(12, 2)});
    }
    QString clean() { return write("clean.prg", {daily(1, 1), daily(2, 2)}); }

    // --now pins the clock so date-passed does not depend on the day of the run. dmy with "/"
    // prints 1 March 2026 as 01/03/2026. at.mid(2) keeps only the date options.
    const QStringList at{QStringLiteral("--now"), QStringLiteral("2026-12-07T09:30"), QStringLiteral("--date-order"),
                         QStringLiteral("dmy"), QStringLiteral("--date-separator"), QStringLiteral("/")};
};

} // namespace

TEST_F(CliCheck, PrintsOneLinePerFindingAndACount)
{
    const ToolRun run = runTool(QStringList{QStringLiteral("check")} << at << faulty());
    EXPECT_EQ(run.code, 1) << run.err.toStdString();
    // Findings are ordered by program number in fixed-width columns and followed by a count; exit
    // 1 when any error is found.
    EXPECT_EQ(run.out, QStringLiteral(
                           "003  error    missing-target       Action 1 names program 040, which is not in the project.\n"
                           "007  warning  date-passed          Its date, 01/03/2026 at 08:07, has passed: it will not fire again.\n"
                           "012  error    duplicate-number     2 programs carry number 012: only the last one in the list reaches the player.\n"
                           "2 error(s), 1 warning(s)\n"));

    const ToolRun fine = runTool(QStringList{QStringLiteral("check")} << at << clean());
    EXPECT_EQ(fine.code, 0);
    EXPECT_EQ(fine.out, QStringLiteral("0 error(s), 0 warning(s)\n"));

    // Only warnings: still a success.
    const ToolRun warned = runTool(QStringList{QStringLiteral("check"), QStringLiteral("--now"),
                                               QStringLiteral("2027-01-01T00:00")}
                                   << write("once.prg", {[] { TimerProgram p = daily(1, 1); p.TimerMode = 0; p.Date = EncodeDate(2026, 12, 24); return p; }()}));
    // With warnings only, the exit code is still 0.
    EXPECT_EQ(warned.code, 0);
    EXPECT_TRUE(warned.out.contains(QLatin1String("date-passed"))) << warned.out.toStdString();
}

TEST_F(CliCheck, JsonCarriesKindSeverityProgramRelatedAndMessage)
{
    const ToolRun run = runTool(QStringList{QStringLiteral("check"), QStringLiteral("--json")} << at << faulty());
    EXPECT_EQ(run.code, 1);
    // The JSON goes to stdout, with findings in the same order as the text lines.
    const QJsonArray findings = QJsonDocument::fromJson(run.out.toUtf8()).object().value(QLatin1String("findings")).toArray();
    ASSERT_EQ(findings.size(), 3) << run.out.toStdString();
    const QJsonObject first = findings[0].toObject();
    EXPECT_EQ(first.value(QLatin1String("kind")).toString(), QStringLiteral("missing-target"));
    EXPECT_EQ(first.value(QLatin1String("severity")).toString(), QStringLiteral("error"));
    EXPECT_EQ(first.value(QLatin1String("program")).toInt(), 3);
    // related holds the program numbers a finding names; the duplicate-number finding for 012 has
    // none.
    EXPECT_EQ(first.value(QLatin1String("related")).toArray(), (QJsonArray{40}));
    EXPECT_EQ(first.value(QLatin1String("message")).toString(),
              QStringLiteral("Action 1 names program 040, which is not in the project."));
    EXPECT_EQ(findings[1].toObject().value(QLatin1String("severity")).toString(), QStringLiteral("warning"));
    EXPECT_EQ(findings[2].toObject().value(QLatin1String("related")).toArray(), QJsonArray());
}

TEST_F(CliCheck, ReadsScheduleFilesAndFailsClearly)
{
    // A schedule file holds every slot once, so only what its programs do can be wrong.
    TimerProgram go = daily(5, 5);
    // Code 9 with parameter 77: the schedule file passes, but the target does not exist.
    go.ActionCode[0] = 9;
    go.ActionParam[0] = 77;
    ASSERT_TRUE(ExportSchedule({daily(1, 1), go}, dir.path(), DateFormat{}).ok);
    const ToolRun run = runTool(QStringList{QStringLiteral("check")} << at << ScheduleFilePath(dir.path()));
    EXPECT_EQ(run.code, 1) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QLatin1String("005  error    missing-target"))) << run.out.toStdString();

    const ToolRun missing = runTool({QStringLiteral("check"), path("none.prg")});
    EXPECT_EQ(missing.code, 1);
    // The message starts with "horalis: " and the path, and nothing reaches stdout.
    EXPECT_TRUE(missing.err.startsWith(QStringLiteral("horalis: ") + path("none.prg"))) << missing.err.toStdString();
    EXPECT_TRUE(missing.out.isEmpty());

    // A missing file argument and an unparseable --now are both usage errors, exit 2.
    EXPECT_EQ(runTool({QStringLiteral("check")}).code, 2);
    EXPECT_EQ(runTool({QStringLiteral("check"), QStringLiteral("--now"), QStringLiteral("soon"), clean()}).code, 2);
}

TEST_F(CliCheck, ExportWarnsAndGoesOnUnlessStrict)
{
    const QString project = faulty();
    const QStringList dateOptions = at.mid(2);
    // With --strict any finding stops the export: exit 1, no schedule file, and each finding
    // printed on stderr as a warning.
    const ToolRun strict = runTool(QStringList{QStringLiteral("export"), QStringLiteral("--strict")} << dateOptions
                                   << project << dir.path());
    EXPECT_EQ(strict.code, 1);
    EXPECT_FALSE(QFile::exists(ScheduleFilePath(dir.path()))) << "--strict writes nothing";
    EXPECT_TRUE(strict.err.contains(QLatin1String("warning: program 012: duplicate-number"))) << strict.err.toStdString();

    const ToolRun run = runTool(QStringList{QStringLiteral("export")} << dateOptions << project << dir.path());
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(ScheduleFilePath(dir.path())));
    // The errors, one line each; the passed date is only a warning of the checks and is not repeated.
    const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << run.err.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("horalis: warning: program 003: missing-target: Action 1 names program 040, "
                                       "which is not in the project."));

    const ToolRun quiet = runTool(QStringList{QStringLiteral("export"), QStringLiteral("--strict")} << dateOptions
                                  << clean() << dir.path());
    EXPECT_EQ(quiet.code, 0);
    // A clean project under --strict exports without a word on stderr.
    EXPECT_TRUE(quiet.err.isEmpty()) << quiet.err.toStdString();
}

TEST_F(CliCheck, StrictSendStopsBeforeThePort)
{
    // The port path names a file that does not exist, so any attempt to open it would show up in
    // stderr.
    const ToolRun run = runTool(QStringList{QStringLiteral("send"), QStringLiteral("--strict"), QStringLiteral("--port"),
                                            path("no-such-port")}
                                << at.mid(2) << faulty());
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QLatin1String("nothing done (--strict)"))) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QLatin1String("no-such-port"))) << "the port is never opened";
}

TEST_F(CliCheck, ValuesTheBlockCannotCarryStopExportAndSendEvenWithoutStrict)
{
    TimerProgram count = daily(1, 1);
    // Each of the first four programs has one value the block cannot carry: action count 128, week
    // day 17, action 3's code 19, and year 1999. daily(5, 5) is valid, which makes four values in
    // all.
    count.ActionCount = 128;
    TimerProgram weekday = daily(2, 2);
    weekday.TimerMode = 2;
    weekday.WeekDay = 17;
    TimerProgram code = daily(3, 3);
    code.ActionCode[2] = 19;
    TimerProgram year = daily(4, 4);
    year.Date = EncodeDate(1999, 12, 31);
    const QString project = write("unsendable.prg", {count, weekday, code, year, daily(5, 5)});
    const QStringList dateOptions = at.mid(2);

    const ToolRun check = runTool(QStringList{QStringLiteral("check")} << at << project);
    EXPECT_EQ(check.code, 1);
    // Field values give field-out-of-range and the year gives year-out-of-range, each an error.
    for (const char *line : {"001  error    field-out-of-range   The action count is 128:",
                             "002  error    field-out-of-range   The day of the week is 17:",
                             "003  error    field-out-of-range   The code of action 3 is 19:",
                             "004  error    year-out-of-range    The year 1999 is not between 2000 and 2099:"})
        EXPECT_TRUE(check.out.contains(QLatin1String(line))) << line << "\n" << check.out.toStdString();

    const struct {
        const char *name;
        QStringList args;
    } commands[] = {
        {"export", QStringList{QStringLiteral("export")} << dateOptions << project << dir.path()},
        {"send", QStringList{QStringLiteral("send"), QStringLiteral("--port"), path("no-such-port")} << dateOptions
                                                                                                   << project},
    };
    for (const auto &c : commands) {
        SCOPED_TRACE(c.name);
        const ToolRun run = runTool(c.args);
        EXPECT_EQ(run.code, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(QLatin1String("program 002: field-out-of-range: The day of the week is 17")))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String("program 004: year-out-of-range")));
        // These values stop export and send even without --strict: exit 1, an empty stdout, a
        // final line counting 4 values, no schedule file and an unopened port.
        EXPECT_TRUE(run.err.endsWith(QLatin1String("horalis: the player cannot hold 4 value(s) of this project; "
                                                   "nothing done\n")))
            << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(QLatin1String("no-such-port"))) << "the port is never opened";
    }
    EXPECT_FALSE(QFile::exists(ScheduleFilePath(dir.path())));
}

TEST_F(CliCheck, AnUnknownTransportCommandIsShownAsTheListShowsItAndWarnedAbout)
{
    TimerProgram odd = daily(5, 5);
    odd.ActionCount = 2;
    // The second action is code 3 with parameter 254. show prints it as "Command : --- (254)", and
    // check only warns, so the exit code stays 0.
    odd.ActionCode[1] = 3;
    odd.ActionParam[1] = 254;
    const QString file = write("odd.prg", {odd});

    const ToolRun shown = runTool({QStringLiteral("show"), file});
    EXPECT_EQ(shown.code, 0) << shown.err.toStdString();
    EXPECT_TRUE(shown.out.contains(QLatin1String("Command : Play; Command : --- (254)"))) << shown.out.toStdString();

    const ToolRun checked = runTool(QStringList{QStringLiteral("check")} << at << file);
    EXPECT_EQ(checked.code, 0) << "a warning only";
    EXPECT_EQ(checked.out, QStringLiteral("005  warning  unknown-parameter    Action 2 has parameter 254, which no menu "
                                          "offers: what the player does with it is unknown.\n"
                                          "0 error(s), 1 warning(s)\n"));
}
