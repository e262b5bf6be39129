// horalis: the editor's file operations for scripts (export a project to a
// card, import a card's schedule, show either as a table or JSON).

#include "Commands.h"

#include "model/DateTime.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <iterator>
#include <memory>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

using namespace horalis::cli;

// One line per subcommand. The player-link commands register here too.
const Command kCommands[] = {
    {"export", "Write DIR/horal.hls from a project file.", runExport},
    {"import", "Write a new project file from a schedule file.", runImport},
    {"show", "Print a .prg or .hls file as a table, as JSON or as CSV.", runShow},
    {"build", "Write a project file from the JSON or CSV that show prints.", runBuild},
    {"check", "Check a .prg or .hls file for mistakes the player would take silently.", runCheck},
    {"send", "Transmit a project file's programs to the player on --port.", runSend},
    {"receive", "Receive the player's programs on --port into a new project file.", runReceive},
    {"ports", "List the usable serial ports.", runPorts},
    {"deploy", "Transmit each player of a site file its own project, several at a time.", runDeploy},
    {"agenda", "Print what a project fires day by day: text, JSON or iCalendar.", runAgenda},
    {"holiday", "Add holiday periods (dates or an iCalendar file) to a project file.", runHoliday},
    {"print", "Write the printed schedule of a project file as a PDF.", runPrint, true},
};

const Command *findCommand(const QString &name)
{
    for (const Command &c : kCommands)
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

QString overview()
{
    QString text = QStringLiteral(
        "Usage: horalis [--date-order dmy|mdy|ymd] [--date-separator C] <command> [options] [arguments]\n"
        "       horalis --help | --version\n\n"
        "Commands:\n");
    for (const Command &c : kCommands)
        text += QStringLiteral("  %1%2\n").arg(QString::fromLatin1(c.name).leftJustified(10), QString::fromUtf8(c.summary));
    text += QStringLiteral(
        "\nDates in .prg files follow the user's locale, as in the editor; --date-order and\n"
        "--date-separator override it. 'horalis <command> --help' describes a command.\n"
        "Exit codes: 0 success, 1 error, 2 usage error, 70 internal error.\n");
    return text;
}

// A standard stream the tool was started without: the next file opened would
// take its number and receive what is printed. A descriptor that refuses
// writes holds the place, so that printing fails as on a closed stream.
void holdClosedStreams()
{
#ifdef _WIN32
    // Windows gives a program without a stream none of its numbers to reuse.
#else
    for (int fd = 0; fd <= 2; ++fd)
        if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF) {
            const int held = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (held >= 0 && held != fd) {
                ::dup2(held, fd);
                ::close(held);
            }
        }
#endif
}

// Drawing offscreen needs no runtime folder; Qt's note that there is none
// would only puzzle a script that reads stderr.
QtMessageHandler g_qtHandler = nullptr;

void withoutRuntimeDirNote(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (g_qtHandler)
        g_qtHandler(type, context, message);
}

int runTool(int argc, char *argv[]);

} // namespace

int main(int argc, char *argv[])
{
    holdClosedStreams();
#ifdef SIGPIPE
    // A write to a closed pipe is reported by its error, not by a signal.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    int code = kInternalError;
    try {
        code = runTool(argc, argv);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "horalis: internal error: %s\n", e.what());
        return kInternalError;
    } catch (...) {
        std::fprintf(stderr, "horalis: internal error\n");
        return kInternalError;
    }
    // What a command printed must have reached its reader.
    return FinishOutput(code);
}

namespace {

// SOURCE_DATE_EPOCH, the convention of reproducible builds, fixes the moment
// the tool stamps into what it writes (a schedule file's export time), in
// UTC: the same project then gives the same bytes on every machine.
void fixClockFromSourceDateEpoch()
{
    bool ok = false;
    const qint64 seconds = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    if (!ok || seconds < 0 || seconds > 253402300799) // up to the end of year 9999
        return;
    const QDateTime at = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    static const horalis::ScopedClock clock(
        horalis::EncodeDate(at.date().year(), at.date().month(), at.date().day())
        + horalis::EncodeTime(at.time().hour(), at.time().minute(), at.time().second(), 0));
}

int runTool(int argc, char *argv[])
{
    fixClockFromSourceDateEpoch();
    auto app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("horalis"));
    const QStringList args = QCoreApplication::arguments();

    // Global options come before the command; they go on to the command,
    // whose parser knows them too.
    QStringList global;
    qsizetype i = 1;
    for (; i < args.size() && args[i].startsWith(QLatin1Char('-')); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            print(overview());
            return kSuccess;
        }
        if (a == QLatin1String("--version")) {
            print(QStringLiteral("horalis " HORALIS_VERSION "\n"));
            return kSuccess;
        }
        if (a == QLatin1String("--date-order") || a == QLatin1String("--date-separator")) {
            if (i + 1 >= args.size())
                return usageError(QStringLiteral("horalis"), QStringLiteral("%1 needs a value").arg(a));
            global << a << args[++i];
        } else if (a.startsWith(QLatin1String("--date-order=")) || a.startsWith(QLatin1String("--date-separator="))) {
            global << a;
        } else {
            return usageError(QStringLiteral("horalis"), QStringLiteral("unknown option '%1'").arg(a));
        }
    }
    if (i >= args.size())
        return usageError(QStringLiteral("horalis"), QStringLiteral("a command is needed"));
    const Command *command = findCommand(args[i]);
    if (!command)
        return usageError(QStringLiteral("horalis"), QStringLiteral("unknown command '%1'").arg(args[i]));

    if (command->draws) {
        // Fonts need a GUI application; the offscreen platform needs no display.
        app.reset();
        qputenv("QT_QPA_PLATFORM", "offscreen");
        g_qtHandler = qInstallMessageHandler(withoutRuntimeDirNote);
        app = std::make_unique<QGuiApplication>(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("horalis"));
    }
    QStringList commandArgs{QStringLiteral("horalis ") + args[i]};
    commandArgs << global << args.mid(i + 1);
    return command->run(commandArgs);
}

} // namespace
