#include "storage/FileIo.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace horalis {

QString IoErrorText(int code) { return QStringLiteral("Erreur E/S %1").arg(code); }

QString FileErrorText(int err, const QString &path, QFileDevice::FileError fallback)
{
    switch (err) {
    case ENOENT:
        // A missing directory was "path not found" to the original runtime,
        // which it worded as an incorrect file name.
        if (!path.isEmpty() && !QFileInfo(path).absoluteDir().exists())
            return QString::fromUtf8(kInvalidFileName);
        return QString::fromUtf8(kFileNotFound);
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
        return QString::fromUtf8(kInvalidFileName);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
        return QString::fromUtf8(kAccessDenied);
    case EMFILE:
    case ENFILE:
        return QString::fromUtf8(kTooManyOpenFiles);
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QString::fromUtf8(kDiskFull);
    case 0:
        break;
    default:
        return IoErrorText(err);
    }
    switch (fallback) {
    case QFileDevice::PermissionsError:
    case QFileDevice::OpenError:
        return QString::fromUtf8(kAccessDenied);
    case QFileDevice::ResourceError:
        return QString::fromUtf8(kDiskFull);
    default:
        return IoErrorText(int(fallback));
    }
}

FileResult WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return FileResult::failure(FileErrorText(errno, path, file.error()));
    errno = 0;
    // QSaveFile::commit() does not check the flush of its buffer (a disk that
    // fills on the last block is committed as a cut-off file), so the data is
    // flushed and checked here before the old file is replaced.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int err = errno;
        const QFileDevice::FileError kind = file.error();
        file.cancelWriting();
        return FileResult::failure(FileErrorText(err, path, kind));
    }
    errno = 0;
    if (!file.commit())
        return FileResult::failure(FileErrorText(errno, path, file.error()));
    return FileResult::success();
}

} // namespace horalis
