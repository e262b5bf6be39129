/*
 * Turns each field of a timer program into the words of a table cell and back again. The writing
 * helpers (yesNo, isoDate, clockTime, colourText, joinLines) give text that the matching parsers
 * read back unchanged. Each parser returns an empty optional when it refuses a cell. readRow turns
 * that into a problem naming the column, through RowReader, and then goes on, so one row collects
 * all of its faults. checkNumbers runs after all rows are read, because duplicate numbers and the
 * row limit only show across the whole table.
 */
#include "storage/ProgramTableCells.h"

#include "model/DateTime.h"
#include "model/Palette.h"
#include "storage/CsvFile.h"
#include "storage/CsvTexts.h"
#include "text/Cp1252.h"
#include "text/ProgramText.h"

#include <QDate>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace horalis::table_cells {

// --- The words of the table -------------------------------------------------


std::optional<ParsedAction> parseActionWords(const QString &cell)
{
    // Spaces are collapsed and case is dropped before matching, so "Go  To 12" is read as "go to
    // 12". The whole cell must match: "sleep" gives code 2 with parameter 0.
    const QString words = cell.simplified().toLower();
    if (words == QLatin1String("sleep"))
        return ParsedAction{2, 0};
    // Transport words are tried before the keywords. Otherwise "volume up" or "directory up" would
    // match the volume or directory prefix and then be refused for a missing number.
    for (const TransportWord &t : kTransportWords)
        if (words == QLatin1String(t.words))
            return ParsedAction{3, t.param};
    for (const Keyword &k : kKeywords) {
        const QString prefix = latin(k.words) + QLatin1Char(' ');
        if (!words.startsWith(prefix))
            continue;
        // The first keyword whose prefix matches decides, and a bad parameter refuses the cell
        // without trying the others. For example, "go to 12" gives code 8 with parameter 12, while
        // "volume 300" is refused because 300 is above 255.
        bool ok = false;
        const uint param = words.mid(prefix.size()).toUInt(&ok);
        if (!ok || param > 255)
            return std::nullopt;
        return ParsedAction{k.code, quint8(param)};
    }
    return std::nullopt;
}

// The inverse of parseFlag: 1 and 0 become yes and no, and any other byte is written as its number
// so that it reads back unchanged.
QString yesNo(quint8 flag) { return flag == 1 ? latin("yes") : flag == 0 ? latin("no") : QString::number(flag); }

std::optional<quint8> parseFlag(const QString &cell)
{
    // Accepts yes/true or no/false in any case, or a number from 0 to 255. The cell "2" keeps the
    // value 2 as it is.
    const QString v = cell.trimmed().toLower();
    if (v == QLatin1String("yes") || v == QLatin1String("true"))
        return 1;
    if (v == QLatin1String("no") || v == QLatin1String("false"))
        return 0;
    bool ok = false;
    const uint n = v.toUInt(&ok);
    if (ok && n <= 255)
        return quint8(n);
    return std::nullopt;
}

QString isoDate(const TimerProgram &p)
{
    // The year is zero-padded to four digits because parseIsoDate insists on a four-character
    // year: year 987 is written 0987.
    return QStringLiteral("%1-%2-%3")
        .arg(p.GetYear(), 4, 10, QLatin1Char('0'))
        .arg(p.GetMonth(), 2, 10, QLatin1Char('0'))
        .arg(p.GetDay(), 2, 10, QLatin1Char('0'));
}

QString clockTime(const TimerProgram &p)
{
    return QStringLiteral("%1:%2").arg(p.GetHour(), 2, 10, QLatin1Char('0')).arg(p.GetMinute(), 2, 10,
                                                                                 QLatin1Char('0'));
}

// A date that exists, written year-month-day.
std::optional<TDateTime> parseIsoDate(const QString &cell)
{
    // Only the year's width is checked. Month and day may have one digit, so 2024-2-9 is read.
    const QStringList parts = cell.trimmed().split(QLatin1Char('-'));
    if (parts.size() != 3 || parts[0].size() != 4)
        return std::nullopt;
    bool y = false, m = false, d = false;
    const int year = parts[0].toInt(&y), month = parts[1].toInt(&m), day = parts[2].toInt(&d);
    if (!y || !m || !d || !IsValidDate(year, month, day))
        return std::nullopt;
    return EncodeDate(year, month, day);
}


std::optional<ClockTime> parseClock(const QString &cell)
{
    // Reads hour and minute; an optional third part is allowed but never read. The minute must be
    // two characters, so 7:05 is read and 7:5 is refused, while the hour may have one or two
    // digits.
    const QStringList parts = cell.trimmed().split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    bool h = false, m = false;
    const int hour = parts[0].toInt(&h), minute = parts[1].toInt(&m);
    if (!h || !m || parts[1].size() != 2 || !IsValidTime(hour, minute))
        return std::nullopt;
    return ClockTime{hour, minute};
}

QString colourText(quint32 color)
{
    // Only the low 24 bits go through ToRgb. A non-zero top byte is written in front as two more
    // hex digits, which gives the eight-digit form that parseColour also accepts.
    const quint32 rgb = ToRgb(color & 0xFFFFFF);
    if (color >> 24)
        return QStringLiteral("#%1%2").arg(color >> 24, 2, 16, QLatin1Char('0')).arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
}

std::optional<quint32> parseColour(const QString &cell)
{
    const QString v = cell.trimmed();
    bool ok = false;
    if (!v.startsWith(QLatin1Char('#'))) {
        // A colour group by its number, as the Delete Colour Group menu counts them.
        const int group = v.toInt(&ok);
        if (ok && group >= 1 && group <= kColorGroupCount)
            return PaletteColor(group);
        return std::nullopt;
    }
    // After the '#' there must be exactly six or eight hex digits; anything else is refused.
    const QString hex = v.mid(1);
    if (hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    const quint32 value = hex.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    // The first byte of the text goes to the low byte of the stored value and the last to the
    // third byte, so "#112233" is stored as 0x332211. With eight digits, the first two are kept as
    // the top byte without swapping.
    const quint32 rgb = value & 0xFFFFFF;
    const quint32 stored = ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
    return stored | (value & 0xFF000000u);
}

std::optional<Text> cp1252Text(const QString &text)
{
    bool ok = true;
    // Returns empty when any character has no CP1252 byte, and the callers report that as
    // kCsvNotCp1252.
    const Text bytes = cp1252::fromUnicode(text, &ok);
    if (!ok)
        return std::nullopt;
    return bytes;
}

QString joinLines(const TextLines &lines)
{
    // Joins the lines with \n, the form that readRow splits again when it reads the commentary
    // cell.
    QStringList out;
    for (const Text &l : lines)
        out << cp1252::toUnicode(l);
    return out.join(QLatin1Char('\n'));
}

// --- Columns ----------------------------------------------------------------


QStringList columnNames()
{
    // The order must match the Column enum, because problems name a column by indexing the names
    // list with a Column value. The list is eleven fixed columns, then the action words, then the
    // action codes, then the commentary.
    QStringList names{latin("number"), latin("title"),  latin("colour"), latin("active"),
                      latin("priority"), latin("on"),   latin("mode"),   latin("date"),
                      latin("weekday"), latin("time"),  latin("actions")};
    for (int k = 1; k <= kActionSlots; ++k)
        names << QStringLiteral("action %1").arg(k);
    for (int k = 1; k <= kActionSlots; ++k)
        names << QStringLiteral("code %1").arg(k);
    names << latin("commentary");
    return names;
}


void readActions(RowReader &in, TimerProgram &p)
{
    // leading counts the filled word cells from the first slot on, up to the first empty one. It
    // becomes the action count when that cell is empty.
    int leading = 0;
    bool counting = true;
    for (int k = 0; k < kActionSlots; ++k) {
        const auto i = std::size_t(k);
        const QString words = in.cell(ColAction1 + k).trimmed();
        const QString codes = in.cell(ColCode1 + k).simplified();
        std::optional<ParsedAction> fromWords;
        if (!words.isEmpty()) {
            fromWords = parseActionWords(words);
            if (!fromWords) {
                // A refused word skips the slot. Its fields keep what p held, and the run counted
                // in leading neither grows nor ends here.
                in.problem(ColAction1 + k, csv_text::kCsvBadWord);
                continue;
            }
        }
        counting = counting && !words.isEmpty();
        leading += counting ? 1 : 0;
        if (!codes.isEmpty()) {
            // The code cell is three numbers separated by single spaces, which simplified() above
            // guarantees. The code may be at most 15 and the parameter and value at most 255, for
            // example "8 12 255".
            const QStringList parts = codes.split(QLatin1Char(' '));
            bool ok = parts.size() == 3;
            uint v[3] = {0, 0, 0};
            for (int j = 0; ok && j < 3; ++j)
                v[j] = parts[j].toUInt(&ok);
            if (!ok || v[0] > 15 || v[1] > 255 || v[2] > 255) {
                in.problem(ColCode1 + k, csv_text::kCsvBadNumber);
                continue;
            }
            // Sleep keeps no parameter in words: only the code has to agree.
            if (fromWords && (fromWords->code != v[0] || (v[0] != 2 && fromWords->param != v[1]))) {
                in.problem(ColAction1 + k, csv_text::kCsvDisagree);
                continue;
            }
            // When both cells are filled the codes win, since only they carry the value byte.
            p.ActionCode[i] = quint8(v[0]);
            p.ActionParam[i] = quint8(v[1]);
            p.ActionValue[i] = quint8(v[2]);
        } else if (fromWords) {
            // Words alone carry no value, so 255 is stored. A slot with both cells empty becomes
            // code 1, parameter 0, value 255.
            p.ActionCode[i] = fromWords->code;
            p.ActionParam[i] = fromWords->param;
            p.ActionValue[i] = 255;
        } else {
            p.ActionCode[i] = 1;
            p.ActionParam[i] = 0;
            p.ActionValue[i] = 255;
        }
    }
    // An empty count cell takes the leading run, never below 1: words in slots 1, 2 and 4 give a
    // count of 2. A filled count cell must be from 0 to 255.
    if (in.cell(ColActionCount).trimmed().isEmpty())
        p.ActionCount = quint8(std::max(leading, 1));
    else if (const auto n = in.number(ColActionCount, 0, 255))
        p.ActionCount = quint8(*n);
}

void readRow(TableRow &row, const QStringList &cells, const QStringList &names)
{
    // Each field is read on its own. A refused cell adds a problem and leaves that field as the
    // program already held it, so a row reports all of its bad cells at once.
    RowReader in(row, cells, names, false);
    TimerProgram &p = row.program;
    // An empty number marks the row unnumbered, to be given a free number later. A filled number
    // must be from 1 to kMaxPrograms.
    if (in.cell(ColNumber).trimmed().isEmpty())
        row.numbered = false;
    else if (const auto n = in.number(ColNumber, 1, kMaxPrograms))
        p.Number = quint8(*n);

    if (const auto title = cp1252Text(in.cell(ColTitle)))
        p.Title = *title;
    else
        in.problem(ColTitle, csv_text::kCsvNotCp1252);
    if (const auto colour = parseColour(in.cell(ColColour)))
        p.Color = *colour;
    else
        in.problem(ColColour, csv_text::kCsvBadWord);
    const std::pair<int, quint8 *> flags[] = {{ColActive, &p.Active}, {ColPriority, &p.Priority}, {ColOn, &p.OnOff}};
    for (const auto &[column, field] : flags) {
        if (const auto v = parseFlag(in.cell(column)))
            *field = *v;
        else
            in.problem(column, csv_text::kCsvBadWord);
    }

    // A mode name sets its index in kModeNames, so weekly gives 2. A cell starting with a digit is
    // read as a raw number from 0 to 255. Anything else, an empty cell included, is a problem.
    const QString mode = in.cell(ColMode).trimmed().toLower();
    const auto named = std::find_if(std::begin(kModeNames), std::end(kModeNames),
                                    [&mode](const char *m) { return mode == QLatin1String(m); });
    if (named != std::end(kModeNames))
        p.TimerMode = quint8(named - std::begin(kModeNames));
    else if (!mode.isEmpty() && mode[0].isDigit()) {
        if (const auto n = in.number(ColMode, 0, 255))
            p.TimerMode = quint8(*n);
    } else
        in.problem(ColMode, csv_text::kCsvBadWord);

    const QString date = in.cell(ColDate).trimmed();
    if (!date.isEmpty()) {
        if (const auto d = parseIsoDate(date))
            p.SetDate(*d);
        else
            in.problem(ColDate, csv_text::kCsvBadDate);
    } else {
        // An empty date cell keeps the date that p already holds, passed through DatePart.
        p.SetDate(DatePart(p.Date));
    }

    // Weekday names match in any case and count from Monday as 1. An empty cell gives 1, and a
    // cell starting with a digit is read as a raw number from 0 to 255.
    const QString weekday = in.cell(ColWeekday).trimmed();
    const auto day = std::find_if(std::begin(kDayNames), std::end(kDayNames),
                                  [&weekday](const char *d) { return weekday.compare(latin(d), Qt::CaseInsensitive) == 0; });
    if (day != std::end(kDayNames))
        p.WeekDay = quint8(day - std::begin(kDayNames) + 1);
    else if (weekday.isEmpty())
        p.WeekDay = 1;
    else if (weekday[0].isDigit()) {
        if (const auto n = in.number(ColWeekday, 0, 255))
            p.WeekDay = quint8(*n);
    } else
        in.problem(ColWeekday, csv_text::kCsvBadWord);

    // The time cell is required. The last two EncodeTime arguments are passed as 0.
    if (const auto t = parseClock(in.cell(ColTime)))
        p.Time = EncodeTime(t->hour, t->minute, 0, 0);
    else
        in.problem(ColTime, csv_text::kCsvBadTime);

    readActions(in, p);

    // The commentary is cleared first, so an empty cell leaves no lines. Carriage returns are
    // removed so that a spreadsheet's CRLF breaks split on \n alone.
    p.Commentary.clear();
    QString commentary = in.cell(ColCommentary);
    commentary.remove(QLatin1Char('\r'));
    if (!commentary.isEmpty()) {
        if (const auto bytes = cp1252Text(commentary))
            p.Commentary = bytes->split('\n');
        else
            in.problem(ColCommentary, csv_text::kCsvNotCp1252);
    }
}

void checkNumbers(TableRead &read, bool json)
{
    // Rows are visited in order, so the first holder of a number stays clean and each later one
    // gets kCsvDuplicate. Unnumbered rows take no part in this check.
    QSet<int> seen;
    for (TableRow &row : read.rows) {
        if (!row.numbered)
            continue;
        if (seen.contains(row.program.Number))
            row.problems.append({row.row, latin("number"), &csv_text::kCsvDuplicate, {}, json});
        seen.insert(row.program.Number);
    }
    // More rows than kMaxPrograms counts as one file problem, placed at the last row's number.
    if (read.rows.size() > kMaxPrograms)
        read.fileProblems.append({int(read.rows.last().row), {}, &csv_text::kCsvTooMany, {}, json});
}
} // namespace horalis::table_cells
