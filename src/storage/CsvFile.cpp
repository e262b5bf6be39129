/*
 * Wraps libcsv's callback parser and quoting writer. In Parse, libcsv calls onCell, which fills a
 * Collector's current row, and onRowEnd, which appends that row to the caller's list. FormatRow
 * quotes each cell through libcsv.
 */
#include "storage/CsvFile.h"

#include <csv.h>

namespace horalis::csv {
namespace {

struct Collector {
    QList<Row> *rows;
    Row current;
};

void onCell(void *data, std::size_t length, void *context)
{
    auto *c = static_cast<Collector *>(context);
    c->current.append(QByteArray(static_cast<const char *>(data), qsizetype(length)));
}

void onRowEnd(int, void *context)
{
    auto *c = static_cast<Collector *>(context);
    // The row is moved out and then cleared, so the next record starts empty.
    c->rows->append(std::move(c->current));
    c->current.clear();
}

} // namespace

ParseOutcome Parse(const QByteArray &bytes, char separator, QList<Row> &rows)
{
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0)
        return {false, 1};
    csv_set_delim(&parser, static_cast<unsigned char>(separator));
    Collector collector{&rows, {}};
    ParseOutcome outcome;
    const std::size_t length = std::size_t(bytes.size());
    // csv_parse returns how many bytes it consumed, fewer on a strict error, and csv_fini flushes
    // a last record that has no line break. Rows read before a failure stay in rows, so failedRow
    // is the next one: two good records and then an open quote give 3.
    if (csv_parse(&parser, bytes.constData(), length, onCell, onRowEnd, &collector) != length
        || csv_fini(&parser, onCell, onRowEnd, &collector) != 0)
        outcome = {false, int(rows.size()) + 1};
    csv_free(&parser);
    return outcome;
}

QByteArray FormatRow(const Row &cells, char separator)
{
    QByteArray out;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out.append(separator);
        const QByteArray &cell = cells[i];
        // At worst every byte is a doubled quote, plus the two around the cell.
        QByteArray quoted(cell.size() * 2 + 2, Qt::Uninitialized);
        const std::size_t used = csv_write2(quoted.data(), std::size_t(quoted.size()), cell.constData(),
                                            std::size_t(cell.size()), '"');
        quoted.truncate(qsizetype(used));
        out.append(quoted);
    }
    out.append("\r\n");
    return out;
}

} // namespace horalis::csv
