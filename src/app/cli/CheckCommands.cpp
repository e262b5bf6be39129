// check, and the check that export and send run before they write or transmit.

#include "Commands.h"

#include "schedule/Checks.h"
#include "storage/ProjectFile.h"
#include "storage/ScheduleFile.h"
#include "text/ProgramText.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace horalis::cli {
namespace {

// The tool speaks English, whatever the user's locale.
constexpr Language kToolLanguage = kEnglish;

// Fixed columns: the number padded to three digits, severity padded to 7, kind to 19, then the
// message; leftJustified pads but never cuts a longer name.
QString findingLine(const Finding &f)
{
    return QStringLiteral("%1  %2  %3  %4")
        .arg(ZeroPadded(f.program, 3), SeverityName(f.severity).leftJustified(7), KindName(f.kind).leftJustified(19),
             f.message);
}

// Writes the line as UTF-8 straight to stderr with fwrite, outside print and printBytes.
void printError(const QString &line)
{
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
}

// "2026-12-07T09:30" (seconds allowed) as a day count.
std::optional<TDateTime> parseMoment(const QString &text)
{
    // Qt::ISODate reads "2026-12-07T09:30" and the form with seconds; anything it cannot read
    // gives nullopt and a usage error.
    QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    if (!moment.isValid())
        return std::nullopt;
    // 24:00 is the next day's midnight, which can be past the calendar's last day.
    const QDate d = moment.date();
    const QTime t = moment.time();
    // A date Qt accepts must also pass IsValidDate before EncodeDate receives it.
    if (!IsValidDate(d.year(), d.month(), d.day()))
        return std::nullopt;
    // The day count plus the time of day, with milliseconds always 0.
    return EncodeDate(d.year(), d.month(), d.day()) + EncodeTime(t.hour(), t.minute(), t.second(), 0);
}

} // namespace

// Checks as of Now(); values a block cannot carry stop the command first, then other errors stop
// it only when strict.
bool checkBeforeWriting(const ProgramList &programs, bool strict)
{
    const QList<Finding> findings = CheckSchedule(programs, Now(), kToolLanguage);
    // Values the block cannot carry stop the command with or without --strict.
    if (const QList<Finding> stoppers = TransferStoppers(findings); !stoppers.isEmpty()) {
        for (const Finding &f : stoppers)
            printError(QStringLiteral("horalis: program %1: %2: %3")
                           .arg(ZeroPadded(f.program, 3), KindName(f.kind), f.message));
        // fail prints the count of stoppers; the false return tells the caller to stop.
        fail(QStringLiteral("the player cannot hold %1 value(s) of this project; nothing done").arg(stoppers.size()));
        return false;
    }
    // Only findings of severity Error count; warnings alone return true without printing anything.
    const int errors = ErrorCount(findings);
    if (errors == 0)
        return true;
    // Only the errors are printed here, worded as warnings since the command goes on without
    // --strict.
    for (const Finding &f : findings)
        if (f.severity == Severity::Error)
            printError(QStringLiteral("horalis: warning: program %1: %2: %3")
                           .arg(ZeroPadded(f.program, 3), KindName(f.kind), f.message));
    if (strict) {
        fail(QStringLiteral("%1 schedule error(s); nothing done (--strict)").arg(errors));
        return false;
    }
    return true;
}

void addStrictOption(QCommandLineParser &parser)
{
    parser.addOption({QStringLiteral("strict"),
                      QStringLiteral("Stop with status 1, doing nothing, when the schedule checks find an error "
                                     "(without it the errors are printed as warnings and the command goes on).")});
}

// Reads the flag that addStrictOption added; the parser must have had it added first.
bool isStrict(const QCommandLineParser &parser) { return parser.isSet(QStringLiteral("strict")); }

int runCheck(const QStringList &args)
{
    QCommandLineParser parser;
    addDateOptions(parser);
    const QCommandLineOption asJson(QStringLiteral("json"), QStringLiteral("Print JSON instead of lines."));
    const QCommandLineOption at(QStringLiteral("now"),
                                QStringLiteral("Check as of this moment, e.g. 2026-12-07T09:30 (default: now)."),
                                QStringLiteral("moment"));
    parser.addOption(asJson);
    parser.addOption(at);
    if (auto done = parse(parser, args,
                          QStringLiteral("Checks a project file (.prg) or a schedule file (.hls) for mistakes the "
                                         "player would take silently: one line per finding (program, severity, kind, "
                                         "message) and a count. Exit status 1 when a finding is an error."),
                          {QStringLiteral("FILE")}))
        return *done;
    const auto format = dateFormat(parser);
    if (!format)
        return kUsageError;
    // Checks as of now unless --now names another moment.
    TDateTime now = Now();
    if (parser.isSet(at)) {
        const auto moment = parseMoment(parser.value(at));
        if (!moment)
            return usageError(args.value(0),
                              QStringLiteral("--now must be a date and time like 2026-12-07T09:30, not '%1'")
                                  .arg(parser.value(at)));
        now = *moment;
    }
    const QString path = parser.positionalArguments()[0];

    ProjectData data;
    if (!readProjectOrSchedule(parser, *format, path, data))
        return kError;

    // Unlike checkBeforeWriting, stoppers are not set apart here: they are listed among the
    // findings and counted by their severity.
    const QList<Finding> findings = CheckSchedule(data.Programs, now, kToolLanguage);
    const int errors = ErrorCount(findings);
    if (parser.isSet(asJson)) {
        QJsonArray list;
        for (const Finding &f : findings) {
            QJsonArray related;
            // related holds other program numbers tied to the finding, as plain JSON numbers.
            for (int n : f.related)
                related.append(n);
            list.append(QJsonObject{{QStringLiteral("kind"), KindName(f.kind)},
                                    {QStringLiteral("severity"), SeverityName(f.severity)},
                                    {QStringLiteral("program"), f.program},
                                    {QStringLiteral("related"), related},
                                    {QStringLiteral("message"), f.message}});
        }
        print(QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("findings"), list}}).toJson()));
    } else {
        for (const Finding &f : findings)
            print(findingLine(f) + QLatin1Char('\n'));
        // Warnings are every finding that is not an error.
        print(QStringLiteral("%1 error(s), %2 warning(s)\n").arg(errors).arg(findings.size() - errors));
    }
    // Exit status 1 when any finding is an error, in JSON as in text.
    return errors > 0 ? kError : kSuccess;
}

} // namespace horalis::cli
