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
        Win32SerialLine::OpenStatus status;
    } cases[] = {
        // No device of that name: a mistyped port, an adapter not plugged in.
        {"COM199", Win32SerialLine::OpenStatus::Missing},
        // A device that opens but has no line settings.
        {"NUL", Win32SerialLine::OpenStatus::NotSerial},
        {"", Win32SerialLine::OpenStatus::Failed},
    };
    for (const auto &c : cases) {
        Win32SerialLine line;
        EXPECT_EQ(line.open(QString::fromLatin1(c.name), 57600), c.status) << c.name;
        EXPECT_FALSE(line.isOpen()) << c.name;
        quint8 byte = 0;
        EXPECT_EQ(line.readByte(byte, 10), Win32SerialLine::Read::Failed) << c.name;
        EXPECT_FALSE(line.write("x", 1, 10)) << c.name;
        EXPECT_FALSE(line.purge()) << c.name;
    }
}

TEST(Win32SerialLine, PortNamesAreComNamesInNumberOrder)
{
    const QStringList names = Win32SerialLine::portNames();
    int previous = 0;
    for (const QString &name : names) {
        ASSERT_TRUE(name.startsWith(QLatin1String("COM"))) << name.toStdString();
        const int n = name.mid(3).toInt();
        EXPECT_GT(n, previous) << name.toStdString();
        previous = n;
    }
    EXPECT_EQ(Win32SerialLine::devicePath(QStringLiteral("COM12")), QStringLiteral("\\\\.\\COM12"));
    EXPECT_EQ(Win32SerialLine::devicePath(QStringLiteral("\\\\.\\COM3")), QStringLiteral("\\\\.\\COM3"));
}

} // namespace
} // namespace horalis

#endif
