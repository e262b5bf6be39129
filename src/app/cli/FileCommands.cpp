// export, import and show: the project and schedule files without a window.

#include "Commands.h"

#include "document/ProjectSession.h"
#include "link/LinkTexts.h"
#include "storage/ProjectFile.h"
#include "storage/ProgramTable.h"
#include "storage/ScheduleFile.h"
#include "text/Cp1252.h"
#include "text/ProgramText.h"

#include <QFileInfo>

#include <algorithm>

namespace horalis::cli {
namespace {

// The same as fileError for the editor's operations, whose message is the file's.
int sessionError(const QString &path, const SessionResult &result)
{
    // A message that already quotes the path in single quotes is printed as it is; any other
    // message gets the path as a prefix.
    if (result.message.contains(QStringLiteral("'%1'").arg(path)))
        return fail(result.message); // it names the path already
    return fail(QStringLiteral("%1: %2").arg(path, result.message));
}

// Mode codes 0 to 3 have names; any other code is printed as its number, e.g. 7 gives "7".
QString modeName(quint8 mode)
{
    switch (mode) {
    case 0:
        return QStringLiteral("once");
    case 1:
        return QStringLiteral("daily");
    case 2:
        return QStringLiteral("weekly");
    case 3:
        return QStringLiteral("hourly");
    default:
        return QString::number(mode);
    }
}

// ActionCount is capped at kActionSlots so a larger count cannot index past the action arrays.
int usedActions(const TimerProgram &p) { return std::min<int>(p.ActionCount, kActionSlots); }

// Each used action's English description with its whitespace collapsed, joined by "; ".
QString actionsInWords(const TimerProgram &p)
{
    QStringList words;
    for (int k = 0; k < usedActions(p); ++k)
        words << ActionDescription(p.ActionCode[std::size_t(k)], p.ActionParam[std::size_t(k)], kEnglish)
                     .simplified();
    return words.join(QStringLiteral("; "));
}


// Builds a plain-text table under a header row. Every column but the last is padded to its widest
// cell plus two spaces; the last is not padded, so no line ends in trailing spaces.
QString table(const ProgramList &programs)
{
    QList<QStringList> rows{{QStringLiteral("No."), QStringLiteral("Active"), QStringLiteral("Mode"),
                             QStringLiteral("Schedule"), QStringLiteral("Actions"), QStringLiteral("Title")}};
    for (const TimerProgram &p : programs)
        rows.append({ZeroPadded(p.Number, 3), p.Active == 1 ? QStringLiteral("yes") : QStringLiteral("no"),
                     modeName(p.TimerMode), ScheduleText(p, kEnglish).simplified(), actionsInWords(p),
                     PrintableTitle(p.Title)});
    // One width per header column; every row built above has the same six cells as the header.
    QList<qsizetype> width(rows[0].size(), 0);
    for (const QStringList &r : rows)
        for (qsizetype c = 0; c < r.size(); ++c)
            width[c] = std::max(width[c], r[c].size());
    QString out;
    for (const QStringList &r : rows) {
        QString line;
        for (qsizetype c = 0; c < r.size(); ++c)
            line += c + 1 < r.size() ? r[c].leftJustified(width[c] + 2) : r[c];
        out += line + QLatin1Char('\n');
    }
    return out;
}

} // namespace

// Opens the project through a ProjectSession, as the editor does, then checks the target folder
// and the programs, exports, and compares the written schedule with what was meant. Fails when the
// read-back could not be read or differs.
int runExport(const QStringList &args)
{
    QCommandLineParser parser;
    addDateOptions(parser);
    addStrictOption(parser);
    if (auto done = parse(parser, args,
                          QStringLiteral("Writes DIR/horal.hls, the player's schedule, from a project file, as the "
                                         "editor's export does. A failed export leaves an existing horal.hls whole."),
                          {QStringLiteral("PROJECT.prg"), QStringLiteral("DIR")}))
        return *done;
    const auto format = dateFormat(parser);
    if (!format)
        return kUsageError;
    const QString project = parser.positionalArguments()[0];
    const QString dir = parser.positionalArguments()[1];

    ProjectSession session;
    session.setDateFormat(*format);
    std::optional<DateFormat> otherOrder;
    if (const SessionResult r = session.open(project, {}, anyDateOrder(parser) ? &otherOrder : nullptr); !r.ok()) {
        // A problem visible from the path is reported instead of the session's own message.
        if (const auto problem = InputProblem(project))
            return fail(*problem);
        return sessionError(project, r);
    }
    if (otherOrder)
        note(QStringLiteral("%1: %2").arg(project, DateOrderReadNote(*otherOrder, kEnglish)));
    // The folder is checked only after the project opened, so a project error is reported first.
    if (!QFileInfo(dir).isDir())
        return fail(QStringLiteral("%1: not a directory").arg(dir));
    if (!checkBeforeWriting(session.document()->programs(), isStrict(parser)))
        return kError;
    ReadBackCheck check;
    // Errors name the schedule file inside dir rather than dir itself.
    if (const SessionResult r = session.exportSchedule(dir, {}, nullptr, &check); !r.ok())
        return sessionError(ScheduleFilePath(dir), r);
    // A card can take a write and keep something else.
    if (!check.error.isEmpty())
        return fail(Tr(link_text::kExportUnreadable, kEnglish).arg(check.error));
    if (!check.matches())
        return fail(Tr(link_text::kExportDiffers, kEnglish).arg(check.firstDifference));
    return kSuccess;
}

// Checks the output name before importing, so a name already taken fails without the schedule
// being read.
int runImport(const QStringList &args)
{
    QCommandLineParser parser;
    addDateOptions(parser);
    const QCommandLineOption force = addForceOption(parser);
    if (auto done = parse(parser, args,
                          QStringLiteral("Writes a new project file from a schedule file, as the editor's import "
                                         "does: every program that is not a free slot, with a new program's title, "
                                         "colour and commentary."),
                          {QStringLiteral("SCHEDULE.hls"), QStringLiteral("PROJECT.prg")}))
        return *done;
    const auto format = dateFormat(parser);
    if (!format)
        return kUsageError;
    const QString schedule = parser.positionalArguments()[0];
    const QString project = parser.positionalArguments()[1];
    // Without --force the name must still be free when the file appears: the
    // check here only saves the work when it is not.
    const WriteMode mode = parser.isSet(force) ? WriteMode::Replace : WriteMode::CreateNew;
    if (const FileResult r = CheckOutputPath(project, mode); !r.ok)
        return newFileError(project, r);

    ProjectSession session;
    session.setDateFormat(*format);
    if (const SessionResult r = session.importSchedule(schedule); !r.ok()) {
        if (const auto problem = InputProblem(schedule))
            return fail(*problem);
        return sessionError(schedule, r);
    }
    // Written here rather than by the session's Save As, which always replaces.
    const ProjectData data{session.document()->project(), session.document()->programs()};
    // Written in the chosen date format with the same mode as the check; an Exists result gets the
    // --force hint.
    if (const FileResult r = WriteProjectFile(project, data, *format, mode); !r.ok)
        return newFileError(project, r);
    return kSuccess;
}

// Reads either kind of file, then prints JSON, CSV or the table; --json together with --csv is
// refused, a check made after the file was read.
int runShow(const QStringList &args)
{
    QCommandLineParser parser;
    addDateOptions(parser);
    const QCommandLineOption asJson(QStringLiteral("json"), QStringLiteral("Print JSON instead of a table."));
    parser.addOption(asJson);
    const QCommandLineOption asCsv(QStringLiteral("csv"),
                                   QStringLiteral("Print CSV (UTF-8 with a byte-order mark, one row per program)."));
    parser.addOption(asCsv);
    addSeparatorOption(parser);
    if (auto done = parse(parser, args,
                          QStringLiteral("Prints a project file (.prg) or a schedule file (.hls) as a table: "
                                         "number, active, mode, schedule and actions in words, title."),
                          {QStringLiteral("FILE")}))
        return *done;
    const auto format = dateFormat(parser);
    if (!format)
        return kUsageError;
    const QString path = parser.positionalArguments()[0];

    ProjectData data;
    // Used for the JSON output and to leave out the project line, since a schedule carries no
    // project name.
    const bool schedule = isSchedule(path);
    if (!readProjectOrSchedule(parser, *format, path, data))
        return kError;

    if (parser.isSet(asJson) && parser.isSet(asCsv))
        return usageError(QStringLiteral("show"), QStringLiteral("--json and --csv exclude each other"));
    if (parser.isSet(asJson)) {
        printBytes(ProjectToJson(data, schedule));
        return kSuccess;
    }
    if (parser.isSet(asCsv)) {
        // csvSeparator prints its own usage error when it returns nothing.
        const auto separator = csvSeparator(parser, QStringLiteral("show"));
        if (!separator)
            return kUsageError;
        printBytes(ProgramsToCsv(data.Programs, *separator));
        return kSuccess;
    }
    if (!schedule)
        print(QStringLiteral("Project: %1\n").arg(PrintableTitle(data.Project.ProjectName)));
    print(table(data.Programs));
    return kSuccess;
}

} // namespace horalis::cli
