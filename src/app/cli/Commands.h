#pragma once
// The subcommands of the `horalis` tool. Each one receives its own arguments
// (args[0] is "horalis <name>", as QCommandLineParser expects a program name),
// prints what it has to say and returns the exit code.

#include "model/ProgramList.h"
#include "storage/FileResult.h"
#include "storage/LocaleFormats.h"

#include <QCommandLineParser>
#include <QStringList>

#include <optional>

namespace horalis::cli {

inline constexpr int kSuccess = 0;
inline constexpr int kError = 1;
inline constexpr int kUsageError = 2;
// An exception nothing else caught.
inline constexpr int kInternalError = 70;

using CommandFunction = int (*)(const QStringList &args);

struct Command {
    const char *name;
    const char *summary;  // one line for "horalis --help"
    CommandFunction run;
    // Draws text (fonts need a QGuiApplication, run offscreen).
    bool draws = false;
};

int runExport(const QStringList &args);
int runImport(const QStringList &args);
int runShow(const QStringList &args);
int runBuild(const QStringList &args); // BuildCommand.cpp
int runAgenda(const QStringList &args); // AgendaCommand.cpp
int runPrint(const QStringList &args);
int runHoliday(const QStringList &args); // HolidayCommand.cpp

// The player-link commands (LinkCommands.cpp).
int runSend(const QStringList &args);
int runReceive(const QStringList &args);
int runPorts(const QStringList &args);
// Every player of a site file (DeployCommand.cpp).
int runDeploy(const QStringList &args);

// The schedule checks (CheckCommands.cpp).
int runCheck(const QStringList &args);

// --- shared by the subcommands ---

// --date-order dmy|mdy|ymd and --date-separator C: how .prg dates are written
// and read, overriding the user's locale.
void addDateOptions(QCommandLineParser &parser);
// The locale's format with the overrides applied; nullopt after printing a usage error.
std::optional<DateFormat> dateFormat(const QCommandLineParser &parser);

// Reads a project file in `format`; unless --date-order was given, a file
// whose dates are all in one other order is read in that one, and a note on
// stderr says which. A failure is printed (fileError); false then.
bool readProject(const QCommandLineParser &parser, const DateFormat &format, const QString &path, ProjectData &data);
// A schedule file (.hls) gives its programs; anything else is read as a project (readProject).
bool isSchedule(const QString &path);
bool readProjectOrSchedule(const QCommandLineParser &parser, const DateFormat &format, const QString &path,
                           ProjectData &data);
// False when --date-order fixes the order of .prg dates.
bool anyDateOrder(const QCommandLineParser &parser);
// "horalis: path: message (line N)" on stderr; returns kError. A message that
// names the path itself is printed without it in front.
int fileError(const QString &path, const FileResult &result);
// fileError for a file the command creates: one that is there already is
// refused in words that name --force.
int newFileError(const QString &path, const FileResult &result);
// -f/--force, for the commands that write a new project file.
QCommandLineOption addForceOption(QCommandLineParser &parser);
// The same for a file to read: a folder, a missing file or dates that read
// in more than one order are said in the tool's words.
int inputError(const QString &path, const FileResult &result);
// "path: is a folder" or "path: does not exist" for a file to read; nullopt
// when it is neither.
std::optional<QString> InputProblem(const QString &path);
// The system's text for an errno value, in English.
QString SystemMessage(int err);

// Parses `args` with --help added. Returns an exit code when the command is
// done already (help printed: 0; usage error printed: 2), nullopt to go on.
// `positional` names the arguments the command needs, all of them required.
std::optional<int> parse(QCommandLineParser &parser, const QStringList &args, const QString &description,
                         const QStringList &positional);

// One line on stderr ("horalis: message"); returns kError.
int fail(const QString &message);
// The same for a note that does not stop the command.
void note(const QString &message);
// One line on stderr and a hint at --help; returns kUsageError.
int usageError(const QString &command, const QString &message);
// UTF-8 on stdout.
void print(const QString &text);
// Bytes as they are on stdout. Everything a command prints goes through
// print or printBytes, so that FinishOutput can name what failed.
void printBytes(const QByteArray &bytes);
// Flushes stdout and returns `code`, or kError (after saying why on stderr)
// when anything printed did not reach it: a full disk, a closed pipe.
int FinishOutput(int code);

// --separator C for the CSV of show and build; the locale's when not given.
void addSeparatorOption(QCommandLineParser &parser);
// nullopt after printing a usage error.
std::optional<char> csvSeparator(const QCommandLineParser &parser, const QString &command);

// --strict, for the commands that write or transmit a schedule.
void addStrictOption(QCommandLineParser &parser);
bool isStrict(const QCommandLineParser &parser);
// Runs the schedule checks before a schedule leaves the tool: prints each
// error as a warning on stderr. False (after saying so) when `strict` and
// there are errors: the caller then stops with kError.
bool checkBeforeWriting(const ProgramList &programs, bool strict);

} // namespace horalis::cli
