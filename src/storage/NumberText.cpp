/*
 * Parses integers the way the original runtime read them from text files, and builds the runtime's
 * two French messages for a bad integer line and a bad date line.
 */
#include "storage/NumberText.h"

namespace horalis {

bool StrToInt(const QByteArray &text, qint32 &value)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const bool hex = i < text.size() && text[i] == '$';
    if (hex)
        ++i;
    if (i == text.size())
        return false;
    // A hexadecimal value may go up to 0xFFFFFFFF, a negative decimal up to 2147483648 and a
    // positive one up to 2147483647. Testing after each digit keeps v far from quint64 overflow.
    const quint64 limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    quint64 v = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        v = v * (hex ? 16 : 10) + quint64(digit);
        if (v > limit)
            return false;
    }
    const quint32 bits = quint32(v);
    // The negation is done on the unsigned pattern: "-2147483648" gives 0x80000000 and so the
    // lowest qint32, and "$FFFFFFFF" gives -1.
    value = qint32(negative ? 0u - bits : bits);
    return true;
}

QString NotAnIntegerText(const QString &line)
{
    return QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(line);
}

QString NotADateText(const QString &line)
{
    return QStringLiteral("'%1' n'est pas une date et heure correcte").arg(line);
}

} // namespace horalis
