#pragma once
// Reading and writing comma-separated tables. The quoting rules (embedded
// separators, quotes doubled, line breaks inside a quoted cell) are libcsv's:
// this is the one file that knows that library, so that a build without the
// system's copy only has to bring the library along.

#include <QByteArray>
#include <QList>

namespace horalis::csv {

using Row = QList<QByteArray>;

struct ParseOutcome {
    bool ok = true;
    // Where the text stopped being a table (1-based record), when !ok.
    int failedRow = 0;
};

// The records of `bytes` with `separator` between cells. A blank line is no
// record. Strict: a quote inside an unquoted cell or a quote left open fails.
ParseOutcome Parse(const QByteArray &bytes, char separator, QList<Row> &rows);

// One record, each cell quoted, ended by CR LF as spreadsheet programs write it.
QByteArray FormatRow(const Row &cells, char separator);

} // namespace horalis::csv
