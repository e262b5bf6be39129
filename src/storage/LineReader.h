#pragma once
// Lines of a text file as the original runtime read them: a line ends at LF,
// one CR before it is dropped, every other byte is kept. Reading past the end
// gives empty lines. A line longer than kMaxLine bytes is refused, so a
// hostile file cannot make the reader hold one huge line.

#include <QByteArray>

class QIODevice;

namespace horalis {

class LineReader {
public:
    static constexpr qsizetype kMaxLine = 65536;
    enum class Status { Line, End, TooLong };

    explicit LineReader(QIODevice &device);

    // The next line (empty past the end, with Status::End).
    Status next(QByteArray &line);
    // 1-based number of the line last asked for, counting those past the end.
    int lineNumber() const { return m_line; }
    // True once a read has gone past the last line.
    bool atEnd() const { return m_end; }

private:
    QIODevice &m_device;
    int m_line = 0;
    bool m_end = false;
};

inline constexpr const char *kLineTooLong = "Line longer than 65536 bytes";

} // namespace horalis
