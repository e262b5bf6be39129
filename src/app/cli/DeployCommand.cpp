// horalis deploy: every player of a site file gets its own project, several
// at a time, each read back and compared as send does.

#include "Commands.h"
#include "SendPorts.h"

#include "storage/FileIo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <vector>

namespace horalis::cli {
namespace {

// Option names for --jobs and --report; jobsOf and runDeploy read the values back by these names.
const QString kJobsOption = QStringLiteral("jobs");
const QString kReportOption = QStringLiteral("report");
// Concurrency used when --jobs is not given.
constexpr int kDefaultJobs = 8;
// More links at once than this buys nothing and costs a thread each.
constexpr int kMostJobs = 64;

// The only keys allowed at the top level and in each player; any other key refuses the whole site
// file, so a misspelt key is reported rather than ignored.
const QStringList kSiteKeys = {QStringLiteral("site"), QStringLiteral("players")};
const QStringList kPlayerKeys = {QStringLiteral("name"), QStringLiteral("port"), QStringLiteral("project")};

// The site file read and every project loaded, or the first reason it cannot
// be used, naming the entry.
struct Site {
    // Empty when the site file has no "site" key.
    QString title;
    // One job per player, in the file's order; projectPaths holds the resolved project path at the
    // same index, and reportJson relies on that pairing.
    std::vector<SendJob> jobs;
    QStringList projectPaths;
};

// One-based label for messages, e.g. index 2 named Hall gives player 3 ("Hall"), and an empty name
// gives just "player 3".
QString entryName(int index, const QString &name)
{
    return name.isEmpty() ? QStringLiteral("player %1").arg(index + 1)
                          : QStringLiteral("player %1 (\"%2\")").arg(index + 1).arg(name);
}

// Validates the whole site file and reads every project before returning, so any mistake returns
// nullopt before anything is sent. The checks run in order (path, opening, JSON syntax, root
// object, top-level keys, then each player), and only the first problem is reported, ending with
// "; nothing was sent".
std::optional<Site> readSite(const QCommandLineParser &parser, const DateFormat &format, const QString &path)
{
    // Prints the reason and yields nullopt, which converts to the empty optional<Site> that
    // readSite returns.
    auto refuse = [&path](const QString &why) {
        fail(QStringLiteral("%1: %2; nothing was sent").arg(path, why));
        return std::nullopt;
    };
    if (const auto problem = InputProblem(path))
        return refuse(*problem);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        return refuse(QStringLiteral("not valid JSON at byte %1: %2").arg(error.offset).arg(error.errorString()));
    if (!document.isObject())
        return refuse(QStringLiteral("the site file must be a JSON object with \"players\""));
    const QJsonObject root = document.object();
    for (const QString &key : root.keys())
        if (!kSiteKeys.contains(key))
            return refuse(QStringLiteral("unknown key \"%1\" (a site file has \"site\" and \"players\")").arg(key));
    // "site" may be left out, but when present it must be a string.
    if (root.contains(QStringLiteral("site")) && !root.value(QStringLiteral("site")).isString())
        return refuse(QStringLiteral("\"site\" must be a string"));
    const QJsonValue players = root.value(QStringLiteral("players"));
    // A missing "players" key gives an undefined value, which fails isArray just as a non-list
    // does.
    if (!players.isArray() || players.toArray().isEmpty())
        return refuse(QStringLiteral("\"players\" must be a list of at least one player"));

    Site site;
    site.title = root.value(QStringLiteral("site")).toString();
    // Relative project paths are resolved against the site file's folder, not the working
    // directory.
    const QDir base = QFileInfo(path).absoluteDir();
    QStringList names;
    QStringList identities;
    const QJsonArray list = players.toArray();
    for (int i = 0; i < list.size(); ++i) {
        if (!list[i].isObject())
            return refuse(QStringLiteral("player %1 is not an object").arg(i + 1));
        const QJsonObject entry = list[i].toObject();
        // Read before validation so that messages can name the player; a missing name gives an
        // empty string and a label with the number alone.
        const QString name = entry.value(QStringLiteral("name")).toString();
        const QString where = entryName(i, name);
        for (const QString &key : entry.keys())
            if (!kPlayerKeys.contains(key))
                return refuse(QStringLiteral("%1: unknown key \"%2\" (a player has \"name\", \"port\" and \"project\")")
                                  .arg(where, key));
        // Each player needs all three keys as non-blank strings; a value of only whitespace counts
        // as empty.
        for (const QString &key : kPlayerKeys) {
            const QJsonValue value = entry.value(key);
            if (!value.isString() || value.toString().trimmed().isEmpty())
                return refuse(QStringLiteral("%1: \"%2\" is missing or empty").arg(where, key));
        }
        // Names must be unique; the message names the earlier player, counted from 1.
        if (names.contains(name))
            return refuse(QStringLiteral("%1: the name is used by player %2 too").arg(where).arg(names.indexOf(name) + 1));
        const QString port = entry.value(QStringLiteral("port")).toString();
        if (const QString problem = PortProblem(port); !problem.isEmpty())
            return refuse(QStringLiteral("%1: %2").arg(where, problem));
        // Duplicate ports are found by comparing PortIdentity values, not the raw port strings.
        const QString identity = PortIdentity(port);
        // names and identities grow together, so an index found in identities is also valid in
        // names.
        if (const qsizetype other = identities.indexOf(identity); other >= 0)
            return refuse(QStringLiteral("%1: port %2 is the port of %3 too")
                              .arg(where, port, entryName(int(other), names[other])));
        names << name;
        identities << identity;

        const QString project = QDir::cleanPath(base.filePath(entry.value(QStringLiteral("project")).toString()));
        SendJob job{name, port, {}};
        // readProject prints its own error first (and may print a date-order note on success); the
        // refusal adds which player's project could not be read.
        if (!readProject(parser, format, project, job.project))
            return refuse(QStringLiteral("%1: the project %2 cannot be read").arg(where, project));
        site.jobs.push_back(std::move(job));
        site.projectPaths << project;
    }
    return site;
}

// Returns nullopt after a usage error; a value that is not a number or lies outside 1 to
// kMostJobs, e.g. 0, 65 or "eight", is refused.
std::optional<int> jobsOf(const QCommandLineParser &parser, const QString &command)
{
    if (!parser.isSet(kJobsOption))
        return kDefaultJobs;
    bool ok = false;
    const int jobs = parser.value(kJobsOption).toInt(&ok);
    if (!ok || jobs < 1 || jobs > kMostJobs) {
        usageError(command, QStringLiteral("--jobs needs a number from 1 to %1").arg(kMostJobs));
        return std::nullopt;
    }
    return jobs;
}

// Fixes the time at its own UTC offset before it is written in ISO form with milliseconds.
QString isoTime(const QDateTime &time)
{
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

// outcomes must have the same order and size as site.jobs and site.projectPaths, since each entry
// is matched by position; "failed" counts the outcomes whose ok is false.
QByteArray reportJson(const QString &sitePath, const Site &site, const std::vector<SendOutcome> &outcomes,
                      const QDateTime &started, const QDateTime &ended)
{
    QJsonArray players;
    int failures = 0;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const SendOutcome &o = outcomes[i];
        failures += o.ok ? 0 : 1;
        // Seconds are rounded to hundredths, e.g. 3.14159 gives 3.14; a start or end time that is
        // not valid is written as an empty string.
        players.append(QJsonObject{
            {QStringLiteral("name"), site.jobs[i].name},
            {QStringLiteral("port"), site.jobs[i].port},
            {QStringLiteral("project"), site.projectPaths[qsizetype(i)]},
            {QStringLiteral("ok"), o.ok},
            {QStringLiteral("result"), o.result},
            {QStringLiteral("seconds"), qRound(o.seconds * 100) / 100.0},
            {QStringLiteral("started"), o.started.isValid() ? isoTime(o.started) : QString()},
            {QStringLiteral("ended"), o.ended.isValid() ? isoTime(o.ended) : QString()},
        });
    }
    const QJsonObject root{
        {QStringLiteral("site_file"), QFileInfo(sitePath).absoluteFilePath()},
        {QStringLiteral("site"), site.title},
        {QStringLiteral("started"), isoTime(started)},
        {QStringLiteral("ended"), isoTime(ended)},
        {QStringLiteral("players"), players},
        {QStringLiteral("failed"), failures},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace

// Steps in order: parse the options, check --jobs and the date options, check the report path,
// read and validate the whole site, check every project, then send. Every failure before
// RunSendJobs happens with nothing sent. Returns kError when any player failed or the report could
// not be written.
int runDeploy(const QStringList &args)
{
    QCommandLineParser parser;
    parser.addOption({kJobsOption,
                      QStringLiteral("How many players are sent to at the same time (default %1).").arg(kDefaultJobs),
                      QStringLiteral("n")});
    parser.addOption({kReportOption,
                      QStringLiteral("Also write the results as JSON, with the start and end times, to this file."),
                      QStringLiteral("file")});
    addDateOptions(parser);
    addStrictOption(parser);
    if (auto done = parse(parser, args,
                          QStringLiteral("Transmits each player of a site file its own project and reads it back to "
                                         "compare, several players at a time. The site file is JSON: "
                                         "{\"site\": \"...\", \"players\": [{\"name\": \"...\", \"port\": \"...\", "
                                         "\"project\": \"file.prg\"}, ...]}; a project path is taken from the site "
                                         "file's folder. A site file with a mistake is refused before anything is "
                                         "sent."),
                          {QStringLiteral("SITE.json")}))
        return *done;
    const QString command = args.value(0);
    const auto jobs = jobsOf(parser, command);
    const auto format = dateFormat(parser);
    // Both are evaluated before this test so that each prints its own usage error.
    if (!jobs || !format)
        return kUsageError;
    // Read before the isSet test; an empty value given to --report is refused just below.
    const QString reportPath = parser.value(kReportOption);
    if (parser.isSet(kReportOption)) {
        if (reportPath.isEmpty())
            return usageError(command, QStringLiteral("--report needs a file"));
        // Found out now rather than after the whole site has been sent.
        if (const FileResult r = CheckOutputPath(reportPath, WriteMode::Replace); !r.ok)
            return fileError(reportPath, r);
    }

    const QString sitePath = parser.positionalArguments().first();
    const std::optional<Site> site = readSite(parser, *format, sitePath);
    if (!site)
        return kError;
    // Every project is checked before any is sent, so one project with errors stops the whole
    // site.
    for (const SendJob &job : site->jobs) {
        if (!checkBeforeWriting(job.project.Programs, isStrict(parser))) {
            fail(QStringLiteral("%1: player \"%2\" has a project with errors; nothing was sent").arg(sitePath, job.name));
            return kError;
        }
    }

    const QDateTime started = QDateTime::currentDateTime();
    // Runs every job with *jobs as the number of players at a time, as the --jobs help describes;
    // the outcomes are then read by the same index as site->jobs for the table and the report.
    const std::vector<SendOutcome> outcomes = RunSendJobs(site->jobs, true, *jobs);
    const QDateTime ended = QDateTime::currentDateTime();

    // Widths start at the header lengths (NAME and PORT 4, RESULT 6) and grow to the longest cell
    // in each column.
    int nameWidth = 4;
    int portWidth = 4;
    int resultWidth = 6;
    bool anyFailed = false;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        nameWidth = std::max(nameWidth, int(site->jobs[i].name.size()));
        portWidth = std::max(portWidth, int(site->jobs[i].port.size()));
        resultWidth = std::max(resultWidth, int(outcomes[i].result.size()));
        anyFailed = anyFailed || !outcomes[i].ok;
    }
    // TIME is the last column and is not padded.
    QString table = QStringLiteral("%1  %2  %3  %4\n")
                        .arg(QStringLiteral("NAME").leftJustified(nameWidth), QStringLiteral("PORT").leftJustified(portWidth),
                             QStringLiteral("RESULT").leftJustified(resultWidth), QStringLiteral("TIME"));
    // Seconds are printed with two decimals, e.g. 1.5 as "1.50 s".
    for (std::size_t i = 0; i < outcomes.size(); ++i)
        table += QStringLiteral("%1  %2  %3  %4 s\n")
                     .arg(site->jobs[i].name.leftJustified(nameWidth), site->jobs[i].port.leftJustified(portWidth),
                          outcomes[i].result.leftJustified(resultWidth))
                     .arg(outcomes[i].seconds, 0, 'f', 2);
    print(table);

    if (parser.isSet(kReportOption)) {
        // QSaveFile replaces the file only on commit, so a failed write leaves an earlier report
        // as it was.
        QSaveFile out(reportPath);
        if (!out.open(QIODevice::WriteOnly) || out.write(reportJson(sitePath, *site, outcomes, started, ended)) < 0
            || !out.commit()) {
            fail(QStringLiteral("%1: the report cannot be written: %2").arg(reportPath, out.errorString()));
            return kError;
        }
    }
    // Even with the report written, the exit code is kError when any player failed.
    return anyFailed ? kError : kSuccess;
}

} // namespace horalis::cli
