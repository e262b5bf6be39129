// build: a project file from the JSON of `show --json` or the CSV of
// `show --csv`, the way back from a script or a spreadsheet.

#include "Commands.h"

#include "storage/FileIo.h"
#include "storage/ProgramTable.h"
#include "storage/ProjectFile.h"

#include <QFile>
#include <QFileInfo>

namespace horalis::cli {

void addSeparatorOption(QCommandLineParser &parser)
{
    parser.addOption(QCommandLineOption(
        QStringLiteral("separator"),
        QStringLiteral("The CSV separator: C is one character or 'tab' (default: ';' where the locale's decimal "
                       "mark is a comma, ',' otherwise)."),
        QStringLiteral("C")));
}

// Returns the separator to use, or nullopt after printing a usage error.
std::optional<char> csvSeparator(const QCommandLineParser &parser, const QString &command)
{
    // Without --separator the choice is CsvSeparator()'s.
    if (!parser.isSet(QStringLiteral("separator")))
        return CsvSeparator();
    const QString value = parser.value(QStringLiteral("separator"));
    if (value == QLatin1String("tab"))
        return '\t';
    // Refused: more than one character ("ab"), a non-ASCII sign, the double quote that CSV cells
    // use for quoting, and any letter or digit; '|' or ';' pass.
    if (value.size() != 1 || value[0].unicode() > 127 || value[0] == QLatin1Char('"') || value[0].isLetterOrNumber()) {
        usageError(command, QStringLiteral("--separator takes one sign or 'tab', not '%1'").arg(value));
        return std::nullopt;
    }
    // The sign is ASCII here, so toLatin1 gives it unchanged.
    return value[0].toLatin1();
}

int runBuild(const QStringList &args)
{
    QCommandLineParser parser;
    addDateOptions(parser);
    addSeparatorOption(parser);
    const QCommandLineOption force = addForceOption(parser);
    if (auto done = parse(parser, args,
                          QStringLiteral("Writes a project file from the JSON of 'show --json' or the CSV of "
                                         "'show --csv'. Every wrong cell is reported with its row and column, "
                                         "and then nothing is written."),
                          {QStringLiteral("IN.json|IN.csv"), QStringLiteral("PROJECT.prg")}))
        return *done;
    const auto format = dateFormat(parser);
    const auto separator = csvSeparator(parser, QStringLiteral("build"));
    // Both are parsed before either is tested, so each prints its own usage error; a bad
    // --separator stops a JSON build too.
    if (!format || !separator)
        return kUsageError;
    const QString input = parser.positionalArguments()[0];
    const QString project = parser.positionalArguments()[1];
    const QString suffix = QFileInfo(input).suffix().toLower();
    // The suffix is lower-cased first, so IN.JSON counts as JSON.
    if (suffix != QLatin1String("json") && suffix != QLatin1String("csv"))
        return usageError(QStringLiteral("build"), QStringLiteral("%1: the name must end in .json or .csv").arg(input));

    // The output is checked before the input is read, so an existing project without --force is
    // refused before any parsing.
    const WriteMode mode = parser.isSet(force) ? WriteMode::Replace : WriteMode::CreateNew;
    if (const FileResult r = CheckOutputPath(project, mode); !r.ok)
        return newFileError(project, r);

    if (const auto problem = InputProblem(input))
        return fail(*problem);
    QFile file(input);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: %2").arg(input, file.errorString()));
    const QByteArray bytes = file.readAll();

    // The suffix alone picks the reader; the separator matters only for CSV.
    const TableRead read = suffix == QLatin1String("json") ? ProjectFromJson(bytes) : ProgramsFromCsv(bytes, *separator);
    // Every problem found is listed, each with the input's name, and then nothing is written at
    // all.
    if (!read.ok()) {
        for (const TableProblem &p : read.problems())
            note(QStringLiteral("%1: %2").arg(input, p.describe(kEnglish)));
        return fail(QStringLiteral("%1: nothing written").arg(project));
    }
    ProjectData data;
    // Without project settings in the table, data.Project keeps its default.
    if (read.hasProject)
        data.Project = read.project;
    data.Programs = read.programs();
    // The same mode as the check above: CreateNew, or Replace with --force.
    if (const FileResult r = WriteProjectFile(project, data, *format, mode); !r.ok)
        return newFileError(project, r);
    return kSuccess;
}

} // namespace horalis::cli
