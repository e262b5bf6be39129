// The project reader on arbitrary bytes: it must end with a result, never
// crash, hang or hold more than the input, and what it read must write back
// and read again to the same project.

#include "storage/ProjectFile.h"

#include <QBuffer>

#include <cstdlib>

using namespace horalis;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const DateFormat format;
    ProjectData project;
    const FileResult result = ReadProjectFile(buffer, project, format);
    if (!result.ok && result.message.isEmpty())
        std::abort();

    // Whatever was read (a whole file or part of one) writes back and reads
    // equal; from then on the bytes are stable (the first write may still carry
    // the time of day of a date that a program had before it was read).
    const QByteArray written = ProjectFileBytes(project, format);
    if (written.isEmpty())
        return 0; // a list that the file cannot carry is refused, not written
    const auto reread = [&](const QByteArray &in, ProjectData &out) {
        QByteArray copy = in;
        QBuffer device(&copy);
        device.open(QIODevice::ReadOnly);
        return ReadProjectFile(device, out, format).ok;
    };
    ProjectData back;
    if (!reread(written, back) || !(back.Project == project.Project) || !(back.Programs == project.Programs))
        std::abort();
    const QByteArray stable = ProjectFileBytes(back, format);
    ProjectData again;
    if (!reread(stable, again) || ProjectFileBytes(again, format) != stable)
        std::abort();
    return 0;
}
