// agenda: what a project fires over a window of days, as text, JSON or an
// iCalendar file.

#include "Commands.h"

#include "schedule/Agenda.h"
#include "schedule/Ics.h"
#include "storage/ProjectFile.h"
#include "storage/ScheduleFile.h"
#include "text/Cp1252.h"
#include "text/ProgramText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace horalis::cli {
namespace {

// Control characters in a title would upset a terminal.
QString printableTitle(const QByteArray &bytes)
{
    QString text = cp1252::toUnicode(bytes);
    for (QChar &c : text)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
            c = QChar::ReplacementCharacter;
    return text;
}

QDate today()
{
    const DateParts d = DecodeDate(Now());
    return QDate(d.year, d.month, d.day);
}

QString text(const Agenda &agenda, const ProgramList &programs)
{
    QString out;
    for (const Firing &f : agenda.firings) {
        const TOrvikProg &p = programs[f.row];
        out += QStringLiteral("%1  %2  %3  %4\n")
                   .arg(agenda.timeOf(f).toString(QStringLiteral("yyyy-MM-dd HH:mm")), ZeroPadded(f.number, 3),
                        printableTitle(p.Title), ActionsInWords(p, kEnglish).join(QStringLiteral("; ")));
    }
    return out;
}

QByteArray json(const Agenda &agenda, const ProgramList &programs)
{
    QJsonArray firings;
    for (const Firing &f : agenda.firings) {
        const TOrvikProg &p = programs[f.row];
        firings.append(QJsonObject{
            {QStringLiteral("time"), agenda.timeOf(f).toString(QStringLiteral("yyyy-MM-dd'T'HH:mm"))},
            {QStringLiteral("program"), f.number},
            {QStringLiteral("title"), cp1252::toUnicode(p.Title)},
            {QStringLiteral("actions"), QJsonArray::fromStringList(ActionsInWords(p, kEnglish))},
        });
    }
    const QJsonObject root{{QStringLiteral("from"), agenda.from.toString(Qt::ISODate)},
                           {QStringLiteral("days"), agenda.days},
                           {QStringLiteral("firings"), firings}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

void writeBytes(const QByteArray &bytes) { printBytes(bytes); }

} // namespace

int runAgenda(const QStringList &args)
{
    QCommandLineParser parser;
    addDateOptions(parser);
    const QCommandLineOption from(QStringLiteral("from"), QStringLiteral("First day, YYYY-MM-DD (default: today)."),
                                  QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption days(QStringLiteral("days"), QStringLiteral("Number of days, 1 to 366 (default: 7)."),
                                  QStringLiteral("N"), QStringLiteral("7"));
    const QCommandLineOption asJson(QStringLiteral("json"), QStringLiteral("Print JSON instead of lines."));
    const QCommandLineOption asIcs(QStringLiteral("ics"), QStringLiteral("Print an iCalendar file (RFC 5545)."));
    parser.addOptions({from, days, asJson, asIcs});
    if (auto done = parse(parser, args,
                          QStringLiteral("Prints what a project file (.prg) or a schedule file (.hls) fires from a "
                                         "day at 00:00 for a number of days, in local time, as the schedule states "
                                         "it (the player's own priority rules may differ): one line per firing, "
                                         "time, number, title and actions. Activate and Desactivate Prog actions "
                                         "are followed from the next minute on."),
                          {QStringLiteral("FILE")}))
        return *done;
    const auto format = dateFormat(parser);
    if (!format)
        return kUsageError;
    if (parser.isSet(asJson) && parser.isSet(asIcs))
        return usageError(args[0], QStringLiteral("--json and --ics exclude each other"));
    QDate first = today();
    if (parser.isSet(from)) {
        first = QDate::fromString(parser.value(from), QStringLiteral("yyyy-MM-dd"));
        if (!first.isValid())
            return usageError(args[0], QStringLiteral("--from needs a date YYYY-MM-DD, not '%1'").arg(parser.value(from)));
    }
    bool isNumber = false;
    const int count = parser.value(days).toInt(&isNumber);
    if (!isNumber || count < 1 || count > kMaxAgendaDays)
        return usageError(args[0], QStringLiteral("--days needs a number from 1 to %1, not '%2'")
                                       .arg(kMaxAgendaDays)
                                       .arg(parser.value(days)));

    const QString path = parser.positionalArguments()[0];
    ProjectData data;
    if (!readProjectOrSchedule(parser, *format, path, data))
        return kError;

    const Agenda agenda = ComputeAgenda(data.Programs, first, count);
    if (parser.isSet(asIcs))
        writeBytes(AgendaToIcs(agenda, data.Programs));
    else if (parser.isSet(asJson))
        writeBytes(json(agenda, data.Programs));
    else
        print(text(agenda, data.Programs));
    return kSuccess;
}

} // namespace horalis::cli
