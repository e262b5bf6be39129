#include "storage/LineReader.h"

#include <QIODevice>

namespace horalis {

LineReader::LineReader(QIODevice &device)
    : m_device(device)
{
}

LineReader::Status LineReader::next(QByteArray &line)
{
    ++m_line;
    line.clear();
    if (m_end)
        return Status::End;
    // Read in small pieces so that memory follows the line actually read.
    char chunk[4096];
    bool any = false;
    bool ended = false;
    while (!ended) {
        const qint64 n = m_device.readLine(chunk, qint64(sizeof chunk));
        if (n <= 0)
            break;
        any = true;
        ended = chunk[n - 1] == '\n';
        line.append(chunk, qsizetype(n));
        // Room for the longest line and its CR LF.
        if (line.size() > kMaxLine + 2) {
            line.clear();
            return Status::TooLong;
        }
    }
    if (!any) {
        m_end = true;
        return Status::End;
    }
    if (ended) {
        line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
    }
    if (line.size() > kMaxLine) {
        line.clear();
        return Status::TooLong;
    }
    return Status::Line;
}

} // namespace horalis
