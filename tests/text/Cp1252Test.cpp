/*
 * Tests the Windows-1252 converter. Each byte decodes to exactly one character and agrees with
 * Qt's decoder wherever the code page defines that byte. All 256 bytes survive a round trip, and
 * characters outside the page are reported both by fromUnicode's flag and by canEncode.
 */
#include "text/Cp1252.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

using namespace horalis;

namespace {

QByteArray allBytes()
{
    QByteArray bytes(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        bytes[i] = char(i);
    return bytes;
}

// These are the five byte values Windows-1252 leaves unassigned.
bool isUndefinedByte(int b) { return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D; }

} // namespace

TEST(Cp1252, AgreesWithQtDecoder)
{
    QStringDecoder reference("windows-1252");
    // Some Qt builds lack this codec, so the comparison is skipped rather than failed.
    if (!reference.isValid())
        GTEST_SKIP() << "this Qt build has no windows-1252 decoder";
    for (int b = 0; b < 256; ++b) {
        const QByteArray one(1, char(b));
        const QString ours = cp1252::toUnicode(one);
        ASSERT_EQ(ours.size(), 1);
        if (isUndefinedByte(b)) {
            // Kept as the C1 control of the same value; decoders differ here.
            EXPECT_EQ(ours[0].unicode(), b);
            continue;
        }
        const QString theirs = reference.decode(one);
        EXPECT_EQ(ours, theirs) << std::hex << b;
    }
}

TEST(Cp1252, EveryByteRoundTrips)
{
    const QByteArray bytes = allBytes();
    const QString text = cp1252::toUnicode(bytes);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0x9F], QChar(0x0178));
    EXPECT_EQ(text[0xA0], QChar(0x00A0));
    bool ok = false;
    // Encoding must give back the same 256 bytes and report success. This holds because unassigned
    // bytes decode to C1 controls that encode back to themselves.
    EXPECT_EQ(cp1252::fromUnicode(text, &ok), bytes);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(cp1252::canEncode(text));
}

TEST(Cp1252, RefusesCharactersOutsideTheCodePage)
{
    const QString text = QStringLiteral("a\u0416b\u20AC");
    bool ok = true;
    // Each unencodable character becomes '?' and sets ok to false, while the rest, the euro sign
    // included, are still converted.
    EXPECT_EQ(cp1252::fromUnicode(text, &ok), QByteArray("a?b\x80"));
    EXPECT_FALSE(ok);
    EXPECT_FALSE(cp1252::canEncode(text));
    EXPECT_FALSE(cp1252::canEncode(QChar(0x0416)));
    EXPECT_TRUE(cp1252::canEncode(QChar(0x20AC)));
    EXPECT_FALSE(cp1252::canEncode(QChar(0x0100)));
}
