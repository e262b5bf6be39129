// horalis agenda: the lines, the JSON and the calendar file of one window agree.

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
#include <utility>
#include <vector>

using namespace horalis;

namespace {

struct AgendaRun {
    int code = -1;
    QByteArray out;
    QString err;
};

AgendaRun agenda(const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(HORALIS_CLI), QStringList{QStringLiteral("agenda")} + args);
    if (!p.waitForFinished(60000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

TOrvikProg program(int number, int mode, int hour, int minute)
{
    TOrvikProg p;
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
        TOrvikProg p = program(n, i % 4, (i * 7) % 24, (i * 13) % 60);
        p.WeekDay = quint8(1 + i % 7);
        p.SetDate(EncodeDate(2027, 1 + (i / 4) % 3, 1 + i % 28));
        p.Active = i % 9 == 5 ? 0 : 1;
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
        TOrvikProg p = program(number, mode, hour, minute);
        p.WeekDay = quint8(weekDay);
        p.ActionCount = 1;
        p.ActionCode = {code, 1, 1, 1, 1, 1};
        p.ActionParam = {target, 0, 0, 0, 0, 0};
        data.Programs[number - 1] = p;
    };
    set(100, 3, 1, 0, 30, 3, 1);
    data.Programs[99].Active = 0;
    set(200, 1, 1, 7, 0, 9, 100);
    set(201, 1, 1, 17, 0, 10, 100);
    set(101, 1, 1, 12, 0, 3, 1);
    set(202, 2, 3, 6, 0, 10, 101);
    set(203, 1, 1, 20, 0, 9, 101);
    return data;
}

using Stamp = std::pair<std::string, int>; // "YYYY-MM-DDTHH:MM", program number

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
    ASSERT_TRUE(WriteProjectFile(path, fullProject(), DateFormat{}).ok);
    const QStringList window{path, QStringLiteral("--from"), QStringLiteral("2027-01-20"), QStringLiteral("--days"),
                             QStringLiteral("31")};

    const AgendaRun json = agenda(window + QStringList{QStringLiteral("--json")});
    ASSERT_EQ(json.code, 0) << json.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(json.out).object();
    EXPECT_EQ(root[QStringLiteral("from")].toString(), QStringLiteral("2027-01-20"));
    EXPECT_EQ(root[QStringLiteral("days")].toInt(), 31);
    std::vector<Stamp> expected;
    std::map<int, std::pair<QString, QString>> words; // number: title, actions
    for (const QJsonValue &v : root[QStringLiteral("firings")].toArray()) {
        const QJsonObject f = v.toObject();
        const int number = f[QStringLiteral("program")].toInt();
        expected.emplace_back(f[QStringLiteral("time")].toString().toStdString(), number);
        QStringList actions;
        for (const QJsonValue &a : f[QStringLiteral("actions")].toArray())
            actions << a.toString();
        words[number] = {f[QStringLiteral("title")].toString(), actions.join(QLatin1Char('\n'))};
    }
    ASSERT_GT(expected.size(), 5000u);
    EXPECT_EQ(words[4].first, QString::fromUtf8("Caf\u00e9, \"quotes\"; and a semicolon\\"));

    const AgendaRun ics = agenda(window + QStringList{QStringLiteral("--ics")});
    ASSERT_EQ(ics.code, 0) << ics.err.toStdString();
    icalcomponent *calendar = icalparser_parse_string(ics.out.constData());
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(icalcomponent_isa(calendar), ICAL_VCALENDAR_COMPONENT);

    std::vector<Stamp> expanded;
    std::set<std::string> uids;
    int recurring = 0, single = 0;
    for (icalcomponent *e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        const icaltimetype start = icalcomponent_get_dtstart(e);
        const icaltimetype end = icalcomponent_get_dtend(e);
        EXPECT_EQ(icaltime_as_timet(end) - icaltime_as_timet(start), 60);
        EXPECT_EQ(start.zone, nullptr); // floating local time
        EXPECT_TRUE(uids.insert(icalcomponent_get_uid(e)).second) << "duplicate UID " << icalcomponent_get_uid(e);

        const QString summary = QString::fromUtf8(icalcomponent_get_summary(e));
        const int number = summary.left(3).toInt();
        EXPECT_EQ(summary.mid(4), words[number].first);
        EXPECT_EQ(QString::fromUtf8(icalcomponent_get_description(e)), words[number].second);

        icalproperty *rule = icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY);
        if (!rule) {
            ++single;
            expanded.emplace_back(isoMinute(start), number);
            continue;
        }
        ++recurring;
        icalrecur_iterator *it = icalrecur_iterator_new(icalproperty_get_rrule(rule), start);
        ASSERT_NE(it, nullptr);
        for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t); t = icalrecur_iterator_next(it))
            expanded.emplace_back(isoMinute(t), number);
        icalrecur_iterator_free(it);
    }
    icalcomponent_free(calendar);
    EXPECT_GT(recurring, 100);
    EXPECT_GT(single, 10);

    std::sort(expected.begin(), expected.end());
    std::sort(expanded.begin(), expanded.end());
    EXPECT_EQ(expanded, expected);

    // The same project and window give the same UIDs on another run.
    const AgendaRun again = agenda(window + QStringList{QStringLiteral("--ics")});
    std::set<std::string> againUids;
    for (const QByteArray &line : again.out.split('\n'))
        if (line.startsWith("UID:"))
            againUids.insert(line.mid(4).trimmed().toStdString());
    EXPECT_EQ(againUids, uids);
}

TEST(CliAgenda, OneLinePerFiringAndClearUsageErrors)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("small.prg"));
    ProjectData data;
    TOrvikProg bell = program(7, 2, 8, 0);
    bell.WeekDay = 1;
    bell.Title = "Bell";
    bell.ActionCount = 2;
    bell.ActionCode = {3, 9, 1, 1, 1, 1};
    bell.ActionParam = {1, 12, 0, 0, 0, 0};
    data.Programs.append(bell);
    ASSERT_TRUE(WriteProjectFile(path, data, DateFormat{}).ok);

    // 2027-01-25 is a Monday; the default window is seven days.
    const AgendaRun text = agenda({path, QStringLiteral("--from"), QStringLiteral("2027-01-19")});
    EXPECT_EQ(text.code, 0);
    EXPECT_EQ(text.out, QByteArray("2027-01-25 08:00  007  Bell  Command : Play; Activate Prog 012\n"));
    const AgendaRun json = agenda({path, QStringLiteral("--from=2027-01-19"), QStringLiteral("--json")});
    EXPECT_EQ(QJsonDocument::fromJson(json.out).object()[QStringLiteral("days")].toInt(), 7);

    struct Case {
        QStringList args;
        int code;
        const char *inErr;
    };
    const Case cases[] = {
        {{path, QStringLiteral("--days"), QStringLiteral("0")}, 2, "--days needs a number from 1 to 366"},
        {{path, QStringLiteral("--days"), QStringLiteral("367")}, 2, "--days needs a number from 1 to 366"},
        {{path, QStringLiteral("--days"), QStringLiteral("seven")}, 2, "--days needs a number"},
        {{path, QStringLiteral("--from"), QStringLiteral("2027-02-29")}, 2, "--from needs a date YYYY-MM-DD"},
        {{path, QStringLiteral("--json"), QStringLiteral("--ics")}, 2, "exclude each other"},
        {{dir.filePath(QStringLiteral("missing.prg"))}, 1, "missing.prg"},
    };
    for (const Case &c : cases) {
        const AgendaRun r = agenda(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.inErr))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
    EXPECT_EQ(agenda({path, QStringLiteral("--from"), QStringLiteral("2027-01-19"), QStringLiteral("--days"),
                      QStringLiteral("366")})
                  .code,
              0);
}
