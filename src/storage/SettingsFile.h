#pragma once
// The settings file kept beside the executable (its path with ".CFG").

#include "storage/FileResult.h"
#include "text/Language.h"

#include <QByteArray>
#include <QStringList>
#include <functional>

class QIODevice;

namespace horalis {

inline constexpr const char *kSettingsFileHeader = "Settings File of Orvik \"Horalis\" Programmer";

struct Settings {
    Language language = kEnglish;
    QString ComPortName = QStringLiteral("NONE");
    QString ProjectFileName;
    QString ExportPath;
    quint8 IOOption = 1;
    quint8 EthernetOption = 1;
    // Read the player's programs back after a transmit and compare them.
    // Kept in a pair after the thirteen lines older programs know, so their
    // readers, which stop there, still read the file; a file without the pair
    // reads as 1.
    quint8 VerifyAfterTransmit = 1;
    // The network ports (rfc2217://, socket://) chosen before, offered again
    // by the port dialog: a pair after the verify pair, the URLs on one line
    // separated by spaces, which no URL holds.
    QStringList NetworkPortsUsed;
};

// How many network ports the settings file remembers, the latest last.
inline constexpr int kNetworkPortsRemembered = 16;

// A folder of the system's installed programs (/usr/bin, /usr/local/bin,
// /bin...). A package put the program there: nothing of the user's belongs
// beside it, not even for root, who could write there, and the package's
// removal would leave it behind.
bool IsSystemProgramFolder(const QString &dir);

// The executable's path with its extension replaced by ".CFG" (or ".CFG"
// appended); the user's configuration directory when that directory is not
// writable or is a system program folder.
QString SettingsPath(const QString &executablePath);
// The same decision with the writability check and the fallback directory given.
QString SettingsPath(const QString &executablePath, const std::function<bool(const QString &dir)> &isWritableDir,
                     const QString &fallbackDir);

// Reads `settings` (which holds the defaults on entry). A missing file is first
// written from those defaults.
FileResult ReadSettings(const QString &path, Settings &settings);
// The reading rules on an open device: labels are never compared, a short file
// reads as if the missing lines were empty, and the pairs after the last
// project are read only while their label line is not empty. An empty export
// path line keeps the default.
FileResult ReadSettings(QIODevice &device, Settings &settings);
FileResult WriteSettings(const QString &path, const Settings &settings);
// The 13 lines, the verify pair and the network ports' pair, CR LF. Paths go out in Windows-1252; a path that Windows-1252
// cannot hold goes out in UTF-8, which the reader recognises; a path holding a
// line feed cannot be one line and goes out empty.
QByteArray SettingsBytes(const Settings &settings);

} // namespace horalis
