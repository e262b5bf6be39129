// horalis agenda: the lines, the JSON and the calendar file of one window agree.

#include "ToolRun.h"

#include "storage/ProjectFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <libical/ical.h>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace horalis;
using namespace horalis::testing;

namespace {

// Prefixes every run with the agenda subcommand, so each test passes only the project path and its
// options; the result gives the exit code, the stdout bytes and the stderr text that the checks
// below read.
ToolRun agenda(const QStringList &args) { return runTool(QStringList{QStringLiteral("agenda")} + args); }

TimerProgram program(int number, int mode, int hour, int minute)
{
    TimerProgram p;
    p.Number = quint8(number);
    p.TimerMode = quint8(mode);
    p.SetHour(hour);
    p.SetMinute(minute);
    p.Title = "Prog " + QByteArray::number(number);
    return p;
}

// 255 programs of every mode; some start inactive, and a few switch others on
// and off, so both recurring events and single firings come out.
ProjectData fullProject()
{
    ProjectData data;
    for (int i = 0; i < 255; ++i) {
        const int n = i + 1;
        // Hour and minute step by 7 and 13 to spread the 255 programs over many times: for example
        // i=3 gives program 4 in mode 3 at 21:39.
        TimerProgram p = program(n, i % 4, (i * 7) % 24, (i * 13) % 60);
        p.WeekDay = quint8(1 + i % 7);
        // The month runs from 1 to 3 and the day from 1 to 28, so every date exists: i=3 gives
        // 2027-01-04, and i=29 gives 2027-02-02.
        p.SetDate(EncodeDate(2027, 1 + (i / 4) % 3, 1 + i % 28));
        // Programs at i=5, 14, 23 and so on are saved inactive.
        p.Active = i % 9 == 5 ? 0 : 1;
        // Every 17th program, starting with the first, gets three actions whose targets stay in
        // 1..255: for n=1, codes 9 and 10 aim at programs 6 and 32 around a code-3 action.
        if (i % 17 == 0) {
            p.ActionCount = 3;
            p.ActionCode = {9, 3, 10, 1, 1, 1};
            p.ActionParam = {quint8(1 + (n + 4) % 255), 1, quint8(1 + (n + 30) % 255), 0, 0, 0};
        }
        data.Programs.append(p);
    }
    data.Programs[3].Title = "Caf\xE9, \"quotes\"; and a semicolon\\"; // Windows-1252 é

    // Programs switched off and on again, so their firings come in stretches:
    // an hourly one on from 07:00 to 17:00 every day, a daily one skipped on Wednesdays.
    auto set = [&](int number, int mode, int weekDay, int hour, int minute, quint8 code, quint8 target) {
        // set() replaces the program at that number's index in place, so the numbers stay 1 to 255
        // with no duplicate.
        TimerProgram p = program(number, mode, hour, minute);
        p.WeekDay = quint8(weekDay);
        p.ActionCount = 1;
        p.ActionCode = {code, 1, 1, 1, 1, 1};
        p.ActionParam = {target, 0, 0, 0, 0, 0};
        data.Programs[number - 1] = p;
    };
    set(100, 3, 1, 0, 30, 3, 1);
    // This comes after set(), because set() replaces the whole program and would drop the flag.
    data.Programs[99].Active = 0;
    set(200, 1, 1, 7, 0, 9, 100);
    set(201, 1, 1, 17, 0, 10, 100);
    set(101, 1, 1, 12, 0, 3, 1);
    set(202, 2, 3, 6, 0, 10, 101);
    set(203, 1, 1, 20, 0, 9, 101);
    // Program 101 plays daily at 12:00. Program 202 (weekly, day 3, 06:00, code 10) and program
    // 203 (daily 20:00, code 9) both aim at it, so its Wednesday noon firing drops out.
    return data;
}

using Stamp = std::pair<std::string, int>; // "YYYY-MM-DDTHH:MM", program number

// Gives the same shape as the JSON "time" field, for example 2027-01-20T07:30, so calendar and
// JSON times compare as strings. Seconds and the zone are dropped.
std::string isoMinute(const icaltimetype &t)
{
    char s[32];
    std::snprintf(s, sizeof s, "%04d-%02d-%02dT%02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
    return s;
}

} // namespace

TEST(CliAgenda, CalendarExpandsToExactlyTheJsonFirings)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.prg"));
    // The written file is the only input of the three runs, so its failure stops the test at once.
    ASSERT_TRUE(WriteProjectFile(path, fullProject(), DateFormat{}).ok);
    // Loaded weeks before the window, so switches before it shape it.
    const QStringList window{path, QStringLiteral("--from"), QStringLiteral("2027-01-20"), QStringLiteral("--days"),
                             QStringLiteral("31"), QStringLiteral("--since"), QStringLiteral("2026-12-01")};

    // The JSON firings are the reference list that the calendar must expand to exactly.
    const ToolRun json = agenda(window + QStringList{QStringLiteral("--json")});
    ASSERT_EQ(json.code, 0) << json.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(json.bytes).object();
    EXPECT_EQ(root[QStringLiteral("from")].toString(), QStringLiteral("2027-01-20"));
    EXPECT_EQ(root[QStringLiteral("days")].toInt(), 31);
    EXPECT_EQ(root[QStringLiteral("since")].toString(), QStringLiteral("2026-12-01"));
    std::vector<Stamp> expected;
    // Only the last firing of each number is kept; each check below compares against a program's
    // title and actions.
    std::map<int, std::pair<QString, QString>> words; // number: title, actions
    for (const QJsonValue &v : root[QStringLiteral("firings")].toArray()) {
        const QJsonObject f = v.toObject();
        const int number = f[QStringLiteral("program")].toInt();
        expected.emplace_back(f[QStringLiteral("time")].toString().toStdString(), number);
        QStringList actions;
        for (const QJsonValue &a : f[QStringLiteral("actions")].toArray())
            actions << a.toString();
        // The actions are joined with newlines, the form the event DESCRIPTION is expected to
        // carry.
        words[number] = {f[QStringLiteral("title")].toString(), actions.join(QLatin1Char('\n'))};
    }
    // With 255 programs, hourly ones among them, over 31 days, thousands of firings come out. The
    // bound keeps an empty or cut-short list from passing the equality check at the end.
    ASSERT_GT(expected.size(), 5000u);
    EXPECT_EQ(words[4].first, QString::fromUtf8("Caf\u00e9, \"quotes\"; and a semicolon\\"));

    const ToolRun ics = agenda(window + QStringList{QStringLiteral("--ics")});
    ASSERT_EQ(ics.code, 0) << ics.err.toStdString();
    // A null result means libical could not parse the calendar text at all.
    icalcomponent *calendar = icalparser_parse_string(ics.bytes.constData());
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(icalcomponent_isa(calendar), ICAL_VCALENDAR_COMPONENT);

    std::vector<Stamp> expanded;
    std::set<std::string> uids;
    int recurring = 0, single = 0;
    for (icalcomponent *e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        const icaltimetype start = icalcomponent_get_dtstart(e);
        const icaltimetype end = icalcomponent_get_dtend(e);
        // Every event lasts exactly one minute.
        EXPECT_EQ(icaltime_as_timet(end) - icaltime_as_timet(start), 60);
        // No zone means floating local time, the same clock as the JSON times.
        EXPECT_EQ(start.zone, nullptr); // floating local time
        // insert() returns false in .second for a UID already seen, so a repeated UID fails here.
        EXPECT_TRUE(uids.insert(icalcomponent_get_uid(e)).second) << "duplicate UID " << icalcomponent_get_uid(e);

        const QString summary = QString::fromUtf8(icalcomponent_get_summary(e));
        // The summary is a three-digit number, a space and the title: "004 Café…" gives number 4
        // and the title from index 4 on.
        const int number = summary.left(3).toInt();
        EXPECT_EQ(summary.mid(4), words[number].first);
        EXPECT_EQ(QString::fromUtf8(icalcomponent_get_description(e)), words[number].second);

        icalproperty *rule = icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY);
        // An event without RRULE counts as exactly one firing at its DTSTART.
        if (!rule) {
            ++single;
            expanded.emplace_back(isoMinute(start), number);
            continue;
        }
        ++recurring;
        // The rule is expanded from DTSTART. The loop stops when the iterator returns a null time,
        // which a bounded rule does after its last occurrence.
        icalrecur_iterator *it = icalrecur_iterator_new(icalproperty_get_rrule(rule), start);
        ASSERT_NE(it, nullptr);
        for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t); t = icalrecur_iterator_next(it))
            expanded.emplace_back(isoMinute(t), number);
        icalrecur_iterator_free(it);
    }
    icalcomponent_free(calendar);
    // Both shapes must appear: programs nobody switches come out as rules, and switched ones such
    // as program 100 as single events.
    EXPECT_GT(recurring, 100);
    EXPECT_GT(single, 10);

    // Sorting both lists makes the comparison ignore order but keep duplicates, so a firing
    // emitted twice, or once too few, still fails.
    std::sort(expected.begin(), expected.end());
    std::sort(expanded.begin(), expanded.end());
    EXPECT_EQ(expanded, expected);

    // The same project and window give the same UIDs on another run.
    const ToolRun again = agenda(window + QStringList{QStringLiteral("--ics")});
    std::set<std::string> againUids;
    // The UIDs are read from raw lines; trimmed() drops the CR of each CRLF line end.
    for (const QByteArray &line : again.bytes.split('\n'))
        if (line.startsWith("UID:"))
            againUids.insert(line.mid(4).trimmed().toStdString());
    // An equal set shows that the UIDs come from the project and its firings, and not from
    // anything that changes between runs.
    EXPECT_EQ(againUids, uids);
}

TEST(CliAgenda, OneLinePerFiringAndClearUsageErrors)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("small.prg"));
    ProjectData data;
    // This program is weekly (mode 2) on week day 1 at 08:00. In the default window from
    // 2027-01-19 to 2027-01-25, only the Monday 25th matches.
    TimerProgram bell = program(7, 2, 8, 0);
    bell.WeekDay = 1;
    bell.Title = "Bell";
    bell.ActionCount = 2;
    // Code 3 with parameter 1 prints as "Command : Play", and code 9 with parameter 12 as
    // "Activate Prog 012"; the line joins them with "; ".
    bell.ActionCode = {3, 9, 1, 1, 1, 1};
    bell.ActionParam = {1, 12, 0, 0, 0, 0};
    data.Programs.append(bell);
    ASSERT_TRUE(WriteProjectFile(path, data, DateFormat{}).ok);
    const QString from = QStringLiteral("--from=2027-01-19");

    // 2027-01-25 is a Monday; the default window is seven days.
    const ToolRun text = agenda({path, QStringLiteral("--from"), QStringLiteral("2027-01-19")});
    EXPECT_EQ(text.code, 0);
    // One line per firing: date and time, the number padded to three digits, the title, then the
    // actions, with two spaces between columns.
    EXPECT_EQ(text.bytes, QByteArray("2027-01-25 08:00  007  Bell  Command : Play; Activate Prog 012\n"));
    const ToolRun json = agenda({path, QStringLiteral("--from=2027-01-19"), QStringLiteral("--json")});
    // The default of seven days is also reported in the JSON.
    EXPECT_EQ(QJsonDocument::fromJson(json.bytes).object()[QStringLiteral("days")].toInt(), 7);

    struct Case {
        QStringList args;
        int code;
        const char *inErr;
    };
    // Usage errors exit 2 and an unreadable file exits 1. The bounds: 2027-02-29 does not exist
    // because 2027 is not a leap year. 2099-12-30 plus the default seven days reaches 2100-01-05.
    // A --since exactly ten calendar years before --from is already refused.
    const Case cases[] = {
        {{path, QStringLiteral("--days"), QStringLiteral("0")}, 2, "--days needs a number from 1 to 366"},
        {{path, QStringLiteral("--days"), QStringLiteral("367")}, 2, "--days needs a number from 1 to 366"},
        {{path, QStringLiteral("--days"), QStringLiteral("seven")}, 2, "--days needs a number"},
        {{path, QStringLiteral("--from"), QStringLiteral("2027-02-29")}, 2, "--from needs a date YYYY-MM-DD"},
        {{path, QStringLiteral("--json"), QStringLiteral("--ics")}, 2, "exclude each other"},
        {{path, from, QStringLiteral("--since=2027-01-20")}, 2, "--since 2027-01-20 is after the window's first day"},
        {{path, from, QStringLiteral("--since=2027-13-01")}, 2, "--since needs a date YYYY-MM-DD"},
        {{path, from, QStringLiteral("--since=1999-12-31")}, 2, "--since needs a day in the years 2000 to 2099"},
        {{path, QStringLiteral("--from=-0001-01-01")}, 2, "--from needs a day in the years 2000 to 2099"},
        {{path, QStringLiteral("--from=1999-12-31")}, 2, "--from needs a day in the years 2000 to 2099"},
        {{path, QStringLiteral("--from=3001-01-01")}, 2, "--from needs a day in the years 2000 to 2099"},
        {{path, QStringLiteral("--from=2099-12-30"), QStringLiteral("--since=2099-12-01")}, 2,
         "the window from 2099-12-30 to 2100-01-05 leaves the years 2000 to 2099"},
        {{path, from, QStringLiteral("--since=2017-01-19")}, 2, "more than 10 years after --since 2017-01-19"},
        {{dir.filePath(QStringLiteral("missing.prg"))}, 1, "missing.prg"},
    };
    for (const Case &c : cases) {
        const ToolRun r = agenda(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(QLatin1Char(' ')).toStdString();
        // inErr is matched as a substring, so a message may carry more text around it.
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.inErr))) << r.err.toStdString();
        // A failed run writes nothing to stdout.
        EXPECT_TRUE(r.bytes.isEmpty());
    }
    // 366 is the top of the allowed range and is accepted.
    EXPECT_EQ(agenda({path, QStringLiteral("--from"), QStringLiteral("2027-01-19"), QStringLiteral("--days"),
                      QStringLiteral("366")})
                  .code,
              0);
}

namespace {

// The lines of a calendar as BEGIN/END pairs: every component closes with its own name.
bool componentsNest(const QByteArray &ics)
{
    // open is a stack of component names. An END must match the last open BEGIN, a stray END fails
    // at once, and any BEGIN still open at the end fails too.
    QList<QByteArray> open;
    for (const QByteArray &raw : ics.split('\n')) {
        // trimmed() removes the CR of CRLF, so "END:VEVENT\r" compares equal to "VEVENT".
        const QByteArray line = raw.trimmed();
        if (line.startsWith("BEGIN:"))
            open.append(line.mid(6));
        else if (line.startsWith("END:") && (open.isEmpty() || open.takeLast() != line.mid(4)))
            return false;
    }
    return open.isEmpty();
}

// Collects each UID value in calendar order; it returns a list rather than a set, so a repeated
// UID shows up in the size.
QStringList uidsOf(const QByteArray &ics)
{
    QStringList uids;
    for (const QByteArray &line : ics.split('\n'))
        if (line.startsWith("UID:"))
            uids << QString::fromUtf8(line.mid(4).trimmed());
    return uids;
}

} // namespace

// The chime: 07:30 switches the hourly chime on, 17:30 off; saved active.
TEST(CliAgenda, SinceCarriesTheFlagsIntoTheWindow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chime.prg"));
    ProjectData data;
    for (const auto &[number, mode, hour, minute, code] :
         {std::tuple{1, 1, 7, 30, 9}, std::tuple{2, 1, 17, 30, 10}, std::tuple{3, 3, 0, 0, 3}}) {
        // Programs 1 and 2 are daily at 07:30 and 17:30, with codes 9 and 10 aimed at program 3.
        // Program 3 is hourly (mode 3) at minute 0 with code 3 and parameter 1, which is Play.
        TimerProgram p = program(number, mode, hour, minute);
        p.ActionCount = 1;
        p.ActionCode = {quint8(code), 1, 1, 1, 1, 1};
        // Parameter 3 points the two switch actions at program 3; the chime's own action gets
        // parameter 1.
        p.ActionParam = {quint8(code == 3 ? 1 : 3), 0, 0, 0, 0, 0};
        data.Programs.append(p);
    }
    ASSERT_TRUE(WriteProjectFile(path, data, DateFormat{}).ok);

    const QStringList week{path, QStringLiteral("--from=2026-12-21")};
    // A --since two weeks earlier lets the tool replay the switches. At 00:00 on 2026-12-21 the
    // chime is therefore already off, from the 17:30 switch of the day before.
    const ToolRun carried = agenda(week + QStringList{QStringLiteral("--since=2026-12-07"), QStringLiteral("--json")});
    ASSERT_EQ(carried.code, 0) << carried.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(carried.bytes).object();
    EXPECT_EQ(root[QStringLiteral("since")].toString(), QStringLiteral("2026-12-07"));
    const QJsonArray firings = root[QStringLiteral("firings")].toArray();
    // Each day has 12 firings: the 07:30 switch, the chime at 08:00 to 17:00 (ten), and the 17:30
    // switch. Over 7 days that makes 84.
    EXPECT_EQ(firings.size(), 7 * 12); // 07:30, the chime from 08:00 to 17:00, 17:30
    EXPECT_EQ(firings.first().toObject()[QStringLiteral("time")].toString(), QStringLiteral("2026-12-21T07:30"));

    // By default a window already past starts from its own first day.
    const ToolRun past = agenda({path, QStringLiteral("--from=2020-01-06"), QStringLiteral("--days=1")});
    // Without --since, the saved flags hold on the first day: program 3 is saved active, so it
    // rings at 00:00.
    EXPECT_TRUE(past.bytes.startsWith("2020-01-06 00:00  003  Prog 3  Command : Play\n")) << past.bytes.toStdString();

    // The calendar holds the same firings: the daily switches as rules, the
    // chime, switched every day, as single events.
    const ToolRun ics = agenda(week + QStringList{QStringLiteral("--since=2026-12-07"), QStringLiteral("--ics")});
    ASSERT_EQ(ics.code, 0);
    // Both switch programs become daily rules, ending on the window's last day, 2026-12-27 at
    // 23:59.
    EXPECT_EQ(ics.bytes.count("RRULE:FREQ=DAILY;UNTIL=20261227T235900"), 2);
    // The two rule events plus 7 × 10 chime firings, each as its own event.
    EXPECT_EQ(ics.bytes.count("BEGIN:VEVENT"), 2 + 7 * 10);
    // A DTSTART ending at 00:00:00 directly before DTEND would be a midnight chime, which the
    // replayed flags exclude.
    EXPECT_FALSE(ics.bytes.contains("T000000\r\nDTEND")) << "the chime rings at night";
}

TEST(CliAgenda, EmptyWindowsStillGiveAValidCalendarAndSayWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quiet.prg"));
    ProjectData data;
    data.Programs.append(program(1, 1, 8, 0));
    // The only program is saved inactive and nothing switches it, so the window holds no firing.
    data.Programs[0].Active = 0;
    ASSERT_TRUE(WriteProjectFile(path, data, DateFormat{}).ok);
    const QStringList window{path, QStringLiteral("--from=2027-01-04"), QStringLiteral("--since=2027-01-01")};

    const ToolRun ics = agenda(window + QStringList{QStringLiteral("--ics")});
    ASSERT_EQ(ics.code, 0);
    // Exit 0 with the reason on stderr: an empty window is not an error.
    EXPECT_TRUE(ics.err.contains(QStringLiteral("no firings in this window"))) << ics.err.toStdString();
    EXPECT_TRUE(componentsNest(ics.bytes)) << ics.bytes.toStdString();
    icalcomponent *calendar = icalparser_parse_string(ics.bytes.constData());
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(icalcomponent_isa(calendar), ICAL_VCALENDAR_COMPONENT);
    // No events, but the calendar still has at least one child component and parses without
    // libical error properties.
    EXPECT_EQ(icalcomponent_count_components(calendar, ICAL_VEVENT_COMPONENT), 0);
    EXPECT_GE(icalcomponent_count_components(calendar, ICAL_ANY_COMPONENT), 1);
    EXPECT_EQ(icalcomponent_count_errors(calendar), 0);
    icalcomponent_free(calendar);

    const ToolRun text = agenda(window);
    EXPECT_EQ(text.code, 0);
    // In text mode stdout stays empty; only stderr explains.
    EXPECT_TRUE(text.bytes.isEmpty());
    EXPECT_TRUE(text.err.contains(QStringLiteral("no firings in this window")));
}

TEST(CliAgenda, CalendarsOfTwoProjectsNeverShareAUidAndTitlesAreCleaned)
{
    QTemporaryDir dir;
    ProjectData data;
    data.Programs.append(program(1, 1, 8, 0));
    // The length is given explicitly as 10 bytes; the title holds the control bytes 0x01, 0x1B and
    // 0x7F.
    data.Programs[0].Title = QByteArray("Bel\x01\x1B[2J\x7F!", 10);
    const QString first = dir.filePath(QStringLiteral("first.prg"));
    ASSERT_TRUE(WriteProjectFile(first, data, DateFormat{}).ok);
    data.Project.ProjectName = "Another player";
    const QString second = dir.filePath(QStringLiteral("second.prg"));
    ASSERT_TRUE(WriteProjectFile(second, data, DateFormat{}).ok);

    const QStringList window{QStringLiteral("--from=2027-01-04"), QStringLiteral("--since=2027-01-04"),
                             QStringLiteral("--ics")};
    const ToolRun a = agenda(QStringList{first} + window);
    const ToolRun b = agenda(QStringList{second} + window);
    ASSERT_EQ(uidsOf(a.bytes).size(), 1);
    ASSERT_EQ(uidsOf(b.bytes).size(), 1);
    EXPECT_NE(uidsOf(a.bytes), uidsOf(b.bytes));
    EXPECT_EQ(uidsOf(agenda(QStringList{first} + window).bytes), uidsOf(a.bytes));

    // No raw control character anywhere; the title reads as the text agenda shows it.
    for (const char c : a.bytes)
        EXPECT_TRUE(c == '\r' || c == '\n' || (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)) << int(c);
    // Each of the three control bytes becomes U+FFFD, while "[2J" stays as plain text; the
    // calendar summary and the text agenda must agree.
    const QString cleaned = QString::fromUtf8("Bel\uFFFD\uFFFD[2J\uFFFD!");
    const ToolRun text = agenda({first, QStringLiteral("--from=2027-01-04"), QStringLiteral("--days=1")});
    EXPECT_TRUE(QString::fromUtf8(text.bytes).contains(cleaned)) << text.bytes.toStdString();
    icalcomponent *calendar = icalparser_parse_string(a.bytes.constData());
    ASSERT_NE(calendar, nullptr);
    icalcomponent *event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(QString::fromUtf8(icalcomponent_get_summary(event)), QStringLiteral("001 ") + cleaned);
    icalcomponent_free(calendar);
}
