#include "storage/SettingsFile.h"

#include "storage/FileIo.h"
#include "storage/LineReader.h"
#include "text/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <cerrno>

namespace horalis {
namespace {

constexpr const char *kTrue = "TRUE";
constexpr const char *kVerifyAfterTransmitLabel = "Verify after Transmit";
constexpr const char *kNetworkPortsLabel = "Network ports used";

// Only what looks like a network port URL is kept: the line is split on
// spaces, so anything else could not come back as it went.
QStringList networkPorts(const QStringList &ports)
{
    QStringList kept;
    for (const QString &port : ports) {
        const QString url = port.trimmed();
        const bool network = url.startsWith(QLatin1String("rfc2217://"), Qt::CaseInsensitive)
                             || url.startsWith(QLatin1String("socket://"), Qt::CaseInsensitive);
        if (network && !url.contains(QLatin1Char(' ')) && !kept.contains(url))
            kept << url;
    }
    return kept.mid(std::max<qsizetype>(0, kept.size() - kNetworkPortsRemembered));
}

// A path is one line: one holding a line feed (possible on Linux) is not kept.
QByteArray encodePath(const QString &path)
{
    if (path.contains(QLatin1Char('\n')))
        return {};
    bool ok = false;
    const QByteArray bytes = cp1252::fromUnicode(path, &ok);
    return ok ? bytes : path.toUtf8();
}

// UTF-8 is only ever written for a path that Windows-1252 cannot hold, so a
// line is taken as UTF-8 only when it decodes to such a path.
QString decodePath(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError() && !cp1252::canEncode(text))
        return text;
    return cp1252::toUnicode(bytes);
}

Language languageFromLine(const QByteArray &line)
{
    if (line == "French")
        return kFrench;
    if (line == "Spanish")
        return kSpanish;
    if (line == "German")
        return kGerman;
    return kEnglish;
}

QByteArray languageLine(Language language)
{
    switch (language) {
    case kFrench:
        return "French";
    case kSpanish:
        return "Spanish";
    case kGerman:
        return "German";
    default:
        return "English";
    }
}

} // namespace

QString SettingsPath(const QString &executablePath, const std::function<bool(const QString &dir)> &isWritableDir,
                     const QString &fallbackDir)
{
    const QFileInfo exe(executablePath);
    const QString name = exe.fileName();
    // The last dot of the name starts the extension, unless the name starts there.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString fileName = base + QStringLiteral(".CFG");
    const QString dir = exe.absolutePath();
    if (isWritableDir(dir))
        return dir + QLatin1Char('/') + fileName;
    return fallbackDir + QLatin1Char('/') + fileName;
}

bool IsSystemProgramFolder(const QString &dir)
{
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(dir));
    QStringList roots{QStringLiteral("/usr"), QStringLiteral("/bin"), QStringLiteral("/sbin")};
#ifdef Q_OS_WIN
    // An installer puts the program under Program Files (either of them) and
    // the system lives under the Windows folder; the names vary with the
    // language and the drive, so they are read where Windows gives them.
    for (const char *variable : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432", "SystemRoot"}) {
        const QString root = QDir::cleanPath(QDir::fromNativeSeparators(qEnvironmentVariable(variable)));
        if (!root.isEmpty() && root != QLatin1String("."))
            roots << root;
    }
    constexpr Qt::CaseSensitivity kCase = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity kCase = Qt::CaseSensitive;
#endif
    for (const QString &r : roots) {
        if (clean.compare(r, kCase) == 0 || clean.startsWith(r + QLatin1Char('/'), kCase))
            return true;
    }
    return false;
}

namespace {
// Windows does not tell from the folder's attributes whether this user may
// write in it (the access lists decide), so there the question is asked by
// creating a file; elsewhere the permission bits answer.
bool CanWriteIn(const QString &dir)
{
#ifdef Q_OS_WIN
    QTemporaryFile probe(dir + QStringLiteral("/horalis-XXXXXX.tmp"));
    return probe.open();
#else
    return QFileInfo(dir).isWritable();
#endif
}
} // namespace

QString SettingsPath(const QString &executablePath)
{
    const QString fallback = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString path = SettingsPath(
        executablePath,
        [](const QString &dir) { return !IsSystemProgramFolder(dir) && CanWriteIn(dir); }, fallback);
    if (path.startsWith(fallback + QLatin1Char('/')))
        QDir().mkpath(fallback);
    return path;
}

FileResult ReadSettings(QIODevice &device, Settings &settings)
{
    LineReader in(device);
    QByteArray line;
    auto next = [&] { return in.next(line) != LineReader::Status::TooLong; };
    auto tooLong = [&] { return FileResult::failure(QString::fromUtf8(kLineTooLong), in.lineNumber()); };

    for (int i = 0; i < 2; ++i)
        if (!next())
            return tooLong();
    if (!next())
        return tooLong();
    settings.language = languageFromLine(line);
    for (int i = 0; i < 2; ++i) // port label and port name: this edition has no port
        if (!next())
            return tooLong();
    settings.ComPortName = QStringLiteral("NONE");
    if (!next() || !next())
        return tooLong();
    settings.ProjectFileName = decodePath(line);

    // Each further pair, a label line and its value, is read only while its
    // label line is there and not empty: older files stop early.
    using Store = std::function<void(const QByteArray &value)>;
    const auto option = [](quint8 &target) {
        return Store([&target](const QByteArray &v) { target = v == kTrue ? 1 : 0; });
    };
    const Store pairs[] = {
        // An empty line would export to the root of the file system: keep the default.
        [&settings](const QByteArray &v) {
            if (!v.isEmpty())
                settings.ExportPath = decodePath(v);
        },
        option(settings.IOOption),
        option(settings.EthernetOption),
        option(settings.VerifyAfterTransmit),
        [&settings](const QByteArray &v) {
            settings.NetworkPortsUsed = networkPorts(QString::fromUtf8(v).split(QLatin1Char(' '), Qt::SkipEmptyParts));
        },
    };
    for (const Store &store : pairs) {
        if (!next())
            return tooLong();
        if (line.isEmpty())
            return FileResult::success();
        if (!next())
            return tooLong();
        store(line);
    }
    return FileResult::success();
}

FileResult ReadSettings(const QString &path, Settings &settings)
{
    if (!QFileInfo::exists(path)) {
        if (FileResult written = WriteSettings(path, settings); !written.ok)
            return written;
    }
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        const int err = LastFileError();
        return FileResult::systemFailure(FileErrorText(err, path, file.error()), err);
    }
    return ReadSettings(file, settings);
}

QByteArray SettingsBytes(const Settings &s)
{
    const QByteArray lines[] = {
        kSettingsFileHeader,
        "Language :",
        languageLine(s.language),
        "Com Port selected :",
        encodePath(s.ComPortName),
        "Last projet used",
        encodePath(s.ProjectFileName),
        "Last export path",
        encodePath(s.ExportPath),
        "I/O Option",
        s.IOOption == 1 ? "TRUE" : "FALSE",
        "Ethernet Option",
        s.EthernetOption == 1 ? "TRUE" : "FALSE",
        kVerifyAfterTransmitLabel,
        s.VerifyAfterTransmit == 1 ? "TRUE" : "FALSE",
    };
    QByteArray out;
    for (const QByteArray &l : lines)
        out.append(l).append("\r\n", 2);
    // Without network ports the file stays as the programs before them wrote it.
    if (const QStringList ports = networkPorts(s.NetworkPortsUsed); !ports.isEmpty())
        out.append(kNetworkPortsLabel).append("\r\n").append(ports.join(QLatin1Char(' ')).toUtf8()).append("\r\n");
    return out;
}

FileResult WriteSettings(const QString &path, const Settings &settings)
{
    return WriteFileAtomically(path, SettingsBytes(settings));
}

} // namespace horalis
