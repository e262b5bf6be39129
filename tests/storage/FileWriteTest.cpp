// How every file is put in place: whole or not at all, never over a file it
// was not to replace, keeping the owner and mode of the one it replaces.

#include "StorageTestUtil.h"
#include "storage/FileIo.h"
#include "storage/ProjectFile.h"
#include "storage/ScheduleFile.h"
#include "storage/SettingsFile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace horalis;

namespace {

// The owner of unprivileged system files on Debian: nobody, group nogroup.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

// ::stat follows symlinks, so a link reports its target. If the call fails, the zero-filled struct
// comes back as it is, so a missing path reads as mode 0 and uid 0 rather than as an error.
struct stat statOf(const QString &path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

// Hidden and System are included so that dotted temporary names, FIFOs, sockets, device files and
// broken symlinks all show up. Tests compare the sorted list to the exact expected names, which
// proves nothing was left beside the target.
QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Eight threads race to create one new file, each writing 4096 bytes of its own letter from 'a' to
// 'h'. CreateNew must let exactly one succeed and turn the rest away with Exists.
TEST(FileWrite, ConcurrentNewFilesToOneNameGiveOneWinner)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.prg"));
    constexpr int kWriters = 8;
    // Each thread writes only its own slot, indexed by i, so the results need no lock.
    std::vector<FileResult> results(kWriters);
    std::vector<std::thread> threads;
    for (int i = 0; i < kWriters; ++i)
        threads.emplace_back([&, i] {
            results[std::size_t(i)] = WriteFileAtomically(path, QByteArray(4096, char('a' + i)), WriteMode::CreateNew);
        });
    for (std::thread &t : threads)
        t.join();

    // winner stays -1 until a success is seen, so a second success trips the EXPECT below.
    int winner = -1;
    for (int i = 0; i < kWriters; ++i) {
        const FileResult &r = results[std::size_t(i)];
        if (r.ok) {
            EXPECT_EQ(winner, -1) << "two writers succeeded";
            winner = i;
        } else {
            EXPECT_EQ(r.reason, FileResult::Reason::Exists) << r.describe().toStdString();
        }
    }
    ASSERT_GE(winner, 0);
    // The file must hold one writer's bytes whole, never a mix. For example, if writer 2 won, the
    // file is 4096 'c' bytes.
    EXPECT_EQ(test::readAll(path), QByteArray(4096, char('a' + winner)));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("new.prg")}); // no temporary file left
}

// For CreateNew, both a regular file and a symlink to nothing count as existing. The dangling link
// must not be followed to create its target.
TEST(FileWrite, ANewFileNeverReplacesOne)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("p.prg"));
    ASSERT_TRUE(test::writeAll(existing, "keep me"));
    const QString dangling = dir.filePath(QStringLiteral("link.prg"));
    // The relative target "nowhere" resolves inside the temporary folder, which is where its
    // absence is checked afterwards.
    ASSERT_EQ(::symlink("nowhere", QFile::encodeName(dangling).constData()), 0);

    for (const QString &path : {existing, dangling}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(CheckOutputPath(path, WriteMode::CreateNew).reason, FileResult::Reason::Exists);
        const FileResult r = WriteFileAtomically(path, "new", WriteMode::CreateNew);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.reason, FileResult::Reason::Exists);
        EXPECT_EQ(r.message, QStringLiteral("'%1' exists already").arg(path));
    }
    EXPECT_EQ(test::readAll(existing), "keep me");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nowhere"))));
    // Replace accepts the very path that CreateNew refused.
    EXPECT_TRUE(CheckOutputPath(existing, WriteMode::Replace).ok);
    // Two entries means the kept file and the link, with no target or temporary file created
    // beside them.
    EXPECT_EQ(entries(dir.path()).size(), 2);
}

// Every write route must report IsFolder with one shared message and leave the folder empty and in
// place. The route list includes the schedule export, whose horal.hls is here a folder.
TEST(FileWrite, AFolderAsOutputPathIsNamed)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("horal.hls"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString expected = QStringLiteral("'%1' is a folder, not a file").arg(folder);
    const FileResult results[] = {
        WriteFileAtomically(folder, "x", WriteMode::Replace),
        WriteFileAtomically(folder, "x", WriteMode::CreateNew),
        CheckOutputPath(folder, WriteMode::CreateNew),
        WriteProjectFile(folder, ProjectData{}, DateFormat{}),
        ExportSchedule(ProgramList{}, dir.path(), DateFormat{}),
    };
    for (const FileResult &r : results) {
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.reason, FileResult::Reason::IsFolder);
        EXPECT_EQ(r.describe(), expected);
    }
    // describe takes a language, and the same result reads in French.
    EXPECT_EQ(results[0].describe(kFrench), QStringLiteral("'%1' est un dossier, pas un fichier").arg(folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(entries(folder).isEmpty());
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("horal.hls")});
}

// The test runs only as root, because only root can chown to nobody. Replacing a 0600 file owned
// by nobody must change the content but keep owner, group and mode.
TEST(FileWrite, AReplacementKeepsOwnerGroupAndMode)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a file to another user";
    QTemporaryDir dir;
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    const QString schedule = ScheduleFilePath(dir.path());
    const QString project = dir.filePath(QStringLiteral("p.prg"));
    for (const QString &path : {schedule, project}) {
        ASSERT_TRUE(test::writeAll(path, "old"));
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kNobody, kNogroup), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    }
    ASSERT_TRUE(ExportSchedule(ProgramList{}, dir.path(), DateFormat{}).ok);
    ASSERT_TRUE(WriteProjectFile(project, ProjectData{}, DateFormat{}).ok);
    for (const QString &path : {schedule, project}) {
        SCOPED_TRACE(path.toStdString());
        const struct stat st = statOf(path);
        EXPECT_EQ(st.st_uid, kNobody);
        EXPECT_EQ(st.st_gid, kNogroup);
        // Masking with 07777 drops the file-type bits and keeps the permission, setuid, setgid and
        // sticky bits.
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        EXPECT_NE(test::readAll(path), "old");
    }

    // A new file gets the usual mode; a link is followed and stays a link.
    const mode_t oldMask = ::umask(022);
    const QString fresh = dir.filePath(QStringLiteral("fresh.prg"));
    // The umask is set just for this call and restored right after, so other tests see the old
    // mask. The expected 0644 is 0666 with umask 022 taken away.
    const FileResult created = WriteFileAtomically(fresh, "new", WriteMode::CreateNew);
    ::umask(oldMask);
    ASSERT_TRUE(created.ok);
    EXPECT_EQ(statOf(fresh).st_mode & 07777, 0644u);
    // A new file belongs to the running user, root here, not to nobody like its neighbours.
    EXPECT_EQ(statOf(fresh).st_uid, 0u);
    const QString link = dir.filePath(QStringLiteral("link.prg"));
    // The link target is relative, so it resolves to p.prg in the same folder, the project owned
    // by nobody.
    ASSERT_EQ(::symlink("p.prg", QFile::encodeName(link).constData()), 0);
    // The mode argument is left out here.
    ASSERT_TRUE(WriteFileAtomically(link, "through the link").ok);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(test::readAll(project), "through the link");
    // Writing through the link left the target's owner as it was.
    EXPECT_EQ(statOf(project).st_uid, kNobody);
}

namespace {

// Each writer, aimed at `path` (the schedule goes to horal.hls of its folder).
struct Writer {
    const char *name;
    std::function<FileResult(const QString &path)> write;
};

// Four entry points go through the same special-file checks: raw bytes, project, schedule export
// and settings.
std::vector<Writer> writers()
{
    return {
        {"bytes", [](const QString &path) { return WriteFileAtomically(path, "bytes"); }},
        {"project", [](const QString &path) { return WriteProjectFile(path, ProjectData{}, DateFormat{}); }},
        {"schedule",
         [](const QString &path) { return ExportSchedule(ProgramList{}, QFileInfo(path).path(), DateFormat{}); }},
        {"settings", [](const QString &path) { return WriteSettings(path, Settings{}); }},
    };
}

// A character device made in `dir`; empty when the process may not make one.
QString makeDevice(const QString &dir, const char *name, int minor)
{
    const QString path = QDir(dir).filePath(QString::fromLatin1(name));
    // The device gets major number 1 and mode 0666. mknod for a character device needs privilege,
    // so a failure returns an empty string and the caller skips.
    if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, minor)) != 0)
        return {};
    return path;
}

} // namespace

// For each writer, a FIFO at the target name must be written into, not swapped for a regular file,
// and must still be a FIFO afterwards.
TEST(FileWrite, APipeIsWrittenIntoNeverReplaced)
{
    for (const Writer &w : writers()) {
        SCOPED_TRACE(w.name);
        QTemporaryDir dir;
        const QString pipe = dir.filePath(QStringLiteral("horal.hls"));
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

        // Nobody reading: the write fails at once rather than waiting.
        const FileResult unread = w.write(pipe);
        EXPECT_FALSE(unread.ok);
        EXPECT_EQ(unread.systemError, ENXIO);
        EXPECT_TRUE(S_ISFIFO(statOf(pipe).st_mode));

        // A reader receives every byte; the pipe stays a pipe, nothing is left beside it.
        QByteArray received;
        // The reader's open blocks until a writer opens the other end, then readAll runs to
        // end-of-file when the writer closes.
        std::thread reader([&] {
            QFile f(pipe);
            if (f.open(QIODevice::ReadOnly))
                received = f.readAll();
        });
        FileResult read;
        // The loop retries up to 500 times at 10 ms apart, about five seconds, because the reader
        // thread may not have opened the FIFO yet. Any result other than ENXIO ends the loop, so a
        // real error is reported rather than retried.
        for (int attempt = 0; attempt < 500; ++attempt) {
            read = w.write(pipe);
            if (read.ok || read.systemError != ENXIO)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The join comes after the write, whose close gives the reader its end-of-file.
        reader.join();
        EXPECT_TRUE(read.ok) << read.describe().toStdString();
        EXPECT_FALSE(received.isEmpty());
        EXPECT_TRUE(S_ISFIFO(statOf(pipe).st_mode));
        EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("horal.hls")});
    }
}

// A device like /dev/full fails writes with ENOSPC. Each writer must report that with the
// disk-full message and leave the device alone. A device like /dev/null then accepts the same
// write.
TEST(FileWrite, ADeviceIsWrittenIntoAndItsErrorReported)
{
    QTemporaryDir probe;
    // The probe is made in its own folder, so the check for privilege leaves nothing in the test
    // folders.
    if (makeDevice(probe.path(), "probe", 3).isEmpty())
        GTEST_SKIP() << "making a device file needs privileges this process lacks";
    for (const Writer &w : writers()) {
        SCOPED_TRACE(w.name);
        QTemporaryDir dir;
        // The same devices as /dev/full and /dev/null, made in the temporary folder.
        const QString full = makeDevice(dir.path(), "horal.hls", 7);
        ASSERT_FALSE(full.isEmpty());
        const FileResult r = w.write(full);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.systemError, ENOSPC);
        EXPECT_EQ(r.message, QString::fromUtf8(kDiskFull));
        EXPECT_TRUE(S_ISCHR(statOf(full).st_mode));
        EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("horal.hls")});

        // The full device is removed first so the same name can become the null device.
        ASSERT_TRUE(QFile::remove(full));
        const QString null = makeDevice(dir.path(), "horal.hls", 3);
        EXPECT_TRUE(w.write(null).ok);
        EXPECT_TRUE(S_ISCHR(statOf(null).st_mode));
    }
}

// A bound Unix-domain socket sits at the path. WriteFileAtomically must refuse it as NotAFile and
// leave it in place.
TEST(FileWrite, ASocketIsRefusedByName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.prg"));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // sun_path must hold the name plus a terminating zero, hence strictly less. The
    // zero-initialised address supplies that zero.
    ASSERT_LT(std::size_t(name.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    // bind creates the socket entry in the file system.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
    const FileResult r = WriteFileAtomically(path, "x");
    ::close(fd);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.reason, FileResult::Reason::NotAFile);
    EXPECT_EQ(r.describe(), QStringLiteral("'%1' is not a file that can be written").arg(path));
    EXPECT_TRUE(S_ISSOCK(statOf(path).st_mode));
}
