// horalis holiday: the project written with the holiday's programs, checked
// with the agenda; the refusals leave no file behind.

#include "ToolRun.h"

#include "schedule/Agenda.h"
#include "storage/ProjectFile.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace horalis;
using namespace horalis::testing;
using namespace Qt::StringLiterals;

namespace {

// Puts the "holiday" subcommand before the given arguments.
ToolRun holiday(const QStringList &args)
{
    return runTool(QStringList{QStringLiteral("holiday")} + args);
}

TimerProgram program(int number, int mode, int hour, int minute, quint8 code = 3, quint8 param = 1)
{
    // Builds a program with a single action. The defaults are code 3 with parameter 1, and the
    // title is "Prog N".
    TimerProgram p;
    p.Number = quint8(number);
    p.TimerMode = quint8(mode);
    p.SetHour(hour);
    p.SetMinute(minute);
    p.ActionCount = 1;
    p.ActionCode[0] = code;
    p.ActionParam[0] = param;
    p.Title = "Prog " + QByteArray::number(number);
    return p;
}

// The caretaker's arrival at 07:30 switches the hourly chime on, his leaving
// at 17:30 switches it off; a bell rings at 08:00 every day.
ProjectData school()
{
    // Programs 1 and 2 use codes 9 and 10 with parameter 3, pointing at program 3. Program 4 is
    // the daily 08:00 program.
    ProjectData data;
    data.Project.ProjectName = "School";
    data.Programs = {program(1, 1, 7, 30, 9, 3), program(2, 1, 17, 30, 10, 3), program(3, 3, 0, 0),
                     program(4, 1, 8, 0)};
    data.Programs[0].Title = "Caretaker in";
    // Program 3 starts inactive. This is why only 3 of the 4 silenced programs are activated again
    // after the holiday.
    data.Programs[2].Active = 0;
    return data;
}

// Far enough ahead that the period lies after today whenever the test runs.
const QDate kFirst(2031, 12, 22);
// The period runs from 22 Dec 2031 to 4 Jan 2032, both days included.
const QDate kLast(2032, 1, 4);

class HolidayCli : public ::testing::Test {
protected:
    // Writes the school project before each test, in the same default date format that read()
    // uses.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(WriteProjectFile(in, school(), DateFormat{}).ok);
    }
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    ProgramList read(const QString &file) const
    {
        ProjectData data;
        EXPECT_TRUE(ReadProjectFile(file, data, DateFormat{}).ok);
        return data.Programs;
    }

    // Must be declared before in and out: members are initialized in declaration order, and both
    // paths call dir.filePath.
    QTemporaryDir dir;
    QString in = dir.filePath(QStringLiteral("school.prg"));
    QString out = dir.filePath(QStringLiteral("holiday.prg"));
};

// "yyyy-MM-dd HH:mm number" of every firing but the holiday's own programs.
QStringList firings(const ProgramList &programs, QDate from, int days)
{
    // Programs numbered above 4 are the ones the tool added, so they are left out. A line reads,
    // for example, "2031-12-19 08:00 4".
    QStringList lines;
    const Agenda agenda = ComputeAgenda(programs, from, days, from.addDays(-7));
    for (const Firing &f : agenda.firings)
        if (f.number <= 4)
            lines << agenda.timeOf(f).toString(QStringLiteral("yyyy-MM-dd HH:mm ")) + QString::number(f.number);
    return lines;
}

} // namespace

TEST_F(HolidayCli, SilentWithinTheDatesAndTheNormalScheduleAfter)
{
    const ToolRun run = holiday({in, QStringLiteral("--from"), kFirst.toString(Qt::ISODate), QStringLiteral("--to"),
                                 kLast.toString(Qt::ISODate), QStringLiteral("-o"), out});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    // The chime is off at midnight: the caretaker brings it back, not the holiday.
    EXPECT_EQ(run.out, QStringLiteral("On 22/12/2031: 4 programs silenced; on 05/01/2032: 3 of them activated again, "
                                      "those that would be active without the holiday (the others come back through "
                                      "their own switches).\n"));
    // The first four programs are unchanged; the tool only appends programs 5 and 6.
    const ProgramList written = read(out);
    ASSERT_EQ(written.size(), 6);
    EXPECT_EQ(written.mid(0, 4), read(in));
    EXPECT_EQ(written[4].Number, 5);
    // With no --time given, the silencing program fires at 23:59 on the eve, 21 Dec 2031.
    EXPECT_EQ(QDateTime(QDate(written[4].GetYear(), written[4].GetMonth(), written[4].GetDay()),
                        QTime(written[4].GetHour(), written[4].GetMinute())),
              QDateTime(kFirst.addDays(-1), QTime(23, 59)));

    // The window runs from 19 Dec 2031 for 16 + 10 = 26 days. It covers the three days before the
    // period, the whole period, and ten days after it.
    const QDate from = kFirst.addDays(-3);
    const int days = int(from.daysTo(kLast)) + 10;
    QStringList expected;
    for (const QString &line : firings(school().Programs, from, days)) {
        const QDate day = QDate::fromString(line.left(10), Qt::ISODate);
        if (day < kFirst || day > kLast)
            expected << line;
    }
    // The written project must fire exactly like the original outside the period and not at all
    // inside it.
    EXPECT_EQ(firings(written, from, days), expected);
}

TEST_F(HolidayCli, AProgramLeftOnThatSwitchesASilencedOneStopsTheToolUnlessAllowed)
{
    // Program 1 is left on. It switches program 3, which --silence silences, so the holiday would
    // be undone.
    const QStringList base{in, QStringLiteral("--from"), kFirst.toString(Qt::ISODate), QStringLiteral("--to"),
                           kLast.toString(Qt::ISODate), QStringLiteral("--silence"), QStringLiteral("3,4"),
                           QStringLiteral("--time"), QStringLiteral("06:45"), QStringLiteral("-o"), out};
    ToolRun run = holiday(base);
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("001 Caretaker in"))) << run.err.toStdString();
    // The refusal names the program at fault and suggests a --silence list that includes it,
    // padded to three digits.
    EXPECT_TRUE(run.err.contains(QStringLiteral("--silence 001,003,004"))) << run.err.toStdString();
    // A refusal writes no output file.
    EXPECT_FALSE(QFile::exists(out));

    run = holiday(base + QStringList{QStringLiteral("--allow-reactivation")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const ProgramList written = read(out);
    ASSERT_EQ(written.size(), 6);
    // --time 06:45 gives a silencing program at 06:44, one minute earlier, just as the default
    // gave 23:59 on the eve.
    EXPECT_EQ(written[4].GetHour(), 6);
    EXPECT_EQ(written[4].GetMinute(), 44);
    EXPECT_EQ(written[4].ActionParam[0], 3);
    // The silencing program's two actions take the silenced program numbers 3 and 4 as their
    // parameters.
    EXPECT_EQ(written[4].ActionParam[1], 4);
}

TEST_F(HolidayCli, EveryPeriodOfACalendarFile)
{
    const QString ics = path("school.ics");
    QFile file(ics);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Two all-day events. DTEND is exclusive, so Christmas lasts from 22 Dec to 4 Jan and Winter
    // from 14 Feb to 29 Feb 2032, a leap year.
    file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n"
               "BEGIN:VEVENT\r\nUID:1\r\nDTSTAMP:20260801T120000Z\r\nSUMMARY:Christmas\r\n"
               "DTSTART;VALUE=DATE:20311222\r\nDTEND;VALUE=DATE:20320105\r\nEND:VEVENT\r\n"
               "BEGIN:VEVENT\r\nUID:2\r\nDTSTAMP:20260801T120000Z\r\nSUMMARY:Winter\r\n"
               "DTSTART;VALUE=DATE:20320214\r\nDTEND;VALUE=DATE:20320301\r\nEND:VEVENT\r\n"
               "END:VCALENDAR\r\n");
    file.close();
    const ToolRun run = holiday({in, QStringLiteral("--ics"), ics, QStringLiteral("--silence"),
                                 QStringLiteral("1,2,3,4"), QStringLiteral("-o"), out});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    // One summary line per calendar period.
    EXPECT_EQ(run.out.count(QLatin1Char('\n')), 2);
    const ProgramList written = read(out);
    // Four original programs plus two per period.
    ASSERT_EQ(written.size(), 8);
    const QDate days[] = {QDate(2031, 12, 21), QDate(2032, 1, 4), QDate(2032, 2, 13), QDate(2032, 2, 29)};
    for (int i = 0; i < 4; ++i) {
        const TimerProgram &p = written[4 + i];
        EXPECT_EQ(QDate(p.GetYear(), p.GetMonth(), p.GetDay()), days[i]) << i;
        // The added programs are dated the eve of each start and the last day of each period. They
        // alternate code 10, which silences, with code 9, which reactivates.
        EXPECT_EQ(p.ActionCode[0], i % 2 == 0 ? 10 : 9) << i;
    }
}

TEST_F(HolidayCli, RefusalsWriteNothing)
{
    const QString ics = path("broken.ics");
    QFile file(ics);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The event has no DTSTART, which the "broken calendar" case expects to be refused.
    file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:1\r\nSUMMARY:Nowhere\r\nEND:VEVENT\r\n"
               "END:VCALENDAR\r\n");
    file.close();
    const QString from = kFirst.toString(Qt::ISODate);
    const QString to = kLast.toString(Qt::ISODate);
    struct Case {
        const char *name;
        QStringList args;
        int code;
        const char *message;
    };
    // Code 2 marks a usage error. Code 1 marks input that parses but cannot be used: an unknown
    // program, a calendar event without a start, or a missing project.
    const Case cases[] = {
        {"dates and a calendar", {in, u"--from"_s, from, u"--to"_s, to, u"--ics"_s, ics, u"-o"_s, out}, 2, "either --from"},
        {"no output", {in, u"--from"_s, from, u"--to"_s, to}, 2, "-o OUT.prg"},
        {"bad time", {in, u"--from"_s, from, u"--to"_s, to, u"--time"_s, u"24:00"_s, u"-o"_s, out}, 2, "--time"},
        {"bad number", {in, u"--from"_s, from, u"--to"_s, to, u"--silence"_s, u"4,256"_s, u"-o"_s, out}, 2, "'256'"},
        {"no such program", {in, u"--from"_s, from, u"--to"_s, to, u"--silence"_s, u"9"_s, u"-o"_s, out}, 1, "no program 009"},
        {"last before first", {in, u"--from"_s, to, u"--to"_s, from, u"-o"_s, out}, 2, "--to comes before --from"},
        {"broken calendar", {in, u"--ics"_s, ics, u"-o"_s, out}, 1, "'Nowhere' has no valid start"},
        {"missing project", {path("none.prg"), u"--from"_s, from, u"--to"_s, to, u"-o"_s, out}, 1, "none.prg"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = holiday(c.args);
        EXPECT_EQ(run.code, c.code);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        // Checked after every case, so any refusal that left a file behind fails here.
        EXPECT_FALSE(QFile::exists(out));
    }

    // An existing file stays as it was without --force, and is replaced with it.
    const QStringList args{in, QStringLiteral("--from"), from, QStringLiteral("--to"), to, QStringLiteral("-o"), out};
    // A file of four bytes that is not a project. It must be left untouched without --force.
    QFile taken(out);
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("mine");
    taken.close();
    ToolRun run = holiday(args);
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("exists already"))) << run.err.toStdString();
    ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
    EXPECT_EQ(taken.readAll(), QByteArray("mine"));
    taken.close();
    run = holiday(args + QStringList{QStringLiteral("--force")});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    // With --force the file is replaced by the full six-program project.
    EXPECT_EQ(read(out).size(), 6);
}
