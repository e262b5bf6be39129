// The Windows serial line's refusals; its exchanges with a player are checked
// under Wine against the simulator, through a COM port (tools/windows/test).
#ifdef _WIN32

#include "link/Win32SerialLine.h"

#include <gtest/gtest.h>

namespace horalis {
namespace {

TEST(Win32SerialLine, RefusesWhatIsNoSerialPortAndKeepsNothingOpen)
{
    const struct {
        const char *name;
        LinkResult result;
        bool missing;
    } cases[] = {
        // No device of that name: a mistyped port, an adapter not plugged in.
        {"COM199", LinkResult::OpenError, true},
        // A device that opens but has no line settings.
        {"NUL", LinkResult::ParamsError, false},
        {"", LinkResult::OpenError, false},
    };
    for (const auto &c : cases) {
        Win32SerialLine line;
        EXPECT_EQ(line.open(QString::fromLatin1(c.name)), c.result) << c.name;
        EXPECT_EQ(line.portMissing(), c.missing) << c.name;
        EXPECT_FALSE(line.isOpen()) << c.name;
        EXPECT_TRUE(line.failed()) << c.name;
        EXPECT_EQ(line.waitForByte(10), SerialLine::Wait::Failed) << c.name;
        quint8 byte = 0;
        EXPECT_FALSE(line.takeByte(byte)) << c.name;
        EXPECT_FALSE(line.write("x", 1, 10)) << c.name;
        EXPECT_FALSE(line.purge()) << c.name;
    }
}

TEST(Win32SerialLine, PortsAreComNamesInNumberOrder)
{
    const QStringList names = LocalPortCandidates();
    int previous = 0;
    for (const QString &name : names) {
        ASSERT_TRUE(name.startsWith(QLatin1String("COM"))) << name.toStdString();
        const int n = name.mid(3).toInt();
        EXPECT_GT(n, previous) << name.toStdString();
        previous = n;
    }
    // Past COM9 CreateFileA needs the device path.
    EXPECT_EQ(Win32SerialLine::devicePath(QStringLiteral("COM12")), QStringLiteral("\\\\.\\COM12"));
    EXPECT_EQ(Win32SerialLine::devicePath(QStringLiteral("\\\\.\\COM3")), QStringLiteral("\\\\.\\COM3"));
}

} // namespace
} // namespace horalis

#endif
