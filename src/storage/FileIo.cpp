#include "storage/FileIo.h"

#include "storage/StorageTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif
#ifdef Q_OS_UNIX
#include <cstdio> // renameat2
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace horalis {

QString IoErrorText(int code) { return QStringLiteral("Erreur E/S %1").arg(code); }

int LastFileError()
{
    const int err = errno;
#ifdef Q_OS_WIN
    if (err != 0)
        return err;
    switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EBUSY;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
        return EINVAL;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    default:
        return 0;
    }
#else
    return err;
#endif
}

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

namespace {

FileResult folderFailure(const QString &path)
{
    return FileResult::ownFailure(storage_text::kIsFolder, QDir::toNativeSeparators(path), 0,
                                  FileResult::Reason::IsFolder);
}

[[maybe_unused]] FileResult notAFileFailure(const QString &path)
{
    return FileResult::ownFailure(storage_text::kNotAFile, QDir::toNativeSeparators(path), 0,
                                  FileResult::Reason::NotAFile);
}

[[maybe_unused]] FileResult systemFailure(int err, const QString &path, QFileDevice::FileError fallback)
{
    return FileResult::systemFailure(FileErrorText(err, path, fallback), err);
}

FileResult takenFailure(const QString &path)
{
    return FileResult::ownFailure(storage_text::kExists, QDir::toNativeSeparators(path), 0,
                                  FileResult::Reason::Exists);
}

#ifdef Q_OS_UNIX

// Replacing a symbolic link replaces the file it leads to, as QSaveFile did.
QString followLinks(const QString &path)
{
    QFileInfo info(path);
    int depth = 128;
    while (--depth > 0 && info.isSymLink())
        info.setFile(info.symLinkTarget());
    return depth > 0 ? info.filePath() : path;
}

// Every byte or false with errno set.
bool writeAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, std::size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// A device or a pipe under the name: it is written into, never replaced. A
// pipe nobody reads fails at once (ENXIO) rather than waiting for a reader.
FileResult writeInPlace(const QString &path, const QByteArray &target, const QByteArray &bytes)
{
    const int fd = ::open(target.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return systemFailure(errno, path, QFileDevice::OpenError);
    // Blocking from here on: a slow reader is waited for, not an error.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    const bool written = writeAll(fd, bytes);
    const int writeErr = errno;
    const bool closed = ::close(fd) == 0;
    if (!written)
        return systemFailure(writeErr, path, QFileDevice::WriteError);
    if (!closed)
        return systemFailure(errno, path, QFileDevice::WriteError);
    return FileResult::success();
}

// The temporary file beside the target: closed and removed unless it was put in place.
class TempFile {
public:
    ~TempFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_name.isEmpty())
            ::unlink(m_name.constData());
    }

    // A new file of a name no one else uses; false with errno set.
    bool create(const QString &target, mode_t mode)
    {
        const QFileInfo info(target);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QString name = QStringLiteral("%1/.%2.%3.tmp")
                                     .arg(info.absolutePath(), info.fileName())
                                     .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
            const QByteArray encoded = QFile::encodeName(name);
            const int fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd >= 0) {
                m_fd = fd;
                m_name = encoded;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    bool write(const QByteArray &bytes) { return writeAll(m_fd, bytes); }

    // Owner and group first (a change of owner clears the set-user-ID bits),
    // then the mode. Each one only where the process may set it: a user who
    // replaces another's file in a folder of his still writes it.
    void takeOwnershipOf(const struct stat &old)
    {
        if (::fchown(m_fd, old.st_uid, old.st_gid) != 0)
            (void)::fchown(m_fd, uid_t(-1), old.st_gid);
        (void)::fchmod(m_fd, old.st_mode & 07777);
    }

    // Flushed to the disk and closed: a full disk or a failing card shows here,
    // before the old file is touched.
    bool finish()
    {
        const bool synced = ::fsync(m_fd) == 0 || errno == EINVAL; // EINVAL: a file system without sync
        const int syncErr = errno;
        const bool closed = ::close(m_fd) == 0;
        m_fd = -1;
        if (!synced)
            errno = syncErr;
        return synced && closed;
    }

    const QByteArray &name() const { return m_name; }
    void release() { m_name.clear(); }

private:
    int m_fd = -1;
    QByteArray m_name;
};

// Puts `from` in place under `to` only if that name is free (EEXIST when not).
int moveToFreeName(const QByteArray &from, const QByteArray &to)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
#endif
    // A file system without an exclusive rename: a hard link refuses a taken name just as well.
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    ::unlink(from.constData());
    return 0;
}

#endif

} // namespace

FileResult CheckOutputPath(const QString &path, WriteMode mode)
{
    const QFileInfo info(path);
    if (info.isDir())
        return folderFailure(path);
    if (mode == WriteMode::CreateNew && (info.exists() || info.isSymLink()))
        return takenFailure(path);
    return FileResult::success();
}

#ifdef Q_OS_UNIX

FileResult WriteFileAtomically(const QString &path, const QByteArray &bytes, WriteMode mode)
{
    if (path.isEmpty())
        return FileResult::failure(QString::fromUtf8(kInvalidFileName));
    const QString target = mode == WriteMode::Replace ? followLinks(path) : path;
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old {};
    const bool exists = ::stat(targetName.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return folderFailure(path);
    if (mode == WriteMode::CreateNew && (exists || ::lstat(targetName.constData(), &old) == 0))
        return takenFailure(path);
    if (exists && !S_ISREG(old.st_mode)) {
        // Renaming over a device or a pipe would put a plain file in its place.
        if (S_ISCHR(old.st_mode) || S_ISFIFO(old.st_mode))
            return writeInPlace(path, targetName, bytes);
        return notAFileFailure(path);
    }

    TempFile temp;
    // A file that replaces another is private until it has that one's mode.
    if (!temp.create(target, exists ? 0600 : 0666))
        return systemFailure(errno, path, QFileDevice::OpenError);
    const bool written = temp.write(bytes);
    if (written && exists)
        temp.takeOwnershipOf(old);
    if (!written || !temp.finish())
        return systemFailure(errno, path, QFileDevice::WriteError);

    int err = 0;
    if (mode == WriteMode::CreateNew)
        err = moveToFreeName(temp.name(), targetName);
    else if (::rename(temp.name().constData(), targetName.constData()) != 0)
        err = errno;
    switch (err) {
    case 0:
        temp.release();
        return FileResult::success();
    case EEXIST:
    case ENOTEMPTY:
        return mode == WriteMode::CreateNew ? takenFailure(path) : folderFailure(path);
    case EISDIR:
        return folderFailure(path);
    default:
        return systemFailure(err, path, QFileDevice::RenameError);
    }
}

#else

// Elsewhere QSaveFile does the replacing; a new name is checked just before,
// which leaves a short window that the POSIX calls above close.
FileResult WriteFileAtomically(const QString &path, const QByteArray &bytes, WriteMode mode)
{
    if (const FileResult check = CheckOutputPath(path, mode); !check.ok)
        return check;
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return FileResult::failure(FileErrorText(LastFileError(), path, file.error()));
    errno = 0;
    // QSaveFile::commit() does not check the flush of its buffer (a disk that
    // fills on the last block is committed as a cut-off file), so the data is
    // flushed and checked here before the old file is replaced.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int err = LastFileError();
        const QFileDevice::FileError kind = file.error();
        file.cancelWriting();
        return FileResult::failure(FileErrorText(err, path, kind));
    }
    errno = 0;
    if (!file.commit())
        return FileResult::failure(FileErrorText(LastFileError(), path, file.error()));
    return FileResult::success();
}

#endif

} // namespace horalis
