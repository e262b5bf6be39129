// agenda: what a project fires over a window of days, as text, JSON or an
// iCalendar file, written as the firings are computed.

#include "Commands.h"

#include "schedule/Agenda.h"
#include "schedule/AgendaTexts.h"
#include "schedule/Ics.h"
#include "storage/ProjectFile.h"
#include "storage/ScheduleFile.h"
#include "text/Cp1252.h"
#include "text/ProgramText.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace horalis::cli {
namespace {

constexpr Language kToolLanguage = kEnglish;
// The years the player's clock can hold.
constexpr int kFirstYear = 2000;
// Both ends count: 2099-12-31 lies inside, 2100-01-01 does not.
constexpr int kLastYear = 2099;

QDate today()
{
    // Today is built from the decoded parts of Now(), so it is the same day the rest of the tool
    // takes as now.
    const DateParts d = DecodeDate(Now());
    return QDate(d.year, d.month, d.day);
}

bool inPlayerYears(QDate day) { return day.year() >= kFirstYear && day.year() <= kLastYear; }

// Output goes out in blocks as it is made, never the whole agenda at once.
class Output {
public:
    // The last block, smaller than kBlock, goes out here when the Output leaves scope, so a caller
    // never has to flush by hand.
    ~Output() { flush(); }
    void append(const QByteArray &bytes)
    {
        m_buffer += bytes;
        // A flush comes once 65536 bytes or more have gathered; one append larger than that still
        // goes out whole, never split.
        if (m_buffer.size() >= kBlock)
            flush();
    }
    // For pieces appended in place; append() then checks the size.
    QByteArray &buffer() { return m_buffer; }
    // The destructor calls this too, so an Output that received nothing still passes an empty
    // buffer to printBytes once.
    void flush()
    {
        // Through the tool's writer and never flushed here: a failed flush would lose its reason, which
        // the writer and the final flush keep for the message on exit.
        printBytes(m_buffer);
        m_buffer.clear();
    }

private:
    // 1 << 16 is 65536 bytes.
    static constexpr qsizetype kBlock = 1 << 16;
    QByteArray m_buffer;
};

// "2027-01-25 08:00" without a QDateTime per firing: the day part is made once a day.
class MinuteWriter {
public:
    explicit MinuteWriter(QDate from, const char *dayFormat) : m_from(from), m_format(QString::fromLatin1(dayFormat)) {}
    // Writes the day, the separator and HH:MM for a minute counted from m_from at 00:00; with a
    // 1440-minute day, minute 1500 gives day 1 and 60 minutes into it, so from+1 then "01:00".
    void write(QByteArray &out, int minute, char separator)
    {
        const int day = minute / kMinutesPerDay;
        // Firings come in time order, so the day text is remade at most once a day and each other
        // firing reuses it.
        if (day != m_day) {
            m_day = day;
            m_dayText = m_from.addDays(day).toString(m_format).toLatin1();
        }
        const int hour = minute % kMinutesPerDay / 60;
        const int minuteOfHour = minute % 60;
        out += m_dayText;
        out += separator;
        // Each field is made zero-padded by hand: hour 7 becomes '0','7'.
        const char hhmm[5] = {char('0' + hour / 10), char('0' + hour % 10), ':', char('0' + minuteOfHour / 10),
                              char('0' + minuteOfHour % 10)};
        out.append(hhmm, 5);
    }

private:
    QDate m_from;
    QString m_format;
    // -1 matches no day, so the first write always makes the day text.
    int m_day = -1;
    QByteArray m_dayText;
};

// Writes one line per firing and returns how many there were; the caller uses a zero count to
// print a note.
qint64 writeText(const ProgramList &programs, QDate from, int days, QDate since)
{
    // What follows the time on each program's line, made once per program.
    std::array<QByteArray, 256> tails;
    // CountingRows gives, for each program number, the row that counts or -1; only those numbers
    // get a tail, and tails is indexed by the number itself, 0 to 255.
    for (const int row : CountingRows(programs))
        if (row >= 0) {
            const TimerProgram &p = programs[row];
            // A line tail such as "  007  Title  action; action" with its newline; the time is
            // written in front of it per firing.
            tails[p.Number] = QStringLiteral("  %1  %2  %3\n")
                                  .arg(ZeroPadded(p.Number, 3), PrintableTitle(p.Title),
                                       ActionsInWords(p, kEnglish).join(QStringLiteral("; ")))
                                  .toUtf8();
        }
    Output out;
    MinuteWriter time(from, "yyyy-MM-dd");
    qint64 count = 0;
    // The time goes straight into the buffer in place; the append of the tail that follows is what
    // checks the size and may flush.
    ForEachFiring(programs, from, days, since, [&](const Firing &f) {
        time.write(out.buffer(), f.minute, ' ');
        out.append(tails[f.number]);
        ++count;
    });
    return count;
}

// Streams one JSON object with the window and a firings array, one object per firing, and returns
// the firing count.
qint64 writeJson(const ProgramList &programs, QDate from, int days, QDate since)
{
    // Each program's number, title and actions as JSON, made once per program.
    std::array<QByteArray, 256> tails;
    for (const int row : CountingRows(programs))
        if (row >= 0) {
            const TimerProgram &p = programs[row];
            // The title is put in a one-element array because QJsonDocument writes only arrays and
            // objects; mid(1, size - 2) then strips the brackets and keeps the quoted, escaped
            // string.
            const QByteArray title = QJsonDocument(QJsonArray{cp1252::toUnicode(p.Title)}).toJson(QJsonDocument::Compact);
            const QByteArray actions =
                QJsonDocument(QJsonArray::fromStringList(ActionsInWords(p, kEnglish))).toJson(QJsonDocument::Compact);
            // The tail closes the time string that each firing opens, then adds program, title and
            // actions, and ends the firing's object.
            tails[p.Number] = "\", \"program\": " + QByteArray::number(p.Number) +
                              ", \"title\": " + title.mid(1, title.size() - 2) + ", \"actions\": " + actions + '}';
        }
    Output out;
    // The header goes out before the first firing is computed, so the output streams from the
    // start.
    out.append("{\n    \"from\": \"" + from.toString(Qt::ISODate).toLatin1() + "\",\n    \"since\": \"" +
               since.toString(Qt::ISODate).toLatin1() + "\",\n    \"days\": " + QByteArray::number(days) +
               ",\n    \"firings\": [");
    MinuteWriter time(from, "yyyy-MM-dd");
    qint64 count = 0;
    ForEachFiring(programs, from, days, since, [&](const Firing &f) {
        // Only the first firing is written without a leading comma, since count is still 0 then.
        out.buffer() += count == 0 ? "\n        {\"time\": \"" : ",\n        {\"time\": \"";
        time.write(out.buffer(), f.minute, 'T');
        out.append(tails[f.number]);
        ++count;
    });
    // With no firings the array closes on its own line: "firings": [] stays valid JSON.
    out.append(count == 0 ? "]\n}\n" : "\n    ]\n}\n");
    return count;
}

// What tells this project's calendar events from another project's: the
// same file always gives the same events, two different files never share one.
QByteArray projectTag(const QString &path, const ProgramList &programs)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The tag is the first 12 hex digits (48 bits) of the SHA-256 of the file's bytes, read a
    // second time here.
    if (file.open(QIODevice::ReadOnly) && hash.addData(&file))
        return hash.result().toHex().left(12);
    // Unreadable a second time: the programs themselves still tell the projects apart.
    for (const TimerProgram &p : programs)
        hash.addData(QByteArray(1, char(p.Number)) + p.Title);
    // The fallback hashes each program's number as one byte followed by its title, in list order.
    return hash.result().toHex().left(12);
}

} // namespace

// Parses and checks the options, works out the window and the load day, reads the file and writes
// the agenda as text, JSON or iCalendar.
int runAgenda(const QStringList &args)
{
    QCommandLineParser parser;
    addDateOptions(parser);
    const QCommandLineOption from(QStringLiteral("from"), QStringLiteral("First day, YYYY-MM-DD (default: today)."),
                                  QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption days(QStringLiteral("days"), QStringLiteral("Number of days, 1 to 366 (default: 7)."),
                                  QStringLiteral("N"), QStringLiteral("7"));
    const QCommandLineOption since(
        QStringLiteral("since"),
        QStringLiteral("Day the schedule is loaded into the player, at 00:00, with the project's Active flags "
                       "(default: today, or the first day when that is earlier); not after the first day, and at "
                       "most %1 years before the window's end.")
            .arg(kMaxAgendaYearsAfterStart),
        QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption asJson(QStringLiteral("json"), QStringLiteral("Print JSON instead of lines."));
    const QCommandLineOption asIcs(QStringLiteral("ics"), QStringLiteral("Print an iCalendar file (RFC 5545)."));
    parser.addOptions({from, days, since, asJson, asIcs});
    // parse returns a code once help or a usage error is printed; the command then ends with it.
    if (auto done = parse(parser, args,
                          QStringLiteral("Prints what a project file (.prg) or a schedule file (.hls) fires from a "
                                         "day at 00:00 for a number of days, in local time, as the schedule states "
                                         "it (the player's own priority rules may differ): one line per firing, "
                                         "time, number, title and actions. The player keeps its Active flags from "
                                         "the day the schedule is loaded (--since) on: Activate and Desactivate "
                                         "Prog actions are followed from the next minute on, from that day to the "
                                         "end of the window. Days lie in the years %1 to %2.")
                              .arg(kFirstYear)
                              .arg(kLastYear),
                          {QStringLiteral("FILE")}))
        return *done;
    const auto format = dateFormat(parser);
    if (!format)
        return kUsageError;
    // The two output forms are tested after the date format, so a wrong date option is reported
    // first.
    if (parser.isSet(asJson) && parser.isSet(asIcs))
        return usageError(args[0], QStringLiteral("--json and --ics exclude each other"));
    // Fills `day` from the option and returns kSuccess, or the code of the usage error it printed;
    // `day` is overwritten even on failure, but callers return at once then.
    const auto dateOption = [&](const QCommandLineOption &option, QDate &day) {
        day = QDate::fromString(parser.value(option), QStringLiteral("yyyy-MM-dd"));
        if (!day.isValid())
            return usageError(args[0], QStringLiteral("--%1 needs a date YYYY-MM-DD, not '%2'")
                                           .arg(option.names().constFirst(), parser.value(option)));
        if (!inPlayerYears(day))
            return usageError(args[0], QStringLiteral("--%1 needs a day in the years %2 to %3, not '%4'")
                                           .arg(option.names().constFirst())
                                           .arg(kFirstYear)
                                           .arg(kLastYear)
                                           .arg(parser.value(option)));
        return kSuccess;
    };
    // Without --from the window starts today.
    QDate first = today();
    if (parser.isSet(from))
        if (const int code = dateOption(from, first); code != kSuccess)
            return code;
    bool isNumber = false;
    // toInt with its flag refuses text such as "7x" rather than reading it as 0.
    const int count = parser.value(days).toInt(&isNumber);
    if (!isNumber || count < 1 || count > kMaxAgendaDays)
        return usageError(args[0], QStringLiteral("--days needs a number from 1 to %1, not '%2'")
                                       .arg(kMaxAgendaDays)
                                       .arg(parser.value(days)));
    // The last day is inclusive: --from 2026-12-07 --days 7 ends on 2026-12-13.
    const QDate last = first.addDays(count - 1);
    // Both ends are tested: --from 2099-12-30 --days 7 starts inside the years but ends outside
    // them, and is refused.
    if (!inPlayerYears(first) || !inPlayerYears(last))
        return usageError(args[0], QStringLiteral("the window from %1 to %2 leaves the years %3 to %4; choose "
                                                  "--from and --days within them")
                                       .arg(first.toString(Qt::ISODate), last.toString(Qt::ISODate))
                                       .arg(kFirstYear)
                                       .arg(kLastYear));
    // A default load day outside the player's years falls back to the window's first day.
    QDate start = DefaultAgendaStart(first);
    if (!inPlayerYears(start))
        start = first;
    if (parser.isSet(since)) {
        if (const int code = dateOption(since, start); code != kSuccess)
            return code;
        // The load day may equal the first day but not follow it.
        if (start > first)
            return usageError(args[0], QStringLiteral("--since %1 is after the window's first day %2; the schedule "
                                                      "must be loaded before the window starts")
                                           .arg(start.toString(Qt::ISODate), first.toString(Qt::ISODate)));
    }
    // Tested after --since is read, so the default load day is held to the same limit.
    if (!AgendaStartAllowed(start, first, count))
        return usageError(args[0], QStringLiteral("the window ends on %1, more than %2 years after --since %3; "
                                                  "choose a later --since")
                                       .arg(last.toString(Qt::ISODate))
                                       .arg(kMaxAgendaYearsAfterStart)
                                       .arg(start.toString(Qt::ISODate)));

    const QString path = parser.positionalArguments()[0];
    ProjectData data;
    // readProjectOrSchedule prints its own failure; only the exit code is left to return.
    if (!readProjectOrSchedule(parser, *format, path, data))
        return kError;

    qint64 firings = 0;
    // The iCalendar writer hands its output over in pieces; they pass through the same Output
    // blocks as the other forms.
    if (parser.isSet(asIcs)) {
        Output out;
        firings = WriteAgendaIcs(data.Programs, first, count, start, projectTag(path, data.Programs),
                                 [&](const QByteArray &piece) { out.append(piece); });
    } else if (parser.isSet(asJson)) {
        firings = writeJson(data.Programs, first, count, start);
    } else {
        firings = writeText(data.Programs, first, count, start);
    }
    // JSON always carries the empty firings list itself, so the note on stderr is for text and
    // iCalendar only.
    if (firings == 0 && !parser.isSet(asJson))
        note(Tr(agenda_text::kNoFiringsInWindow, kToolLanguage));
    return kSuccess;
}

} // namespace horalis::cli
