// horalis send / receive / ports: the player link from the command line.

#include "Commands.h"
#include "SendPorts.h"

#include "link/PlayerLink.h"
#include "link/SerialDriver.h"
#include "link/Transfers.h"
#include "storage/ProjectFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <unistd.h>

namespace horalis::cli {
namespace {

// The option names are shared by the calls that declare the options and the calls that read them,
// so renaming one keeps both sides in step.
const QString kPortOption = QStringLiteral("port");
const QString kForceOption = QStringLiteral("force");
const QString kNoVerifyOption = QStringLiteral("no-verify");

// Declares --port as taking a value. Whether it may repeat is decided later: portOf wants exactly
// one, and portsOf accepts several distinct ones.
void addPortOption(QCommandLineParser &parser)
{
    parser.addOption({kPortOption,
                      QStringLiteral("The player's serial port: a device path (/dev/ttyUSB0, or the one "
                                     "horalis-player-sim prints), a name (ttyUSB0, COM3), or a port served "
                                     "over the network: rfc2217://HOST:PORT or socket://HOST:PORT."),
                      QStringLiteral("port")});
}

// A bar on stderr while the 255 slots go by, and the messages the editor
// would show in its warning boxes.
class Progress {
public:
    // The bar is drawn only when stderr is a terminal. Off a terminal, draw does nothing, but
    // messages still reach fail through show.
    Progress() : m_drawBar(::isatty(STDERR_FILENO) == 1) {}

    // Direct connections: the tool waits for the link without an event
    // loop, so the bar is drawn from the link's thread.
    void follow(PlayerLink &link)
    {
        // The lambdas capture `this`, so this Progress must stay alive until the link has stopped
        // emitting. runReceive keeps it until after link.wait().
        QObject::connect(&link, &PlayerLink::advanced, &link, [this](int n) { draw(n); }, Qt::DirectConnection);
        // Ends the bar line when the slots are done, so whatever is printed next starts on a fresh
        // line.
        QObject::connect(&link, &PlayerLink::finalizing, &link, [this] { endBar(); }, Qt::DirectConnection);
        QObject::connect(&link, &PlayerLink::message, &link, [this](const QString &message) { show(message); },
                         Qt::DirectConnection);
    }
    // Read by finish, so that a generic message is not printed after the link has already
    // explained the failure.
    bool showedSomething() const { return m_showed; }

private:
    void draw(int n)
    {
        if (!m_drawBar)
            return;
        constexpr int width = 40;
        // Integer scaling of the step to 40 cells. With 255 slots, n = 128 gives 128*40/255 = 20
        // '#' and 20 '.'. n must stay within 0..kSlotCount for both counts to stay in range.
        const int filled = n * width / kSlotCount;
        // The leading "\r" returns to the start of the line, so each draw overwrites the last one
        // instead of scrolling.
        std::fprintf(stderr, "\r[%s%s] %3d/%d", QByteArray(filled, '#').constData(),
                     QByteArray(width - filled, '.').constData(), n, kSlotCount);
        std::fflush(stderr);
        // Records that a newline is owed; without it the next message would be printed on the
        // bar's line.
        m_barOnLine = true;
    }
    void endBar()
    {
        // Guarded, so a finalizing signal followed by a message prints only one newline.
        if (m_barOnLine)
            std::fputc('\n', stderr);
        m_barOnLine = false;
    }
    void show(const QString &message)
    {
        endBar();
        // The bar line is closed before the message goes out through fail, and m_showed records
        // that the user was told something.
        fail(message);
        m_showed = true;
    }

    bool m_drawBar;
    bool m_barOnLine = false;
    bool m_showed = false;
};

// Returns the single --port value, or reports a usage error for `command` and gives nullopt when
// the option is missing or empty, given twice, or a malformed network address.
std::optional<QString> portOf(const QCommandLineParser &parser, const QString &command)
{
    if (!parser.isSet(kPortOption) || parser.value(kPortOption).isEmpty()) {
        usageError(command, QStringLiteral("--port is required; 'horalis ports' lists the ports"));
        return std::nullopt;
    }
    // Without this check value() would quietly take the last of several --port options; receive
    // reads from one player only.
    if (parser.values(kPortOption).size() > 1) {
        usageError(command, QStringLiteral("one --port only"));
        return std::nullopt;
    }
    if (const QString problem = PortProblem(parser.value(kPortOption)); !problem.isEmpty()) {
        usageError(command, problem);
        return std::nullopt;
    }
    return parser.value(kPortOption);
}

// Every --port given, each once.
std::optional<QStringList> portsOf(const QCommandLineParser &parser, const QString &command)
{
    QStringList ports = parser.values(kPortOption);
    // contains(QString()) catches an empty --port "" anywhere in the list, not only the first one.
    if (ports.isEmpty() || ports.contains(QString())) {
        usageError(command, QStringLiteral("--port is required; 'horalis ports' lists the ports"));
        return std::nullopt;
    }
    // removeDuplicates returns how many entries it dropped. Any nonzero count is a literal repeat,
    // such as --port COM3 given twice, and is refused rather than quietly merged.
    if (ports.removeDuplicates() != 0) {
        usageError(command, QStringLiteral("each --port once"));
        return std::nullopt;
    }
    // Two names of one device (a symbolic link, "//" in a path) would run two
    // transfers on one line.
    QList<QString> devices;
    for (const QString &port : ports) {
        if (const QString problem = PortProblem(port); !problem.isEmpty()) {
            usageError(command, problem);
            return std::nullopt;
        }
        const QString device = PortIdentity(port);
        // `devices` grows in step with `ports`, so index `first` also finds the earlier spelling
        // in `ports`. For example, ttyUSB0 and /dev/ttyUSB0 map to one identity, and the message
        // names both spellings.
        if (const qsizetype first = devices.indexOf(device); first >= 0) {
            usageError(command, QStringLiteral("--port %1 and --port %2 are the same device").arg(ports[first], port));
            return std::nullopt;
        }
        devices << device;
    }
    return ports;
}

// Turns the link result into an exit code. On failure, the English text for the code is printed
// only when Progress showed nothing, so the user gets one explanation and not two.
int finish(LinkResult code, const Progress &progress)
{
    if (code == LinkResult::Ok)
        return kSuccess;
    if (!progress.showedSomething())
        fail(LinkMessage(code, kEnglish));
    return kError;
}

} // namespace

int runSend(const QStringList &args)
{
    QCommandLineParser parser;
    addPortOption(parser);
    parser.addOption({kNoVerifyOption, QStringLiteral("Do not read the programs back to compare them.")});
    addDateOptions(parser);
    addStrictOption(parser);
    // When parse gives back an exit code, the command returns it without doing anything else.
    if (auto done = parse(parser, args,
                          QStringLiteral("Transmits the project's programs to the player (all 255 slots, then the "
                                         "project name, then the end of transfer), then reads them back and "
                                         "compares them. Several --port options transmit to every port at the "
                                         "same time."),
                          {QStringLiteral("PROJECT.prg")}))
        return *done;
    const auto ports = portsOf(parser, args.value(0));
    const auto format = dateFormat(parser);
    if (!ports || !format)
        return kUsageError;

    ProjectData project;
    const QString path = parser.positionalArguments().first();
    // The project is read and checked before any port is opened, so a bad file or a failed strict
    // check costs no transfer.
    if (!readProject(parser, *format, path, project))
        return kError;
    if (!checkBeforeWriting(project.Programs, isStrict(parser)))
        return kError;

    // Verification is on unless --no-verify is given; SendToPorts prints its own table and returns
    // the exit code.
    return SendToPorts(*ports, project, !parser.isSet(kNoVerifyOption));
}

int runReceive(const QStringList &args)
{
    QCommandLineParser parser;
    addPortOption(parser);
    parser.addOption({kForceOption, QStringLiteral("Replace PROJECT.prg if it exists.")});
    addDateOptions(parser);
    if (auto done = parse(parser, args,
                          QStringLiteral("Receives the player's programs into a new project file. The file is "
                                         "written only when the whole transfer succeeds."),
                          {QStringLiteral("PROJECT.prg")}))
        return *done;
    const auto port = portOf(parser, args.value(0));
    const auto format = dateFormat(parser);
    if (!port || !format)
        return kUsageError;

    const QString path = parser.positionalArguments().first();
    // The transfer takes seconds: without --force the name must still be free
    // when the file appears, and the check here only spares a useless transfer.
    const WriteMode mode = parser.isSet(kForceOption) ? WriteMode::Replace : WriteMode::CreateNew;
    // Shared by the early check and the write: an Exists reason gets a hint about --force, and
    // every other reason goes to fileError.
    const auto outputError = [&path](const FileResult &r) {
        if (r.reason == FileResult::Reason::Exists)
            return fail(QStringLiteral("%1 exists already; give --force to replace it").arg(path));
        return fileError(path, r);
    };
    if (const FileResult r = CheckOutputPath(path, mode); !r.ok)
        return outputError(r);

    ProjectData project;
    PlayerLink link;
    Progress progress;
    progress.follow(link);
    // The programs are appended on the link's thread; they are read only
    // after the wait.
    link.receive(*port, AppendTo(project.Programs));
    link.wait();
    const LinkResult code = link.result();
    // A failed transfer returns before any write, so an existing file at `path` stays as it was.
    if (code != LinkResult::Ok)
        return finish(code, progress);

    if (const FileResult written = WriteProjectFile(path, project, *format, mode); !written.ok)
        return outputError(written);
    // Reports the number of programs received, the port they came from and the file written.
    print(QStringLiteral("%1 program(s) received from %2 into %3\n").arg(project.Programs.size()).arg(*port, path));
    return kSuccess;
}

int runPorts(const QStringList &args)
{
    QCommandLineParser parser;
    if (auto done = parse(parser, args,
                          QStringLiteral("Lists the serial ports that open with the player's line settings. "
                                         "Pseudo-terminals (horalis-player-sim) are not listed: give them by path."),
                          {}))
        return *done;
    QStringList ports;
    // ListComPorts fills `ports` with the ports it finds.
    SerialDriver::ListComPorts(ports);
    for (const QString &port : ports)
        print(port + QLatin1Char('\n'));
    // An empty list is reported on stderr but the exit code stays kSuccess; stdout then gets
    // nothing.
    if (ports.isEmpty())
        std::fputs("horalis: no usable serial port found\n", stderr);
    return kSuccess;
}

} // namespace horalis::cli
