// horalis-player-sim: a Horalis player on a pseudo-terminal, for trying the
// serial link without the device. It prints the port to open on standard
// output and answers until it is interrupted.

#include "link/PlayerSimulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <pthread.h>

using namespace horalis;

namespace {

// Flushes after every line, because the process only ends through a signal and a script reading
// the pipe must see the port path or a log line at once, not when a buffer fills.
void printLine(FILE *stream, const QString &text)
{
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stream);
}

// Leaves out untouched and returns true when the option is absent, so the default in Faults stays.
// Otherwise it parses an integer of 1 or more. For example, "--hang-up 0" or "--hang-up x" prints
// an error naming the option's first name and returns false. The caller then exits with 2.
bool programNumber(const QCommandLineParser &parser, const QCommandLineOption &option, int &out)
{
    if (!parser.isSet(option))
        return true;
    bool ok = false;
    out = parser.value(option).toInt(&ok);
    if (!ok || out < 1) {
        printLine(stderr, QStringLiteral("horalis-player-sim: --%1 needs a number from 1 on").arg(option.names().first()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // The simulator's thread inherits this mask, so only the main thread takes
    // the stop signals, in sigwait below.
    sigset_t stopSignals;
    // sigwait only takes signals that are blocked. If any thread left them unblocked, the default
    // action would end the process before sigwait returns, and both stop() and --save would be
    // skipped. The mask is set before any thread exists so that every thread inherits it.
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("horalis-player-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HORALIS_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A simulated Horalis player on a pseudo-terminal. Prints the port to give the editor or\n"
        "`horalis send/receive --port`, then answers the player protocol until interrupted.\n"
        "Exchanges are counted from 1 in each transfer: exchange n is program n, and\n"
        "exchanges 256 to 319 write the project name."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption scheduleOption(QStringLiteral("schedule"),
                                            QStringLiteral("Start with the programs of this schedule file (horal.hls)."),
                                            QStringLiteral("file"));
    const QCommandLineOption saveOption(QStringLiteral("save"),
                                        QStringLiteral("Write the programs to this schedule file when stopped."),
                                        QStringLiteral("file"));
    const QCommandLineOption pacedOption(QStringLiteral("paced"),
                                         QStringLiteral("Pace every byte at 57600 baud, like the real line."));
    const QCommandLineOption quietOption(QStringLiteral("quiet"), QStringLiteral("Do not log the exchanges."));
    const QCommandLineOption silentOption(QStringLiteral("silent-from"),
                                          QStringLiteral("Fault: answer nothing from exchange n on."), QStringLiteral("n"));
    const QCommandLineOption singleEndOption(QStringLiteral("single-end-ack"),
                                             QStringLiteral("Fault: acknowledge the end of transfer only once."));
    const QCommandLineOption noiseOption(QStringLiteral("noise"),
                                         QStringLiteral("Fault: send these bytes (hexadecimal) before every acknowledgement."),
                                         QStringLiteral("hex"));
    const QCommandLineOption wrongCloseOption(QStringLiteral("wrong-closing-ack"),
                                              QStringLiteral("Fault: close each block sent with 05 07 instead of 01."));
    const QCommandLineOption shortOption(QStringLiteral("short-block"),
                                         QStringLiteral("Fault: send only 20 bytes of the block of program n."),
                                         QStringLiteral("n"));
    const QCommandLineOption hangUpOption(QStringLiteral("hang-up"),
                                          QStringLiteral("Fault: close the line when exchange n starts."), QStringLiteral("n"));
    const QCommandLineOption corruptOption(QStringLiteral("corrupt-program"),
                                           QStringLiteral("Fault: store the block of program n with one byte altered."),
                                           QStringLiteral("n"));
    parser.addOptions({scheduleOption, saveOption, pacedOption, quietOption, silentOption, singleEndOption, noiseOption,
                       wrongCloseOption, shortOption, hangUpOption, corruptOption});
    // QCommandLineParser::process answers --help and --version itself and exits on an unknown
    // option, so only the checks below remain.
    parser.process(app);
    if (!parser.positionalArguments().isEmpty()) {
        printLine(stderr, QStringLiteral("horalis-player-sim: unexpected argument %1").arg(parser.positionalArguments().first()));
        return 2;
    }

    PlayerSimulator::Faults faults;
    faults.singleEndAck = parser.isSet(singleEndOption);
    faults.wrongClosingAck = parser.isSet(wrongCloseOption);
    // The checks stop at the first bad number. Fault numbers are exchanges or programs counted
    // from 1, as the description says.
    if (!programNumber(parser, silentOption, faults.silentFromProgram)
        || !programNumber(parser, shortOption, faults.shortBlockAt)
        || !programNumber(parser, hangUpOption, faults.hangUpAtProgram)
        || !programNumber(parser, corruptOption, faults.corruptProgram))
        return 2;
    if (parser.isSet(noiseOption)) {
        // Spaces are removed so "00 00 FE" is accepted. QByteArray::fromHex skips characters it
        // cannot read, so the bytes are turned back into hex and compared with the lowercased
        // input. For example, "00FE" gives 00 FE, which becomes "00fe" and passes. An odd digit
        // count or a stray character gives a different string and is refused.
        const QByteArray hex = parser.value(noiseOption).toLatin1().replace(' ', "");
        faults.noiseBeforeAck = QByteArray::fromHex(hex);
        if (faults.noiseBeforeAck.isEmpty() || faults.noiseBeforeAck.toHex() != hex.toLower()) {
            printLine(stderr, QStringLiteral("horalis-player-sim: --noise needs bytes in hexadecimal, e.g. 0000FE"));
            return 2;
        }
    }

    // The schedule is loaded and the faults, pacing and log are set before start(), so the first
    // exchange already sees them. A bad schedule file exits with 1.
    PlayerSimulator player;
    QString error;
    if (parser.isSet(scheduleOption) && !player.loadSchedule(parser.value(scheduleOption), &error)) {
        printLine(stderr, QStringLiteral("horalis-player-sim: %1").arg(error));
        return 1;
    }
    player.setFaults(faults);
    player.setPaced(parser.isSet(pacedOption));
    if (!parser.isSet(quietOption))
        player.setLog([](const QString &line) { printLine(stderr, line); });
    if (!player.start(&error)) {
        printLine(stderr, QStringLiteral("horalis-player-sim: cannot open a pseudo-terminal: %1").arg(error));
        return 1;
    }
    // The port is printed only after start() has succeeded. A script waits for this one line on
    // stdout before it opens the port.
    printLine(stdout, player.portPath());

    // The main thread sleeps here until SIGINT, SIGTERM or SIGHUP. The player is stopped before
    // saving, so the file holds the programs as they stood when the exchanges ended.
    int signal = 0;
    sigwait(&stopSignals, &signal);
    player.stop();

    // A failed save exits with 1. A successful save is confirmed on stderr, so stdout still holds
    // only the port.
    if (parser.isSet(saveOption)) {
        if (!player.saveSchedule(parser.value(saveOption), &error)) {
            printLine(stderr, QStringLiteral("horalis-player-sim: %1").arg(error));
            return 1;
        }
        printLine(stderr, QStringLiteral("schedule saved to %1").arg(parser.value(saveOption)));
    }
    return 0;
}
