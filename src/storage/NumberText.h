#pragma once
// Numbers in text files as the original runtime read them.

#include <QByteArray>
#include <QString>

namespace horalis {

// StrToInt: an optional sign, then decimal digits or '$' and hexadecimal
// digits; no blanks anywhere; the value must fit in 32 bits (hexadecimal up to
// $FFFFFFFF, taken as its signed 32-bit pattern). False and `value` untouched
// otherwise.
bool StrToInt(const QByteArray &text, qint32 &value);

// "'%s' n'est pas une valeur entière correcte" and "'%s' n'est pas une date et heure correcte".
QString NotAnIntegerText(const QString &line);
QString NotADateText(const QString &line);

} // namespace horalis
