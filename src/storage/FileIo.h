#pragma once
// File access as the readers and writers do it: the runtime's French
// file-error texts from the operating system's error code of the failing
// call, and the one way every file is written.

#include "storage/FileResult.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace horalis {

inline constexpr const char *kFileNotFound = "Fichier introuvable";
inline constexpr const char *kInvalidFileName = "Nom de fichier incorrect";
inline constexpr const char *kTooManyOpenFiles = "Trop de fichiers ouverts";
inline constexpr const char *kAccessDenied = "Accès au fichier refusé";
inline constexpr const char *kDiskFull = "Disque plein";
inline constexpr const char *kReadBeyondEnd = "Lecture au-delà de la fin du fichier";
// "Erreur E/S %d" with the system's code.
QString IoErrorText(int code);

// `err` is errno right after the failing call (0 when the call left none);
// `path` tells a missing file from a missing directory; `fallback` is the
// device's own error kind, used when errno says nothing.
QString FileErrorText(int err, const QString &path, QFileDevice::FileError fallback);

// Writes `bytes` to `path` through QSaveFile: the old file is replaced only
// once the new one is complete, so a failure leaves it byte-identical.
FileResult WriteFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace horalis
