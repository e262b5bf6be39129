#include "storage/ProgramTable.h"

#include "model/DateTime.h"
#include "model/Palette.h"
#include "storage/CsvFile.h"
#include "storage/CsvTexts.h"
#include "text/Cp1252.h"
#include "text/ProgramText.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace horalis {
namespace {

QString latin(const char *text) { return QString::fromLatin1(text); }

// --- The words of the table -------------------------------------------------

constexpr const char *kModeNames[] = {"once", "daily", "weekly", "hourly"};
constexpr const char *kDayNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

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
constexpr TransportWord kTransportWords[] = {
    {"play", 1},         {"pause", 2},          {"stop", 3},       {"forward", 4},     {"rewind", 5},
    {"directory up", 6}, {"directory down", 7}, {"volume up", 8},  {"volume down", 9}, {"usb", 10},
    {"reset", 12},
};

struct ParsedAction {
    quint8 code;
    quint8 param;
};

std::optional<ParsedAction> parseActionWords(const QString &cell)
{
    const QString words = cell.simplified().toLower();
    if (words == QLatin1String("sleep"))
        return ParsedAction{2, 0};
    for (const TransportWord &t : kTransportWords)
        if (words == QLatin1String(t.words))
            return ParsedAction{3, t.param};
    for (const Keyword &k : kKeywords) {
        const QString prefix = latin(k.words) + QLatin1Char(' ');
        if (!words.startsWith(prefix))
            continue;
        bool ok = false;
        const uint param = words.mid(prefix.size()).toUInt(&ok);
        if (!ok || param > 255)
            return std::nullopt;
        return ParsedAction{k.code, quint8(param)};
    }
    return std::nullopt;
}

QString yesNo(quint8 flag) { return flag == 1 ? latin("yes") : flag == 0 ? latin("no") : QString::number(flag); }

std::optional<quint8> parseFlag(const QString &cell)
{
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
    const QStringList parts = cell.trimmed().split(QLatin1Char('-'));
    if (parts.size() != 3 || parts[0].size() != 4)
        return std::nullopt;
    bool y = false, m = false, d = false;
    const int year = parts[0].toInt(&y), month = parts[1].toInt(&m), day = parts[2].toInt(&d);
    if (!y || !m || !d || !IsValidDate(year, month, day))
        return std::nullopt;
    return EncodeDate(year, month, day);
}

struct ClockTime {
    int hour;
    int minute;
};

std::optional<ClockTime> parseClock(const QString &cell)
{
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
    const QString hex = v.mid(1);
    if (hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    const quint32 value = hex.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    const quint32 rgb = value & 0xFFFFFF;
    const quint32 stored = ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
    return stored | (value & 0xFF000000u);
}

std::optional<Text> cp1252Text(const QString &text)
{
    bool ok = true;
    const Text bytes = cp1252::fromUnicode(text, &ok);
    if (!ok)
        return std::nullopt;
    return bytes;
}

QString joinLines(const TextLines &lines)
{
    QStringList out;
    for (const Text &l : lines)
        out << cp1252::toUnicode(l);
    return out.join(QLatin1Char('\n'));
}

// --- Columns ----------------------------------------------------------------

enum Column : int {
    ColNumber, ColTitle, ColColour, ColActive, ColPriority, ColOn, ColMode, ColDate, ColWeekday, ColTime,
    ColActionCount, ColAction1, ColCode1 = ColAction1 + kActionSlots, ColCommentary = ColCode1 + kActionSlots,
    ColumnCount
};

QStringList columnNames()
{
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

class RowReader {
public:
    RowReader(TableRow &row, const QStringList &cells, const QStringList &names, bool json)
        : m_row(row), m_cells(cells), m_names(names), m_json(json)
    {
    }

    QString cell(int column) const { return column < m_cells.size() ? m_cells[column] : QString(); }
    void problem(int column, const OwnText &what, const QString &detail = {})
    {
        m_row.problems.append({m_row.row, m_names[column], &what, detail, m_json});
    }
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

void readActions(RowReader &in, TimerProgram &p)
{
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
                in.problem(ColAction1 + k, csv_text::kCsvBadWord);
                continue;
            }
        }
        counting = counting && !words.isEmpty();
        leading += counting ? 1 : 0;
        if (!codes.isEmpty()) {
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
            p.ActionCode[i] = quint8(v[0]);
            p.ActionParam[i] = quint8(v[1]);
            p.ActionValue[i] = quint8(v[2]);
        } else if (fromWords) {
            p.ActionCode[i] = fromWords->code;
            p.ActionParam[i] = fromWords->param;
            p.ActionValue[i] = 255;
        } else {
            p.ActionCode[i] = 1;
            p.ActionParam[i] = 0;
            p.ActionValue[i] = 255;
        }
    }
    if (in.cell(ColActionCount).trimmed().isEmpty())
        p.ActionCount = quint8(std::max(leading, 1));
    else if (const auto n = in.number(ColActionCount, 0, 255))
        p.ActionCount = quint8(*n);
}

void readRow(TableRow &row, const QStringList &cells, const QStringList &names)
{
    RowReader in(row, cells, names, false);
    TimerProgram &p = row.program;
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
        p.SetDate(DatePart(p.Date));
    }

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

    if (const auto t = parseClock(in.cell(ColTime)))
        p.Time = EncodeTime(t->hour, t->minute, 0, 0);
    else
        in.problem(ColTime, csv_text::kCsvBadTime);

    readActions(in, p);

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

// Numbers held twice: the later row is wrong.
void checkNumbers(TableRead &read, bool json)
{
    QSet<int> seen;
    for (TableRow &row : read.rows) {
        if (!row.numbered)
            continue;
        if (seen.contains(row.program.Number))
            row.problems.append({row.row, latin("number"), &csv_text::kCsvDuplicate, {}, json});
        seen.insert(row.program.Number);
    }
    if (read.rows.size() > kMaxPrograms)
        read.fileProblems.append({int(read.rows.last().row), {}, &csv_text::kCsvTooMany, {}, json});
}

// --- JSON -------------------------------------------------------------------

QJsonArray jsonLines(const TextLines &lines)
{
    QJsonArray a;
    for (const Text &l : lines)
        a.append(cp1252::toUnicode(l));
    return a;
}

int usedActions(const TimerProgram &p) { return std::min<int>(p.ActionCount, kActionSlots); }

QString modeName(quint8 mode) { return mode < 4 ? latin(kModeNames[mode]) : QString::number(mode); }

class JsonReader {
public:
    JsonReader(TableRow &row, const QJsonObject &object) : m_row(row), m_object(object) {}

    void problem(const QString &field, const OwnText &what)
    {
        m_row.problems.append({m_row.row, field, &what, {}, true});
    }
    std::optional<QJsonValue> value(const QString &field)
    {
        const auto it = m_object.constFind(field);
        if (it == m_object.constEnd()) {
            problem(field, csv_text::kCsvMissingColumn);
            return std::nullopt;
        }
        return *it;
    }
    std::optional<qint64> integer(const QString &field, qint64 low, qint64 high)
    {
        const auto v = value(field);
        if (!v)
            return std::nullopt;
        const double d = v->toDouble(-1.0);
        if (!v->isDouble() || d != double(qint64(d)) || qint64(d) < low || qint64(d) > high) {
            problem(field, csv_text::kCsvBadNumber);
            return std::nullopt;
        }
        return qint64(d);
    }
    void byte(const QString &field, quint8 &out, int low = 0)
    {
        if (const auto n = integer(field, low, 255))
            out = quint8(*n);
    }
    void flag(const QString &field, quint8 &out)
    {
        const auto v = value(field);
        if (!v)
            return;
        if (!v->isBool())
            problem(field, csv_text::kCsvBadWord);
        else
            out = v->toBool() ? 1 : 0;
    }
    void text(const QString &field, Text &out)
    {
        const auto v = value(field);
        if (!v)
            return;
        const auto bytes = v->isString() ? cp1252Text(v->toString()) : std::nullopt;
        if (!bytes)
            problem(field, csv_text::kCsvNotCp1252);
        else
            out = *bytes;
    }
    void lines(const QString &field, TextLines &out)
    {
        const auto v = value(field);
        if (!v)
            return;
        if (!v->isArray()) {
            problem(field, csv_text::kCsvBadWord);
            return;
        }
        TextLines read;
        for (const QJsonValue &line : v->toArray()) {
            const auto bytes = line.isString() ? cp1252Text(line.toString()) : std::nullopt;
            if (!bytes) {
                problem(field, csv_text::kCsvNotCp1252);
                return;
            }
            read.append(*bytes);
        }
        out = read;
    }

private:
    TableRow &m_row;
    const QJsonObject &m_object;
};

void readJsonProgram(TableRow &row, const QJsonObject &o)
{
    JsonReader in(row, o);
    TimerProgram &p = row.program;
    in.byte(latin("number"), p.Number, 1);
    in.flag(latin("active"), p.Active);
    in.flag(latin("priority"), p.Priority);
    in.flag(latin("onOff"), p.OnOff);
    in.byte(latin("timerMode"), p.TimerMode);
    if (const auto v = in.value(latin("date"))) {
        if (const auto d = parseIsoDate(v->toString()))
            p.SetDate(*d);
        else
            in.problem(latin("date"), csv_text::kCsvBadDate);
    }
    if (const auto v = in.value(latin("time"))) {
        if (const auto t = parseClock(v->toString()))
            p.Time = EncodeTime(t->hour, t->minute, 0, 0);
        else
            in.problem(latin("time"), csv_text::kCsvBadTime);
    }
    in.byte(latin("weekDay"), p.WeekDay);
    in.byte(latin("actionCount"), p.ActionCount);
    if (const auto v = in.value(latin("actions"))) {
        const QJsonArray actions = v->toArray();
        if (!v->isArray() || actions.size() != kActionSlots) {
            in.problem(latin("actions"), csv_text::kCsvBadNumber);
        } else {
            for (int k = 0; k < kActionSlots; ++k) {
                TableRow slot{row.row, {}, true, {}};
                JsonReader action(slot, actions[k].toObject());
                const auto i = std::size_t(k);
                action.byte(latin("code"), p.ActionCode[i]);
                action.byte(latin("param"), p.ActionParam[i]);
                action.byte(latin("value"), p.ActionValue[i]);
                for (TableProblem problem : slot.problems) {
                    problem.column = QStringLiteral("actions[%1].%2").arg(k).arg(problem.column);
                    row.problems.append(problem);
                }
            }
        }
    }
    in.text(latin("title"), p.Title);
    if (const auto c = in.integer(latin("color"), 0, 0xFFFFFFFFll))
        p.Color = quint32(*c);
    in.lines(latin("commentary"), p.Commentary);
}

} // namespace

// --- Public -----------------------------------------------------------------

QString TableProblem::describe(Language language) const
{
    QString message = Tr(*what, language);
    if (message.contains(QLatin1String("%1")))
        message = message.arg(column);
    if (!detail.isEmpty())
        message += QStringLiteral(" (%1)").arg(detail);
    if (row <= 0)
        return message;
    return Tr(json ? csv_text::kJsonAt : csv_text::kCsvAt, language).arg(QString::number(row), message);
}

bool TableRead::ok() const
{
    return fileProblems.isEmpty()
        && std::none_of(rows.cbegin(), rows.cend(), [](const TableRow &r) { return !r.problems.isEmpty(); });
}

QList<TableProblem> TableRead::problems() const
{
    QList<TableProblem> all = fileProblems;
    for (const TableRow &r : rows)
        all.append(r.problems);
    return all;
}

ProgramList TableRead::programs(const ProgramList &taken) const
{
    ProgramList numbers = taken;
    for (const TableRow &r : rows)
        if (r.numbered)
            numbers.append(r.program);
    ProgramList out;
    out.reserve(rows.size());
    for (const TableRow &r : rows) {
        TimerProgram p = r.program;
        if (!r.numbered) {
            p.Number = LowestFreeNumber(numbers);
            numbers.append(p);
        }
        out.append(p);
    }
    return out;
}

char CsvSeparator(const QLocale &locale) { return locale.decimalPoint() == QLatin1String(",") ? ';' : ','; }

QList<QByteArray> CsvColumns()
{
    QList<QByteArray> out;
    for (const QString &n : columnNames())
        out << n.toUtf8();
    return out;
}

QString ActionWords(quint8 code, quint8 param)
{
    if (code == 2)
        return latin("sleep");
    if (code == 3)
        for (const TransportWord &t : kTransportWords)
            if (t.param == param)
                return latin(t.words);
    for (const Keyword &k : kKeywords)
        if (k.code == code)
            return QStringLiteral("%1 %2").arg(latin(k.words)).arg(param);
    return {};
}

QByteArray ProgramsToCsv(const ProgramList &programs, char separator)
{
    QByteArray out("\xEF\xBB\xBF");
    out += csv::FormatRow(CsvColumns(), separator);
    for (const TimerProgram &p : programs) {
        QStringList cells{QString::number(p.Number), cp1252::toUnicode(p.Title), colourText(p.Color),
                          yesNo(p.Active), yesNo(p.Priority), yesNo(p.OnOff), modeName(p.TimerMode), isoDate(p),
                          p.WeekDay >= 1 && p.WeekDay <= 7 ? latin(kDayNames[p.WeekDay - 1]) : QString::number(p.WeekDay),
                          clockTime(p), QString::number(p.ActionCount)};
        for (int k = 0; k < kActionSlots; ++k)
            cells << (k < usedActions(p) ? ActionWords(p.ActionCode[std::size_t(k)], p.ActionParam[std::size_t(k)])
                                         : QString());
        for (int k = 0; k < kActionSlots; ++k) {
            const auto i = std::size_t(k);
            cells << QStringLiteral("%1 %2 %3").arg(p.ActionCode[i]).arg(p.ActionParam[i]).arg(p.ActionValue[i]);
        }
        cells << joinLines(p.Commentary);
        csv::Row row;
        for (const QString &c : cells)
            row << c.toUtf8();
        out += csv::FormatRow(row, separator);
    }
    return out;
}

TableRead ProgramsFromCsv(const QByteArray &input, char separator)
{
    TableRead read;
    QByteArray bytes = input;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError()) {
        read.fileProblems.append({0, {}, &csv_text::kCsvNotUtf8, {}, false});
        return read;
    }
    const QStringList names = columnNames();
    // Where each column is in the file's header; -1 for those it lacks.
    const auto columnsOf = [&names](const csv::Row &header) {
        QList<int> where(names.size(), -1);
        for (qsizetype c = 0; c < header.size(); ++c) {
            const qsizetype at = names.indexOf(QString::fromUtf8(header[c]).simplified().toLower());
            if (at >= 0 && where[at] < 0)
                where[at] = int(c);
        }
        return where;
    };
    QList<csv::Row> records;
    const csv::ParseOutcome parsed = csv::Parse(bytes, separator, records);
    const QList<int> where = parsed.ok && !records.isEmpty() ? columnsOf(records[0]) : QList<int>{};
    const bool complete = !where.isEmpty() && !where.contains(-1);
    if (!complete) {
        // A file written with another separator (another locale's habit)
        // reads as one odd column or as broken quoting: say so rather than
        // list every column as missing.
        for (const char other : {',', ';', '\t'}) {
            QList<csv::Row> trial;
            if (other == separator || !csv::Parse(bytes, other, trial).ok || trial.isEmpty())
                continue;
            if (!columnsOf(trial[0]).contains(-1)) {
                read.fileProblems.append({1, QString(QLatin1Char(separator)), &csv_text::kCsvWrongSeparator, {}, false});
                return read;
            }
        }
    }
    if (!parsed.ok) {
        read.fileProblems.append({parsed.failedRow, {}, &csv_text::kCsvBroken, {}, false});
        return read;
    }
    if (records.isEmpty()) {
        read.fileProblems.append({0, {}, &csv_text::kCsvEmpty, {}, false});
        return read;
    }
    if (!complete) {
        for (qsizetype c = 0; c < names.size(); ++c)
            if (where[c] < 0)
                read.fileProblems.append({1, names[c], &csv_text::kCsvMissingColumn, {}, false});
        return read;
    }

    for (qsizetype r = 1; r < records.size(); ++r) {
        QStringList cells;
        for (int column : std::as_const(where))
            cells << (column < records[r].size() ? QString::fromUtf8(records[r][column]) : QString());
        TableRow row;
        row.row = int(r) + 1;
        readRow(row, cells, names);
        read.rows.append(row);
    }
    checkNumbers(read, false);
    return read;
}

QJsonObject ProgramToJson(const TimerProgram &p)
{
    QJsonArray actions;
    for (int k = 0; k < kActionSlots; ++k) {
        const auto i = std::size_t(k);
        actions.append(QJsonObject{{latin("code"), p.ActionCode[i]},
                                   {latin("param"), p.ActionParam[i]},
                                   {latin("value"), p.ActionValue[i]},
                                   {latin("used"), k < usedActions(p)},
                                   {latin("text"),
                                    ActionDescription(p.ActionCode[i], p.ActionParam[i], kEnglish).simplified()}});
    }
    return QJsonObject{
        {latin("number"), p.Number},
        {latin("active"), p.Active == 1},
        {latin("priority"), p.Priority == 1},
        {latin("onOff"), p.OnOff == 1},
        {latin("timerMode"), p.TimerMode},
        {latin("mode"), modeName(p.TimerMode)},
        {latin("date"), isoDate(p)},
        {latin("time"), clockTime(p)},
        {latin("weekDay"), p.WeekDay},
        {latin("schedule"), ScheduleText(p, kEnglish).simplified()},
        {latin("actionCount"), p.ActionCount},
        {latin("actions"), actions},
        {latin("title"), cp1252::toUnicode(p.Title)},
        {latin("color"), qint64(p.Color)},
        {latin("commentary"), jsonLines(p.Commentary)},
    };
}

QJsonObject PropertiesToJson(const ProjectProperties &g)
{
    return QJsonObject{
        {latin("name"), cp1252::toUnicode(g.ProjectName)},
        {latin("subject"), cp1252::toUnicode(g.Subject)},
        {latin("author"), cp1252::toUnicode(g.Author)},
        {latin("copyright"), cp1252::toUnicode(g.Copyright)},
        {latin("customer"), cp1252::toUnicode(g.Customer)},
        {latin("creationDate"), cp1252::toUnicode(g.CreationDate)},
        {latin("diffusionDate"), cp1252::toUnicode(g.DiffusionDate)},
        {latin("comments"), jsonLines(g.Comments)},
    };
}

QByteArray ProjectToJson(const ProjectData &data, bool schedule)
{
    QJsonArray programs;
    for (const TimerProgram &p : data.Programs)
        programs.append(ProgramToJson(p));
    QJsonObject root{{latin("kind"), schedule ? latin("schedule") : latin("project")}, {latin("programs"), programs}};
    if (!schedule)
        root.insert(latin("project"), PropertiesToJson(data.Project));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

TableRead ProjectFromJson(const QByteArray &bytes)
{
    TableRead read;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        const QString detail = error.error != QJsonParseError::NoError
                                   ? QStringLiteral("%1, at character %2").arg(error.errorString()).arg(error.offset)
                                   : QString();
        read.fileProblems.append({0, {}, &csv_text::kJsonBroken, detail, true});
        return read;
    }
    const QJsonObject root = doc.object();
    if (root.contains(latin("project"))) {
        TableRow properties{0, {}, true, {}};
        JsonReader in(properties, root.value(latin("project")).toObject());
        ProjectProperties &g = read.project;
        in.text(latin("name"), g.ProjectName);
        in.text(latin("subject"), g.Subject);
        in.text(latin("author"), g.Author);
        in.text(latin("copyright"), g.Copyright);
        in.text(latin("customer"), g.Customer);
        in.text(latin("creationDate"), g.CreationDate);
        in.text(latin("diffusionDate"), g.DiffusionDate);
        in.lines(latin("comments"), g.Comments);
        for (TableProblem problem : properties.problems) {
            problem.column = latin("project.") + problem.column;
            read.fileProblems.append(problem);
        }
        read.hasProject = true;
    }
    const QJsonValue programs = root.value(latin("programs"));
    if (!programs.isArray()) {
        read.fileProblems.append({0, latin("programs"), &csv_text::kCsvMissingColumn, {}, true});
        return read;
    }
    int index = 0;
    for (const QJsonValue &v : programs.toArray()) {
        TableRow row;
        row.row = ++index;
        if (!v.isObject())
            row.problems.append({row.row, {}, &csv_text::kJsonNotProgram, {}, true});
        else
            readJsonProgram(row, v.toObject());
        read.rows.append(row);
    }
    checkNumbers(read, true);
    return read;
}

} // namespace horalis
