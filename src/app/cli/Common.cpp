/*
 * Shared plumbing for the command-line subcommands: writing to stdout and stderr, turning file
 * results into one-line messages with an exit code, and parsing the options several commands
 * share. Every stdout write goes through write(), which keeps the errno of the first failed stdout
 * write in g_outputError. FinishOutput then flushes stdout and turns any such error into a message
 * and a failing code, so its result only covers output printed before it is called. parse() adds
 * the help option and the positional arguments, so a command adds its own options first.
 * anyDateOrder() and dateFormat() read back the options that addDateOptions() registers.
 */
#include "Commands.h"

#include "storage/ProjectFile.h"
#include "storage/ScheduleFile.h"

#include <QFileInfo>

#include <cerrno>
#include <clocale>
#include <locale.h>
#include <cstdio>
#include <cstring>

namespace horalis::cli {
namespace {

// Long names of the date options; addDateOptions registers them and anyDateOrder and dateFormat
// query the parser by these same strings.
const QString kOrderOption = QStringLiteral("date-order");
const QString kSeparatorOption = QStringLiteral("date-separator");

// errno of the first write to stdout that failed; 0 while none has.
int g_outputError = 0;

// A short write counts as a failure. Only stdout failures are recorded, and only the first, so a
// later failure cannot replace the first errno; failures on stderr are dropped.
void write(std::FILE *stream, const QByteArray &bytes)
{
    // Cleared so that an errno left by an earlier call is not taken as this write's cause; when
    // fwrite fails without setting errno, EIO is recorded instead.
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream) != std::size_t(bytes.size())
        && stream == stdout && g_outputError == 0)
        g_outputError = errno != 0 ? errno : EIO;
}

// Text always goes out as UTF-8, whatever the locale's encoding.
void write(std::FILE *stream, const QString &text) { write(stream, text.toUtf8()); }

} // namespace

void print(const QString &text) { write(stdout, text); }

void printBytes(const QByteArray &bytes) { write(stdout, bytes); }

// Returns code unchanged when all stdout output got through. Otherwise it prints the error on
// stderr and turns kSuccess into kError, while any other failing code is kept, e.g. kUsageError
// stays kUsageError.
int FinishOutput(int code)
{
    errno = 0;
    // Flushing brings out errors on output that stdio still held in its buffer, which no single
    // fwrite reported.
    const bool flushed = std::fflush(stdout) == 0;
    int err = flushed ? 0 : errno;
    // ferror catches failures that left no errno; the recorded errno of the first failed write is
    // preferred to EIO.
    if (err == 0 && (std::ferror(stdout) || g_outputError != 0))
        err = g_outputError != 0 ? g_outputError : EIO;
    if (err == 0)
        return code;
    std::fprintf(stderr, "horalis: standard output: %s\n", std::strerror(err));
    return code == kSuccess ? kError : code;
}

// Writes with the "horalis: " prefix on stderr; stderr failures are not recorded, so a note never
// changes the exit code.
void note(const QString &message)
{
    // One line, whatever the message held.
    QString line = message;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    write(stderr, QStringLiteral("horalis: %1\n").arg(line));
}

// Prints the message and returns kError, so a caller can write "return fail(...)".
int fail(const QString &message)
{
    note(message);
    return kError;
}

QString SystemMessage(int err)
{
#ifdef Q_OS_WIN
    // The Windows C runtime words its messages in English whatever the user's language.
    return QString::fromLocal8Bit(std::strerror(err));
#else
    // The C locale's wording: the tool speaks English whatever the user's locale.
    static const locale_t english = ::newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    // Falls back to strerror in the current locale when the C locale object could not be created;
    // newlocale runs once, on the first call.
    return QString::fromLocal8Bit(english ? ::strerror_l(err, english) : std::strerror(err));
#endif
}

// Checks only what the path shows, folder first: a folder gives "is a folder" and a missing path
// gives "does not exist". nullopt means neither applies, not that the file can be read.
std::optional<QString> InputProblem(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("%1: is a folder").arg(path);
    if (!info.exists())
        return QStringLiteral("%1: does not exist").arg(path);
    return std::nullopt;
}

// An IsFolder result prints describe() with no path prefix; an OS error is worded by SystemMessage
// so it reads in English; anything else is describe() prefixed with the path.
int fileError(const QString &path, const FileResult &result)
{
    if (result.reason == FileResult::Reason::IsFolder)
        return fail(result.describe());
    if (result.systemError != 0)
        return fail(QStringLiteral("%1: %2").arg(path, SystemMessage(result.systemError)));
    return fail(QStringLiteral("%1: %2").arg(path, result.describe()));
}

// For outputs opened with CreateNew: an Exists result gets the --force hint; any other result goes
// on to fileError.
int newFileError(const QString &path, const FileResult &result)
{
    if (result.reason == FileResult::Reason::Exists)
        return fail(QStringLiteral("%1: exists already (--force replaces it)").arg(path));
    return fileError(path, result);
}

// Returns the option so the caller can test parser.isSet on it.
QCommandLineOption addForceOption(QCommandLineParser &parser)
{
    const QCommandLineOption force({QStringLiteral("f"), QStringLiteral("force")},
                                   QStringLiteral("Replace PROJECT.prg when it exists."));
    parser.addOption(force);
    return force;
}

// For a failed read: a problem visible from the path comes first, then dates that read in several
// orders (listed from dateOrders) with a request for the explicit options, and anything else goes
// to fileError.
int inputError(const QString &path, const FileResult &result)
{
    if (const auto problem = InputProblem(path))
        return fail(*problem);
    if (!result.dateOrders.isEmpty())
        return fail(QStringLiteral("%1: its dates read in more than one order (%2): give the one they were written "
                                   "in with --date-order and --date-separator")
                        .arg(path, result.dateOrders.join(QStringLiteral(", "))));
    return fileError(path, result);
}

// True when no --date-order was given, so the reader may try other orders; --date-separator alone
// does not fix the order.
bool anyDateOrder(const QCommandLineParser &parser) { return !parser.isSet(kOrderOption); }

// With no explicit order, the reader gets a pointer through which it reports another order it
// settled on, and that order is noted on stderr. On failure the error is printed and false is
// returned; the exit code is left to the caller.
bool readProject(const QCommandLineParser &parser, const DateFormat &format, const QString &path, ProjectData &data)
{
    std::optional<DateFormat> other;
    const FileResult r = ReadProjectFile(path, data, format, {}, anyDateOrder(parser) ? &other : nullptr);
    if (!r.ok) {
        inputError(path, r);
        return false;
    }
    if (other)
        note(QStringLiteral("%1: %2").arg(path, DateOrderReadNote(*other, kEnglish)));
    return true;
}

// Decided by the extension alone, ignoring case: "a.HLS" is a schedule, and any other path is read
// as a project.
bool isSchedule(const QString &path) { return path.endsWith(QLatin1String(".hls"), Qt::CaseInsensitive); }

bool readProjectOrSchedule(const QCommandLineParser &parser, const DateFormat &format, const QString &path,
                           ProjectData &data)
{
    if (!isSchedule(path))
        return readProject(parser, format, path, data);
    // A schedule fills only data.Programs; no date format or order note applies to it.
    if (const FileResult r = ImportSchedule(path, data.Programs); !r.ok) {
        inputError(path, r);
        return false;
    }
    return true;
}

// Prints "command: message (see 'command --help')" on stderr and returns kUsageError.
int usageError(const QString &command, const QString &message)
{
    write(stderr, QStringLiteral("%1: %2 (see '%1 --help')\n").arg(command, message));
    return kUsageError;
}

void addDateOptions(QCommandLineParser &parser)
{
    parser.addOption({kOrderOption,
                      QStringLiteral("Order of day, month and year in .prg dates: dmy, mdy or ymd "
                                     "(default: the user's locale; a file whose dates all read in exactly "
                                     "one other order is read in that one, with a note)."),
                      QStringLiteral("order")});
    parser.addOption({kSeparatorOption,
                      QStringLiteral("Separator of .prg dates, one character (default: the user's locale)."),
                      QStringLiteral("C")});
}

// Starts from the system's format and overrides only what was given. Returns nullopt after
// printing a usage error, and the caller then returns kUsageError itself.
std::optional<DateFormat> dateFormat(const QCommandLineParser &parser)
{
    DateFormat format = DateFormat::system();
    if (parser.isSet(kOrderOption)) {
        const QString order = parser.value(kOrderOption);
        if (order == QLatin1String("dmy"))
            format.order = DateFormat::Order::DMY;
        else if (order == QLatin1String("mdy"))
            format.order = DateFormat::Order::MDY;
        else if (order == QLatin1String("ymd"))
            format.order = DateFormat::Order::YMD;
        else {
            // The command is named "horalis" here, while parse's usage errors use args[0].
            usageError(QStringLiteral("horalis"),
                       QStringLiteral("--date-order must be dmy, mdy or ymd, not '%1'").arg(order));
            return std::nullopt;
        }
        // An explicit order writes day and month with two digits, as on most machines.
        format.padDay = format.padMonth = true;
    }
    if (parser.isSet(kSeparatorOption)) {
        const QString sep = parser.value(kSeparatorOption);
        // Guarded so that an empty value is never indexed; the size check below refuses it anyway.
        const QChar c = sep.isEmpty() ? QChar() : sep[0];
        // Accepts one printable ASCII character that is not a letter, digit or space, e.g. '.' or
        // '/'. The values '7', 'a', ' ', a tab, 'é' and "--" are all refused.
        if (sep.size() != 1 || c.unicode() >= 0x7F || !c.isPrint() || c.isLetterOrNumber() || c.isSpace()) {
            usageError(QStringLiteral("horalis"),
                       QStringLiteral("--date-separator must be one punctuation character, not '%1'").arg(sep));
            return std::nullopt;
        }
        // The narrowing to char is exact because the value is below 0x7F.
        format.separator = char(c.unicode());
    }
    return format;
}

// Returns a value when the command should stop at once: the usage-error code, or kSuccess after
// help was printed. nullopt means parsing succeeded with exactly the listed positional arguments,
// and the command goes on.
std::optional<int> parse(QCommandLineParser &parser, const QStringList &args, const QString &description,
                         const QStringList &positional)
{
    // args[0] is the subcommand name used in messages; value(0) gives an empty string for an empty
    // list.
    const QString command = args.value(0);
    parser.setApplicationDescription(description);
    const QCommandLineOption help = parser.addHelpOption();
    for (const QString &name : positional)
        parser.addPositionalArgument(name, QString());
    if (!parser.parse(args))
        return usageError(command, parser.errorText());
    if (parser.isSet(help)) {
        // QCommandLineParser names the executable as started; the usage line
        // names the subcommand instead.
        QString text = parser.helpText();
        // For example "Usage: ./horalis [options] FILE" becomes "Usage: show [options] FILE" when
        // command is "show"; the text is left as it is when " [options]" is not found after the
        // prefix.
        const qsizetype options = text.indexOf(QLatin1String(" [options]"));
        if (text.startsWith(QLatin1String("Usage: ")) && options > 0)
            text.replace(0, options, QStringLiteral("Usage: ") + command);
        print(text);
        return kSuccess;
    }
    // The count must match exactly; too many and too few both give a message such as "expects
    // PROJECT.prg DIR".
    if (parser.positionalArguments().size() != positional.size())
        return usageError(command, QStringLiteral("expects %1").arg(positional.join(QLatin1Char(' '))));
    return std::nullopt;
}

} // namespace horalis::cli
