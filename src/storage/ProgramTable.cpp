/*
 * Converts timer programs to and from CSV and JSON tables. The writers turn each TimerProgram into
 * cells or JSON fields, and ProgramsToCsv and ProjectToJson build whole files. The readers fill a
 * TableRead with one TableRow per record; each row collects its own TableProblem entries, failures
 * of the whole file go to fileProblems, and checkNumbers then runs over the result.
 * TableRead::programs later gives rows without a number the lowest free ones.
 */
#include "storage/ProgramTable.h"
#include "storage/ProgramTableCells.h"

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
#include <cmath>
#include <optional>

#include <utility>

namespace horalis {

using namespace table_cells;

namespace {

// --- JSON -------------------------------------------------------------------

QJsonArray jsonLines(const TextLines &lines)
{
    QJsonArray a;
    for (const Text &l : lines)
        a.append(cp1252::toUnicode(l));
    return a;
}

// Only the first ActionCount slots count as used, capped at kActionSlots, so a larger count never
// marks more slots than exist.
int usedActions(const TimerProgram &p) { return std::min<int>(p.ActionCount, kActionSlots); }

// Modes 0 to 3 are named from kModeNames; any other value is written as its number.
QString modeName(quint8 mode) { return mode < 4 ? latin(kModeNames[mode]) : QString::number(mode); }

// Reads typed fields of one JSON object into m_row's program. Each failed read appends one problem
// marked as JSON and leaves its target untouched, so the values already in the program stay.
class JsonReader {
public:
    // The object is kept by value: callers pass the temporary of toObject().
    JsonReader(TableRow &row, QJsonObject object) : m_row(row), m_object(std::move(object)) {}

    void problem(const QString &field, const OwnText &what)
    {
        // The problem takes the row number of m_row, so problems read into a scratch row carry the
        // number given to that row.
        m_row.problems.append({m_row.row, field, &what, {}, true});
    }
    std::optional<QJsonValue> value(const QString &field)
    {
        const auto it = m_object.constFind(field);
        if (it == m_object.constEnd()) {
            // A missing field is a problem of its own, and every typed reader below then skips
            // that field.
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
        // The range first: a number beyond qint64 has no integer to compare with.
        if (!v->isDouble() || !(d >= double(low) && d <= double(high)) || d != std::floor(d)) {
            problem(field, csv_text::kCsvBadNumber);
            return std::nullopt;
        }
        return qint64(d);
    }
    void byte(const QString &field, quint8 &out, int low = 0)
    {
        // `low` is the lower bound; the program number passes 1, so number 0 is refused.
        if (const auto n = integer(field, low, 255))
            out = quint8(*n);
    }
    void flag(const QString &field, quint8 &out)
    {
        const auto v = value(field);
        if (!v)
            return;
        // Only a JSON true or false is taken; 1 or "yes" gives kCsvBadWord.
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
        // A value that is not a string gets the same problem as a string that cp1252Text refuses.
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
        // The lines are gathered apart and stored only when all of them convert, so one bad line
        // leaves the whole list as it was.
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
    const QJsonObject m_object;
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
    // Date and time are taken with toString, so a value that is not a string reaches the parser as
    // an empty QString.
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
        // Exactly kActionSlots entries are required; a value that is not an array reads as an
        // empty array and is refused the same way.
        if (!v->isArray() || actions.size() != kActionSlots) {
            in.problem(latin("actions"), csv_text::kCsvBadNumber);
        } else {
            for (int k = 0; k < kActionSlots; ++k) {
                // Each slot reads into a scratch row so that its problems can be renamed with the
                // slot index: a missing param in the third slot becomes "actions[2].param". An
                // entry that is not an object reads as an empty one, so all three of its fields
                // are reported missing.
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
    // color takes the full unsigned 32-bit range, which needs qint64 bounds.
    if (const auto c = in.integer(latin("color"), 0, 0xFFFFFFFFll))
        p.Color = quint32(*c);
    in.lines(latin("commentary"), p.Commentary);
}

} // namespace

// --- Public -----------------------------------------------------------------

QString TableProblem::describe(Language language) const
{
    // The column name goes in where the message has %1, and the detail follows in brackets. A row
    // at or below zero gets no position.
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
    // True only when there are no file problems and no row holds any.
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
    // The numbers of `taken` and of every numbered row are gathered first, so an unnumbered row
    // never takes the number of a later numbered row. Each number handed out joins the list before
    // the next row.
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

// A locale whose decimal point is a comma gets ';'; any other gets ','.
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
    // Code 2 has no parameter in its words. Code 3 uses a transport word when param matches one,
    // and otherwise falls through to the keyword table. An unknown code gives an empty string.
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
    // The output starts with the three bytes that ProgramsFromCsv strips again, then the header
    // row from CsvColumns.
    QByteArray out("\xEF\xBB\xBF");
    out += csv::FormatRow(CsvColumns(), separator);
    for (const TimerProgram &p : programs) {
        QStringList cells{QString::number(p.Number), cp1252::toUnicode(p.Title), colourText(p.Color),
                          yesNo(p.Active), yesNo(p.Priority), yesNo(p.OnOff), modeName(p.TimerMode), isoDate(p),
                          p.WeekDay >= 1 && p.WeekDay <= 7 ? latin(kDayNames[p.WeekDay - 1]) : QString::number(p.WeekDay),
                          clockTime(p), QString::number(p.ActionCount)};
        // Each program gets two groups of kActionSlots cells: words for the used slots only, blank
        // past ActionCount, then the raw "code param value" triple for every slot.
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
    // The leading mark is optional; it is removed before decoding, and the CSV parse below uses
    // the bytes without it.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    // Any invalid UTF-8 stops the read with one file problem and no rows.
    if (decoder.hasError()) {
        read.fileProblems.append({0, {}, &csv_text::kCsvNotUtf8, {}, false});
        return read;
    }
    const QStringList names = columnNames();
    // Where each column is in the file's header; -1 for those it lacks.
    const auto columnsOf = [&names](const csv::Row &header) {
        QList<int> where(names.size(), -1);
        for (qsizetype c = 0; c < header.size(); ++c) {
            // A header name matches after trimming, collapsing blanks and lowering the case; a
            // repeated column keeps its first position.
            const qsizetype at = names.indexOf(QString::fromUtf8(header[c]).simplified().toLower());
            if (at >= 0 && where[at] < 0)
                where[at] = int(c);
        }
        return where;
    };
    QList<csv::Row> records;
    const csv::ParseOutcome parsed = csv::Parse(bytes, separator, records);
    // `where` stays empty when parsing failed or there is no record, and that counts as incomplete
    // too.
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
    // Each missing column gets its own problem at row 1, and no data rows are read.
    if (!complete) {
        for (qsizetype c = 0; c < names.size(); ++c)
            if (where[c] < 0)
                read.fileProblems.append({1, names[c], &csv_text::kCsvMissingColumn, {}, false});
        return read;
    }

    // Record 0 is the header, so data records get row numbers from 2 on.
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
        // Every slot is written, unused ones too, with `used` telling which slots count. The
        // English text is only for reading, because readJsonProgram takes just code, param and
        // value.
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
    // A schedule gets no project object; ProjectFromJson reads properties only when that key is
    // present and never reads kind.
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
    // A parse error puts its message and character offset in the detail; valid JSON that is not an
    // object gives no detail.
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
        // Property problems get the "project." prefix and go to fileProblems with row 0, so
        // describe shows them without a position.
        for (TableProblem problem : properties.problems) {
            problem.column = latin("project.") + problem.column;
            read.fileProblems.append(problem);
        }
        // hasProject is set even when some properties failed; those keep their defaults.
        read.hasProject = true;
    }
    const QJsonValue programs = root.value(latin("programs"));
    // A missing programs key, or one that is not an array, is reported as a missing column and
    // ends the read; any project already read is kept.
    if (!programs.isArray()) {
        read.fileProblems.append({0, latin("programs"), &csv_text::kCsvMissingColumn, {}, true});
        return read;
    }
    int index = 0;
    for (const QJsonValue &v : programs.toArray()) {
        TableRow row;
        // JSON rows are numbered from 1 by their place in the array. An entry that is not an
        // object still adds a row, holding only its problem.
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
