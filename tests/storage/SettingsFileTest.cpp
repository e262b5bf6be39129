// The settings file beside the executable.

#include "StorageTestUtil.h"
#include "storage/SettingsFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace horalis;
using horalis::test::crlf;

namespace {

// Fills fields with values unlike a fresh Settings, German and a fixed export path, so each test
// can tell a value taken from the file from one the caller supplied.
Settings defaults()
{
    Settings s;
    s.language = kGerman;
    s.ExportPath = QStringLiteral("/opt/horalis/");
    return s;
}

} // namespace

TEST(SettingsFile, PathBesideTheExecutableOrInTheConfigDirectory)
{
    struct Case {
        QString exe;
        bool writable;
        QString expected;
    };
    // The folder of the program is taken whole: on Windows with its drive.
    QString root = QFileInfo(QStringLiteral("/x")).absolutePath(); // "/" here, "C:/" there
    // absolutePath of "/x" ends in a slash. Chopping it leaves "" on Unix and "C:" on Windows, so
    // every path below is absolute on both.
    root.chop(1);
    const Case cases[] = {
        {root + QStringLiteral("/opt/h/Prog.exe"), true, root + QStringLiteral("/opt/h/Prog.CFG")},
        {root + QStringLiteral("/opt/h/horalis-programmer"), true,
         root + QStringLiteral("/opt/h/horalis-programmer.CFG")},
        {root + QStringLiteral("/opt/h/prog.v2.exe"), true, root + QStringLiteral("/opt/h/prog.v2.CFG")},
        {root + QStringLiteral("/opt/h/.hidden"), true, root + QStringLiteral("/opt/h/.hidden.CFG")},
        {root + QStringLiteral("/usr/bin/horalis-programmer"), false,
         QStringLiteral("/home/u/.config/h/horalis-programmer.CFG")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.exe.toStdString());
        QString asked;
        const QString path = SettingsPath(
            c.exe,
            [&](const QString &dir) {
                asked = dir;
                return c.writable;
            },
            QStringLiteral("/home/u/.config/h"));
        EXPECT_EQ(path, c.expected);
        // The callback must be asked about the program's folder, which is everything before the
        // last slash: "/opt/h/Prog.exe" gives "/opt/h".
        EXPECT_EQ(asked, c.exe.left(c.exe.lastIndexOf(QLatin1Char('/'))));
    }
}

// Folders are compared by whole path components. "/usr/bin/" still matches, while "/usrdata/bin"
// and "/binaries" do not, and "/usr/../home/u" is not counted as lying under "/usr".
TEST(SettingsFile, NothingOfTheUsersGoesAmongTheSystemsPrograms)
{
    const struct {
        const char *dir;
        bool system;
    } folders[] = {
        {"/usr/bin", true},     {"/usr/bin/", true},      {"/usr/local/bin", true}, {"/usr", true},
        {"/bin", true},         {"/sbin", true},          {"/usrdata/bin", false},  {"/opt/horalis", false},
        {"/home/u/build", false}, {"/usr/../home/u", false}, {"/binaries", false},
    };
    for (const auto &f : folders)
        EXPECT_EQ(IsSystemProgramFolder(QString::fromLatin1(f.dir)), f.system) << f.dir;
#ifdef Q_OS_WIN
    // Program Files is wherever Windows says, in any case, with either separator.
    const QByteArray saved = qgetenv("ProgramFiles");
    // Pointing the variable at an unusual folder shows it is read at call time. "Programme2" fails
    // because only a whole component matches.
    qputenv("ProgramFiles", "D:\\Programme");
    EXPECT_TRUE(IsSystemProgramFolder(QStringLiteral("d:\\programme\\Horalis Programmer")));
    EXPECT_TRUE(IsSystemProgramFolder(QStringLiteral("D:/Programme")));
    EXPECT_FALSE(IsSystemProgramFolder(QStringLiteral("D:/Programme2/Horalis")));
    EXPECT_FALSE(IsSystemProgramFolder(QStringLiteral("D:/Tools/Horalis")));
    // Restores the variable so later tests see the machine's own value.
    qputenv("ProgramFiles", saved);
#endif

    // Root may write to /usr/bin (and the tests run as root in CI), an
    // administrator to Program Files: the settings still go to the
    // configuration folder.
    QStandardPaths::setTestModeEnabled(true);
    // Test mode points AppConfigLocation at a throwaway folder, the one the one-argument
    // SettingsPath should fall back to.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
#ifdef Q_OS_WIN
    const QString installed =
        qEnvironmentVariable("ProgramFiles") + QStringLiteral("/Horalis Programmer/horalis-programmer.exe");
#else
    const QString installed = QStringLiteral("/usr/bin/horalis-programmer");
#endif
    // A system folder is refused even when the process could write to it.
    EXPECT_EQ(SettingsPath(installed), config + QStringLiteral("/horalis-programmer.CFG"));
    QTemporaryDir own;
    // A fresh temporary folder is writable and not a system folder, so the file goes beside the
    // program.
    EXPECT_EQ(SettingsPath(own.filePath(QStringLiteral("horalis-programmer"))),
              own.filePath(QStringLiteral("horalis-programmer.CFG")));
    // Test mode is process-wide, so it is switched off again before later tests resolve paths.
    QStandardPaths::setTestModeEnabled(false);
}

TEST(SettingsFile, FirstStartWritesTheDefaultsAndRoundTrips)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Prog.CFG"));
    Settings s = defaults();
    // Reading a file that does not exist yet succeeds and creates it from the settings passed in,
    // so the bytes checked next are those defaults written out.
    ASSERT_TRUE(ReadSettings(path, s).ok);
    // The file is fifteen CRLF lines: the header, then seven label/value pairs with flags as TRUE
    // or FALSE. Labels must match byte for byte, spelling included.
    EXPECT_EQ(test::readAll(path), crlf({kSettingsFileHeader, "Language :", "German", "Com Port selected :", "NONE",
                                         "Last projet used", "", "Last export path", "/opt/horalis/", "I/O Option",
                                         "TRUE", "Ethernet Option", "TRUE", "Verify after Transmit", "TRUE"}));

    Settings changed;
    changed.language = kSpanish;
    // Every character here is in Windows-1252, so the check below finds it written as single
    // bytes.
    changed.ProjectFileName = QStringLiteral("/data/Démo ü.prg");          // Windows-1252
    // This path cannot be written in Windows-1252, yet it must still read back equal.
    changed.ExportPath = QStringLiteral("/media/\u041a\u0430\u0440\u0442\u0430"); // not Windows-1252
    changed.IOOption = 0;
    changed.VerifyAfterTransmit = 0;
    ASSERT_TRUE(WriteSettings(path, changed).ok);
    EXPECT_TRUE(test::readAll(path).contains("/data/D\xe9mo \xfc.prg\r\n"));
    // back starts from the German defaults, so reading Spanish proves the language came from the
    // file.
    Settings back = defaults();
    ASSERT_TRUE(ReadSettings(path, back).ok);
    EXPECT_EQ(back.language, kSpanish);
    EXPECT_EQ(back.ProjectFileName, changed.ProjectFileName);
    EXPECT_EQ(back.ExportPath, changed.ExportPath);
    EXPECT_EQ(back.IOOption, 0);
    // EthernetOption keeps the value of a fresh Settings, which is written and read back as 1.
    EXPECT_EQ(back.EthernetOption, 1);
    EXPECT_EQ(back.VerifyAfterTransmit, 0);
}

TEST(SettingsFile, ReadingRules)
{
    struct Case {
        const char *name;
        QList<QByteArray> lines;
        Language language;
        QString project;
        QString exportPath;
        quint8 io, ethernet;
        // Verify defaults to 1, so cases without a verify pair need not list it.
        quint8 verify = 1;
    };
    const QByteArray h = kSettingsFileHeader;
    const QString dflt = QStringLiteral("/opt/horalis/");
    // These cases fix the rules. Language names and flags count only when spelled exactly, so
    // "french" gives English and "true" gives off. An empty label ends reading and leaves later
    // fields as they were. An empty export path keeps the caller's. A short or empty file still
    // reads successfully and sets only what it holds.
    const Case cases[] = {
        {"thirteen lines: verify stays on", {h, "L", "French", "C", "COM3", "P", "/p.prg", "E", "/card", "I", "FALSE", "N", "TRUE"},
         kFrench, QStringLiteral("/p.prg"), QStringLiteral("/card"), 0, 1},
        {"verify pair",
         {h, "L", "French", "C", "COM3", "P", "/p.prg", "E", "/card", "I", "TRUE", "N", "TRUE", "V", "FALSE"},
         kFrench, QStringLiteral("/p.prg"), QStringLiteral("/card"), 1, 1, 0},
        {"lower-case verify flag",
         {h, "L", "French", "C", "COM3", "P", "/p.prg", "E", "/card", "I", "TRUE", "N", "TRUE", "V", "true"},
         kFrench, QStringLiteral("/p.prg"), QStringLiteral("/card"), 1, 1, 0},
        {"empty verify label keeps it on",
         {h, "L", "French", "C", "COM3", "P", "/p.prg", "E", "/card", "I", "TRUE", "N", "TRUE", "", "FALSE"},
         kFrench, QStringLiteral("/p.prg"), QStringLiteral("/card"), 1, 1, 1},
        {"lower-case language and flag",
         {h, "L", "french", "C", "NONE", "P", "", "E", "/card", "I", "true", "N", "FALSE"},
         kEnglish, {}, QStringLiteral("/card"), 0, 0},
        {"unknown language", {h, "L", "Klingon", "C", "NONE", "P", "/p"}, kEnglish, QStringLiteral("/p"), dflt, 1, 1},
        {"seven lines", {h, "L", "Spanish", "C", "NONE", "P", "/p"}, kSpanish, QStringLiteral("/p"), dflt, 1, 1},
        {"empty label stops reading",
         {h, "L", "German", "C", "NONE", "P", "/p", "", "/card", "I", "FALSE", "N", "FALSE"},
         kGerman, QStringLiteral("/p"), dflt, 1, 1},
        {"empty I/O label stops reading", {h, "L", "German", "C", "NONE", "P", "/p", "E", "/card", "", "FALSE", "N", "FALSE"},
         kGerman, QStringLiteral("/p"), QStringLiteral("/card"), 1, 1},
        {"empty export path keeps the default", {h, "L", "German", "C", "NONE", "P", "/p", "E", "", "I", "FALSE"},
         kGerman, QStringLiteral("/p"), dflt, 0, 1},
        {"three lines", {h, "L", "German"}, kGerman, {}, dflt, 1, 1},
        {"empty file", {}, kEnglish, {}, dflt, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case goes through the device overload, as CRLF bytes in a read-only QBuffer.
        QByteArray bytes = crlf(c.lines);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        Settings s = defaults();
        // Stale project and port values show that the reader overwrites them. The port comes out
        // "NONE" in every case, even when the file names COM3, and the project is empty when the
        // file holds none.
        s.ProjectFileName = QStringLiteral("stale");
        s.ComPortName = QStringLiteral("COM9");
        ASSERT_TRUE(ReadSettings(buffer, s).ok);
        EXPECT_EQ(s.language, c.language);
        EXPECT_EQ(s.ComPortName, QStringLiteral("NONE"));
        EXPECT_EQ(s.ProjectFileName, c.project);
        EXPECT_EQ(s.ExportPath, c.exportPath);
        EXPECT_EQ(s.IOOption, c.io);
        EXPECT_EQ(s.EthernetOption, c.ethernet);
        EXPECT_EQ(s.VerifyAfterTransmit, c.verify);
    }
}

TEST(SettingsFile, WritesThirteenLinesAndTheVerifyPairWhateverItRead)
{
    Settings s;
    s.language = 9; // not a language: written as English
    s.ComPortName = QStringLiteral("NONE");
    s.ProjectFileName = QStringLiteral("/tmp/a\nb.prg"); // cannot be one line
    s.ExportPath = QStringLiteral("/card");
    s.EthernetOption = 0;
    s.VerifyAfterTransmit = 7; // anything but 1 is off
    // Writing gives all fifteen lines whatever the fields hold. An unknown language is written as
    // English, a project name with a line break as an empty line, and a verify value other than 1
    // as FALSE.
    EXPECT_EQ(SettingsBytes(s), crlf({kSettingsFileHeader, "Language :", "English", "Com Port selected :", "NONE",
                                      "Last projet used", "", "Last export path", "/card", "I/O Option", "TRUE",
                                      "Ethernet Option", "FALSE", "Verify after Transmit", "FALSE"}));
}

TEST(SettingsFile, FailuresAreReported)
{
    QTemporaryDir dir;
    Settings s = defaults();
    // The folder does not exist, so the file can be neither read nor created. The call fails with
    // this message and leaves s as it was, still German.
    const FileResult missing = ReadSettings(dir.filePath(QStringLiteral("no/such/Prog.CFG")), s);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.message, QStringLiteral("Nom de fichier incorrect"));
    EXPECT_EQ(s.language, kGerman);

    const QString path = dir.filePath(QStringLiteral("Prog.CFG"));
    ASSERT_TRUE(test::writeAll(path, crlf({"h", "L", QByteArray(70000, 'x')})));
    const FileResult tooLong = ReadSettings(path, s);
    EXPECT_FALSE(tooLong.ok);
    EXPECT_EQ(tooLong.line, 3);
}

TEST(SettingsFile, RemembersTheNetworkPortsAfterTheVerifyPair)
{
    Settings s;
    s.NetworkPortsUsed = {QStringLiteral("rfc2217://10.0.0.7:2217"), QStringLiteral("/dev/ttyUSB0"),
                          QStringLiteral("socket://[fe80::1]:4001"), QStringLiteral("rfc2217://10.0.0.7:2217")};
    // Ports follow the verify pair as a label line and then one line of space-separated URLs.
    const QByteArray bytes = SettingsBytes(s);
    // Local ports are not network ports, and each URL is kept once.
    EXPECT_TRUE(bytes.endsWith("Verify after Transmit\r\nTRUE\r\nNetwork ports used\r\n"
                               "rfc2217://10.0.0.7:2217 socket://[fe80::1]:4001\r\n"))
        << bytes.toStdString();

    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    Settings back;
    ASSERT_TRUE(ReadSettings(buffer, back).ok);
    EXPECT_EQ(back.NetworkPortsUsed,
              QStringList({QStringLiteral("rfc2217://10.0.0.7:2217"), QStringLiteral("socket://[fe80::1]:4001")}));
    EXPECT_EQ(back.ComPortName, QStringLiteral("NONE"));

    // Only the latest are kept.
    Settings many;
    // Three more ports than kNetworkPortsRemembered go in. After the round trip exactly that many
    // remain, and the last is the highest-numbered, so the earliest ones are dropped.
    for (int i = 1; i <= kNetworkPortsRemembered + 3; ++i)
        many.NetworkPortsUsed << QStringLiteral("socket://host:%1").arg(i);
    QByteArray manyBytes = SettingsBytes(many);
    QBuffer manyBuffer(&manyBytes);
    manyBuffer.open(QIODevice::ReadOnly);
    Settings manyBack;
    ASSERT_TRUE(ReadSettings(manyBuffer, manyBack).ok);
    ASSERT_EQ(manyBack.NetworkPortsUsed.size(), kNetworkPortsRemembered);
    EXPECT_EQ(manyBack.NetworkPortsUsed.last(), QStringLiteral("socket://host:%1").arg(kNetworkPortsRemembered + 3));
}
