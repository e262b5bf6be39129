// horalis: the editor's file operations for scripts (export a project to a
// card, import a card's schedule, show either as a table or JSON).

#include "Commands.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <iterator>
#include <memory>

namespace {

using namespace horalis::cli;

// One line per subcommand. The player-link commands register here too.
const Command kCommands[] = {
    {"export", "Write DIR/horal.hls from a project file.", runExport},
    {"import", "Write a new project file from a schedule file.", runImport},
    {"show", "Print a .prg or .hls file as a table or as JSON.", runShow},
    {"check", "Check a .prg or .hls file for mistakes the player would take silently.", runCheck},
    {"send", "Transmit a project file's programs to the player on --port.", runSend},
    {"receive", "Receive the player's programs on --port into a new project file.", runReceive},
    {"ports", "List the usable serial ports.", runPorts},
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
        "Exit codes: 0 success, 1 error, 2 usage error.\n");
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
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
        app = std::make_unique<QGuiApplication>(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("horalis"));
    }
    QStringList commandArgs{QStringLiteral("horalis ") + args[i]};
    commandArgs << global << args.mid(i + 1);
    return command->run(commandArgs);
}
