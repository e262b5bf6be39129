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

// errno right after a failing file call. On Windows, where Qt's files go
// through Win32 and leave errno alone, Win32's last error in errno's terms.
int LastFileError();

// `err` is errno right after the failing call (0 when the call left none);
// `path` tells a missing file from a missing directory; `fallback` is the
// device's own error kind, used when errno says nothing.
QString FileErrorText(int err, const QString &path, QFileDevice::FileError fallback);

enum class WriteMode {
    // An existing file is replaced; the new one keeps its owner, group and
    // mode wherever the process may set them. A symbolic link is followed.
    Replace,
    // The name must be free at the moment the file appears: a file created
    // meanwhile under it stays as it is and the write fails with Reason::Exists.
    CreateNew,
};

// Writes `bytes` to a temporary file beside `path`, then puts it in place in
// one step: a failure leaves whatever `path` held byte-identical and no
// temporary file behind. A folder at `path` fails with Reason::IsFolder.
FileResult WriteFileAtomically(const QString &path, const QByteArray &bytes, WriteMode mode = WriteMode::Replace);

// What can be told about an output path before any work: a folder
// (Reason::IsFolder), or for CreateNew a name taken already (Reason::Exists).
// The write itself checks again at the moment it happens.
FileResult CheckOutputPath(const QString &path, WriteMode mode);

} // namespace horalis
