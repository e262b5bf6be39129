// `horalis print`, run as a script runs it: no display, the example project.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// code stays -1 when the tool did not finish in time or did not exit normally, so a hang or a
// crash fails any check on the code.
struct PrintRun {
    int code = -1;
    QString err;
};

PrintRun horalis(const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A fixed locale keeps the system error texts compared below, such as "No such device or
    // address", in English.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_GB.UTF-8"));
    // With DISPLAY and QT_QPA_PLATFORM removed, the tool must produce the PDF without any display
    // to connect to.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Without a runtime folder, as under cron or a bare ssh session.
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(HORALIS_CLI), args);
    if (!p.waitForFinished(30000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

// pdftotext writes to stdout when given "-"; if it is missing or fails, the text is empty and
// every content check fails.
QString pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

const QString kDemo = QStringLiteral(HORALIS_TEST_DATA "/demo.prg");

} // namespace

TEST(CliPrint, WritesThePdfWithoutADisplay)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("demo.pdf"));
    // --date-order comes before the command and the week is given as an ISO date; --language de
    // turns the labels German, while "Morning" and "Demo" come from the project unchanged.
    const PrintRun run = horalis({QStringLiteral("--date-order"), QStringLiteral("dmy"), QStringLiteral("print"), kDemo, out,
                             QStringLiteral("--week"), QStringLiteral("2026-03-15"), QStringLiteral("--language"),
                             QStringLiteral("de")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QString text = pdfText(out);
    for (const char *expected : {"Morning", "Demo", "Projekteigenschaften", "Montag", "Sonntag", "23:00", "Seite 1 von 3"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

// Bad arguments give exit 2 and failures to read the project or write the PDF give exit 1; no case
// may leave out.pdf behind.
TEST(CliPrint, RefusesBadArgumentsAndUnreadableProjectsWithoutWriting)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    QFile broken(dir.filePath(QStringLiteral("broken.prg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a project\r\n");
    broken.close();

    struct Case {
        QStringList args;
        int code;
        const char *inMessage;
    };
    // Exit 2 for 30 February, a language the tool lacks and a missing output argument; exit 1 for
    // a missing project, a file that is not a project and an output folder that does not exist.
    const Case cases[] = {
        {{kDemo, out, QStringLiteral("--week"), QStringLiteral("2026-02-30")}, 2, "--week"},
        {{kDemo, out, QStringLiteral("--language"), QStringLiteral("it")}, 2, "--language"},
        {{kDemo}, 2, "expects"},
        {{dir.filePath(QStringLiteral("missing.prg")), out}, 1, "missing.prg"},
        {{broken.fileName(), out}, 1, "broken.prg"},
        {{kDemo, dir.filePath(QStringLiteral("no/such/dir/out.pdf"))}, 1, "out.pdf"},
    };
    for (const Case &c : cases) {
        const PrintRun run = horalis(QStringList{QStringLiteral("print")} + c.args);
        EXPECT_EQ(run.code, c.code) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.inMessage))) << run.err.toStdString();
        // out is shared by all cases, so a file left by one case would also fail every later one.
        EXPECT_FALSE(QFile::exists(out));
    }
}

namespace {

// lstat describes a link itself rather than what it leads to; on failure the struct stays zeroed,
// so S_IS checks on it fail.
struct stat statOf(const QString &path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

} // namespace

TEST(CliPrint, APipeOrADeviceIsWrittenIntoAndALinkFollowed)
{
    QTemporaryDir dir;
    const QStringList options{QStringLiteral("--date-order"), QStringLiteral("dmy"), QStringLiteral("print"), kDemo};

    // A pipe nobody reads: an error at once, and the pipe is still there.
    const QString pipe = dir.filePath(QStringLiteral("pipe.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A tool that waited for a reader would hit the 30 s limit in horalis() and return -1, failing
    // the code check.
    const PrintRun unread = horalis(options + QStringList{pipe});
    EXPECT_EQ(unread.code, 1);
    EXPECT_EQ(unread.err, QStringLiteral("horalis: %1: No such device or address\n").arg(pipe));
    EXPECT_TRUE(S_ISFIFO(statOf(pipe).st_mode));

    // Through a link, the file it leads to is replaced, keeping its owner and mode.
    const QString target = dir.filePath(QStringLiteral("theirs.pdf"));
    const QString link = dir.filePath(QStringLiteral("link.pdf"));
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    // Mode 0640, and owner 65534 when running as root, are set so the checks below can see they
    // survive the print.
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(target).constData(), 65534, 65534), 0);
    }
    ASSERT_TRUE(QFile::link(target, link));
    const PrintRun linked = horalis(options + QStringList{link});
    ASSERT_EQ(linked.code, 0) << linked.err.toStdString();
    // The link is still a link, so the PDF went into the file it points at rather than replacing
    // the link.
    EXPECT_TRUE(S_ISLNK(statOf(link).st_mode));
    QFile printed(target);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
    // 07777 masks off the file-type bits, leaving only the permissions to compare.
    EXPECT_EQ(statOf(target).st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(statOf(target).st_uid, 65534u);
        EXPECT_EQ(statOf(target).st_gid, 65534u);
    }

    // A device (the one /dev/full is, made here): its error, and it stays a device.
    const QString full = dir.filePath(QStringLiteral("full.pdf"));
    if (::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "making a device file needs privileges this process lacks";
    const PrintRun fullRun = horalis(options + QStringList{full});
    EXPECT_EQ(fullRun.code, 1);
    // Every write to this device fails for lack of space; the tool reports that error for the path
    // given, and the next check shows it did not put a regular file in the node's place.
    EXPECT_EQ(fullRun.err, QStringLiteral("horalis: %1: No space left on device\n").arg(full));
    EXPECT_TRUE(S_ISCHR(statOf(full).st_mode));
}
