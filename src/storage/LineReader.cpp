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
    // Room for the longest line, its CR LF and the terminating zero.
    const qint64 room = kMaxLine + 3;
    if (m_buffer.size() < room)
        m_buffer.resize(room);
    const qint64 n = m_device.readLine(m_buffer.data(), room);
    if (n <= 0) {
        m_end = true;
        return Status::End;
    }
    qint64 len = n;
    const bool ended = m_buffer[len - 1] == '\n';
    if (ended) {
        --len;
        if (len > 0 && m_buffer[len - 1] == '\r')
            --len;
    }
    if (len > kMaxLine || (!ended && n == room - 1 && !m_device.atEnd()))
        return Status::TooLong;
    line = QByteArray(m_buffer.constData(), len);
    return Status::Line;
}

} // namespace horalis
