// The settings reader on arbitrary bytes; what it read writes back and reads the same.

#include "storage/SettingsFile.h"

#include <QBuffer>

#include <cstdlib>

using namespace horalis;

// Only the bytes written from both reads are compared, never the Settings themselves, so a second
// write must give exactly the bytes of the first.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    Settings settings;
    // Both reads start from the same ExportPath, so a path the input does not set compares equal
    // and cannot alone make the written bytes differ.
    settings.ExportPath = QStringLiteral("/opt/horalis");
    if (!ReadSettings(buffer, settings).ok)
        return 0;

    QByteArray written = SettingsBytes(settings);
    QBuffer again(&written);
    again.open(QIODevice::ReadOnly);
    Settings back;
    back.ExportPath = QStringLiteral("/opt/horalis");
    // A failed second read aborts as well: bytes the writer produced must always read again.
    if (!ReadSettings(again, back).ok || SettingsBytes(back) != SettingsBytes(settings))
        std::abort();
    return 0;
}
