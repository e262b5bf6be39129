/*
 * Holds the word tables and cell parsers that fix how program fields look in a table, and
 * RowReader, which reads one row's cells by Column index and records problems against that row.
 * The index of a mode or day name in its array is the stored value. The Column enum gives each
 * field's position in columnNames, so those arrays and that list must keep their order.
 */
#pragma once
// The cells of the program tables (CSV and JSON) in words, and the reading
// of one CSV row: shared by the CSV and the JSON parts of ProgramTable.cpp.
// Internal to the storage library.

#include "model/ProgramList.h"
#include "storage/CsvTexts.h"
#include "storage/ProgramTable.h"

#include <QStringList>
#include <optional>

namespace horalis::table_cells {

inline QString latin(const char *text) { return QString::fromLatin1(text); }

// A mode's index here is the TimerMode value that is stored, from once as 0 to hourly as 3.
constexpr const char *kModeNames[] = {"once", "daily", "weekly", "hourly"};
// A day's index plus one is its WeekDay value, from Monday as 1 to Sunday as 7.
constexpr const char *kDayNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// A prefix word that is read as an action code, with the number after it as the parameter. Codes 7
// and 13 to 15 have no word of their own, only their number.
struct Keyword {
    const char *words;
    quint8 code;
};
// The words that precede a parameter; the longest first, so that "deactivate"
// is never read as "activate".
constexpr Keyword kKeywords[] = {
    {"internal output", 5}, {"external output", 6}, {"deactivate", 10}, {"directory", 1}, {"transport", 3},
    {"activate", 9},        {"volume", 4},          {"timer", 0},       {"go to", 8},     {"email", 12},
    {"ftp", 11},            {"code 7", 7},          {"code 13", 13},    {"code 14", 14},  {"code 15", 15},
};

struct TransportWord {
    const char *words;
    quint8 param;
};
// Words that must fill the whole cell and all give the transport code 3; each entry supplies the
// parameter, so "stop" gives parameter 3.
constexpr TransportWord kTransportWords[] = {
    {"play", 1},         {"pause", 2},          {"stop", 3},       {"forward", 4},     {"rewind", 5},
    {"directory up", 6}, {"directory down", 7}, {"volume up", 8},  {"volume down", 9}, {"usb", 10},
    {"reset", 12},
};

// The code and parameter read from an action cell. The value byte has no form in words.
struct ParsedAction {
    quint8 code;
    quint8 param;
};

std::optional<ParsedAction> parseActionWords(const QString &cell);

QString yesNo(quint8 flag);
std::optional<quint8> parseFlag(const QString &cell);
QString isoDate(const TimerProgram &p);
QString clockTime(const TimerProgram &p);
std::optional<TDateTime> parseIsoDate(const QString &cell);

// Hour and minute as read, already checked by IsValidTime.
struct ClockTime {
    int hour;
    int minute;
};

std::optional<ClockTime> parseClock(const QString &cell);
QString colourText(quint32 color);
std::optional<quint32> parseColour(const QString &cell);
std::optional<Text> cp1252Text(const QString &text);
QString joinLines(const TextLines &lines);

// The positions of the cells in a row, in the order of columnNames. Each action block has
// kActionSlots columns, so the code columns start right after the last action column.
enum Column : int {
    ColNumber, ColTitle, ColColour, ColActive, ColPriority, ColOn, ColMode, ColDate, ColWeekday, ColTime,
    ColActionCount, ColAction1, ColCode1 = ColAction1 + kActionSlots, ColCommentary = ColCode1 + kActionSlots,
    ColumnCount
};

QStringList columnNames();

// Holds only references, so the row, cells and names must outlive the reader.
class RowReader {
public:
    RowReader(TableRow &row, const QStringList &cells, const QStringList &names, bool json)
        : m_row(row), m_cells(cells), m_names(names), m_json(json)
    {
    }

    // A short row reads as empty cells past its end instead of failing.
    QString cell(int column) const { return column < m_cells.size() ? m_cells[column] : QString(); }
    // column must be a valid index into names. The problem carries the row number and whether it
    // came from JSON.
    void problem(int column, const OwnText &what, const QString &detail = {})
    {
        m_row.problems.append({m_row.row, m_names[column], &what, detail, m_json});
    }
    // Accepts a trimmed unsigned number from low to high inclusive. Anything outside that range,
    // or anything that is not a number, records kCsvBadNumber and returns empty.
    std::optional<uint> number(int column, uint low, uint high)
    {
        bool ok = false;
        const uint n = cell(column).trimmed().toUInt(&ok);
        if (!ok || n < low || n > high) {
            problem(column, csv_text::kCsvBadNumber);
            return std::nullopt;
        }
        return n;
    }

private:
    TableRow &m_row;
    const QStringList &m_cells;
    const QStringList &m_names;
    bool m_json;
};

void readActions(RowReader &in, TimerProgram &p);
void readRow(TableRow &row, const QStringList &cells, const QStringList &names);
// Numbers held twice: the later row is wrong.
void checkNumbers(TableRead &read, bool json);

} // namespace horalis::table_cells
