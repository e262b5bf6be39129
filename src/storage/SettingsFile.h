#pragma once
// The settings file kept beside the executable (its path with ".CFG").

#include "storage/FileResult.h"
#include "text/Language.h"

namespace horalis {

struct Settings {
    Language language = kEnglish;
    QString ComPortName = QStringLiteral("NONE");
    QString ProjectFileName;
    QString ExportPath;
    quint8 IOOption = 1;
    quint8 EthernetOption = 1;
};

// The executable's path with its extension replaced by ".CFG" (or ".CFG"
// appended); the user's configuration directory when that directory is not writable.
QString SettingsPath(const QString &executablePath);

// Reads `settings` (which holds the defaults on entry). A missing file is first
// written from those defaults.
FileResult ReadSettings(const QString &path, Settings &settings);
FileResult WriteSettings(const QString &path, const Settings &settings);

} // namespace horalis
