#pragma once
// Windows-1252, the code page of every file the program and the player share.
// The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) decode to the C1 control of the same value, as Windows does, so that
// any byte read from a file converts to text and back unchanged.

#include <QByteArray>
#include <QString>

namespace horalis::cp1252 {

QString toUnicode(const QByteArray &bytes);
// Characters that Windows-1252 cannot hold become '?' and set *ok to false.
QByteArray fromUnicode(const QString &text, bool *ok = nullptr);
bool canEncode(const QString &text);
bool canEncode(QChar c);

} // namespace horalis::cp1252
