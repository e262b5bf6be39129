/*
 * Converts between Windows-1252 bytes and Qt text one unit at a time, so the output is always the
 * same length as the input. Decoding looks up bytes 0x80..0x9F in kHigh and passes every other
 * byte through as the same code point. Encoding goes through encode, which reverses that lookup
 * and returns -1 for anything it cannot hold. fromUnicode and both canEncode overloads use that
 * one test.
 */
#include "text/Cp1252.h"

#include <array>

namespace horalis::cp1252 {
namespace {

// 0x80..0x9F; everything else is Latin-1. Undefined entries keep their own value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Returns the byte for `u`, or -1. Code points below 0x80 and from 0xA0 to 0xFF map to themselves.
// Anything else is searched for among the 32 entries of kHigh, and entry i gives byte 0x80 + i.
int encode(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == u)
            return int(0x80 + i);
    return -1;
}

} // namespace

QString toUnicode(const QByteArray &bytes)
{
    // Qt::Uninitialized skips filling the string, because the loop writes every one of its
    // bytes.size() slots.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // The cast to unsigned char keeps bytes from 0x80 up from turning negative, which would
        // index kHigh with a negative offset.
        d[i] = QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b));
    }
    return out;
}

QByteArray fromUnicode(const QString &text, bool *ok)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    bool all = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = encode(text[i].unicode());
        if (b < 0)
            all = false;
        // Each UTF-16 unit is encoded on its own, so a character outside the BMP is a surrogate
        // pair and becomes two '?'.
        out[i] = char(b < 0 ? '?' : b);
    }
    if (ok)
        *ok = all;
    return out;
}

bool canEncode(QChar c) { return encode(c.unicode()) >= 0; }

bool canEncode(const QString &text)
{
    for (QChar c : text)
        if (!canEncode(c))
            return false;
    return true;
}

} // namespace horalis::cp1252
