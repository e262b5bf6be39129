#include "storage/ProjectFile.h"

#include "storage/FileIo.h"
#include "storage/LineReader.h"
#include "storage/NumberText.h"
#include "storage/StorageTexts.h"
#include "text/Cp1252.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

#include <cerrno>

namespace horalis {
namespace {

constexpr const char *kSeparator = "*****";
constexpr const char *kYes = "yes";
constexpr const char *kNo = "no";
constexpr int kMaxListLines = 255;
constexpr const char *kTooManyProgramsText = "You cannot create more than 255 programs!";

// Ends the read; caught once at the top.
struct Stop {
    FileResult result;
};

// The offending line in a message: long enough to recognise, short enough for a message box.
QString quoted(const QByteArray &line)
{
    constexpr qsizetype kShown = 200;
    QString s = cp1252::toUnicode(line.left(kShown));
    if (line.size() > kShown)
        s += QStringLiteral("...");
    return s;
}

class Reader {
public:
    // With `collect` given, every date line is taken as it is and kept there
    // instead of being read in `format`: the first step of finding the order
    // of a file from another locale.
    Reader(QIODevice &device, const DateFormat &format, QList<QByteArray> *collect = nullptr)
        : m_in(device), m_format(format), m_collect(collect)
    {
    }

    int lineNumber() const { return m_in.lineNumber(); }

    QByteArray text()
    {
        QByteArray line;
        m_status = m_in.next(line);
        if (m_status == LineReader::Status::TooLong)
            throw Stop{FileResult::failure(QString::fromUtf8(kLineTooLong), lineNumber())};
        return line;
    }

    qint32 integer() { return integerOf(text()); }

    // A count of lines or programs: below zero it announces nothing the file
    // could hold, so it is refused rather than read as none.
    qint32 count()
    {
        const QByteArray line = text();
        const qint32 value = integerOf(line);
        if (value < 0)
            throw Stop{FileResult::ownFailure(storage_text::kNegativeCount, quoted(line), lineNumber(),
                                              FileResult::Reason::NegativeCount)};
        return value;
    }

    quint8 byte() { return quint8(quint32(integer()) & 0xFF); }
    quint8 flag() { return text() == kYes ? 1 : 0; }

    TDateTime date()
    {
        const QByteArray line = text();
        if (m_collect) {
            m_collect->append(line);
            return 0;
        }
        TDateTime value = 0;
        if (!m_format.parseDate(line, value))
            throw Stop{FileResult::failure(NotADateText(quoted(line)), lineNumber(), FileResult::Reason::NotADate)};
        return value;
    }

    // The count line, then that many lines (the count taken modulo 256, as the
    // original's 8-bit counter did). A file that ends before the last of them
    // is cut short, not a list of empty lines.
    void lines(TextLines &out)
    {
        const int n = int(count() & 0xFF);
        out.clear();
        out.reserve(n);
        for (int i = 0; i < n; ++i) {
            out.append(text());
            if (m_status == LineReader::Status::End) {
                out.removeLast();
                throw Stop{FileResult::ownFailure(storage_text::kCutShort, {}, lineNumber(),
                                                  FileResult::Reason::CutShort)};
            }
        }
    }

    // A calendar routine refused a value: the error names the line just read.
    template <typename F>
    void encode(F &&setter)
    {
        try {
            setter();
        } catch (const EncodeError &e) {
            throw Stop{FileResult::failure(QString::fromUtf8(e.what()), lineNumber())};
        }
    }

private:
    qint32 integerOf(const QByteArray &line) const
    {
        qint32 value = 0;
        if (!StrToInt(line, value))
            throw Stop{FileResult::failure(NotAnIntegerText(quoted(line)), lineNumber())};
        return value;
    }

    LineReader m_in;
    const DateFormat &m_format;
    QList<QByteArray> *m_collect;
    LineReader::Status m_status = LineReader::Status::Line;
};

void readProgram(Reader &in, TimerProgram &p)
{
    p.Number = in.byte();
    p.Priority = in.flag();
    p.OnOff = in.flag();
    p.Active = in.flag();
    const qint32 hour = in.integer();
    in.encode([&] { p.SetHour(hour); });
    const qint32 minute = in.integer();
    in.encode([&] { p.SetMinute(minute); });
    const TDateTime date = in.date();
    in.encode([&] { p.SetDate(date); });
    p.WeekDay = in.byte();
    p.TimerMode = in.byte();
    p.ActionCount = in.byte();
    for (quint8 &v : p.ActionCode)
        v = in.byte();
    for (quint8 &v : p.ActionParam)
        v = in.byte();
    for (quint8 &v : p.ActionValue)
        v = in.byte();
    p.Title = in.text();
    p.Color = quint32(in.integer());
    in.lines(p.Commentary);
    in.text(); // separator
}

FileResult readAll(Reader &in, ProjectData &out, const ReadProgress &progress)
{
    in.text(); // header, never compared
    in.text(); // separator
    ProjectProperties &g = out.Project;
    for (Text *field : {&g.ProjectName, &g.Subject, &g.Author, &g.Copyright, &g.Customer, &g.CreationDate,
                        &g.DiffusionDate})
        *field = in.text();
    in.lines(g.Comments);
    in.text();
    // No memory is set aside for the announced count: a hostile count fails
    // at the 256th program or at the end of the file.
    const qint32 count = in.count();
    in.text();
    for (qint32 i = 1; i <= count; ++i) {
        if (!AppendNewProgram(out.Programs))
            return FileResult::failure(QString::fromUtf8(kTooManyProgramsText), in.lineNumber() + 1,
                                       FileResult::Reason::TooManyPrograms);
        readProgram(in, out.Programs.last());
        if (progress)
            progress(int(i), int(count));
    }
    return FileResult::success();
}

// Why the project cannot be written as a file that reads back the same.
FileResult checkWritable(const ProjectData &data)
{
    auto lineBreak = [](const QString &what) {
        return FileResult::failure(QStringLiteral("%1 holds a line break, which a project file line cannot carry")
                                       .arg(what),
                                   0, FileResult::Reason::LineBreakInText);
    };
    auto tooMany = [](const QString &what, qsizetype n) {
        return FileResult::failure(
            QStringLiteral("%1 has %2 lines; a project file holds at most %3").arg(what).arg(n).arg(kMaxListLines), 0,
            FileResult::Reason::TooManyLines);
    };
    auto hasBreak = [](const TextLines &lines) {
        for (const Text &l : lines)
            if (l.contains('\n'))
                return true;
        return false;
    };

    const ProjectProperties &g = data.Project;
    const std::pair<const Text *, const char *> fields[] = {
        {&g.ProjectName, "The project name"}, {&g.Subject, "The subject"},
        {&g.Author, "The author"},            {&g.Copyright, "The copyright"},
        {&g.Customer, "The customer"},        {&g.CreationDate, "The creation date"},
        {&g.DiffusionDate, "The diffusion date"}};
    for (const auto &[field, name] : fields)
        if (field->contains('\n'))
            return lineBreak(QString::fromUtf8(name));
    if (g.Comments.size() > kMaxListLines)
        return tooMany(QStringLiteral("The project comment"), g.Comments.size());
    if (hasBreak(g.Comments))
        return lineBreak(QStringLiteral("A project comment line"));
    if (data.Programs.size() > kMaxPrograms)
        return FileResult::failure(QString::fromUtf8(kTooManyProgramsText), 0, FileResult::Reason::TooManyPrograms);
    for (const TimerProgram &p : data.Programs) {
        const QString name = QStringLiteral("Program %1").arg(int(p.Number), 3, 10, QLatin1Char('0'));
        if (p.Title.contains('\n'))
            return lineBreak(name + QStringLiteral(": the title"));
        if (p.Commentary.size() > kMaxListLines)
            return tooMany(name + QStringLiteral(": the commentary"), p.Commentary.size());
        if (hasBreak(p.Commentary))
            return lineBreak(name + QStringLiteral(": a commentary line"));
    }
    return FileResult::success();
}

class Writer {
public:
    explicit Writer(QByteArray &out)
        : m_out(out)
    {
    }
    void text(const QByteArray &s) { m_out.append(s).append("\r\n", 2); }
    void number(qint64 v) { text(QByteArray::number(v)); }
    void flag(quint8 v) { text(QByteArray(v == 1 ? kYes : kNo)); }
    void lines(const TextLines &l)
    {
        number(l.size());
        for (const Text &s : l)
            text(s);
    }

private:
    QByteArray &m_out;
};

FileResult readWith(QIODevice &device, ProjectData &out, const DateFormat &format, const ReadProgress &progress,
                    QList<QByteArray> *collect = nullptr)
{
    Reader in(device, format, collect);
    try {
        return readAll(in, out, progress);
    } catch (const Stop &stop) {
        return stop.result;
    }
}

} // namespace

FileResult ReadProjectFile(QIODevice &device, ProjectData &out, const DateFormat &format,
                           const ReadProgress &progress, std::optional<DateFormat> *otherOrder)
{
    if (otherOrder)
        otherOrder->reset();
    const qint64 start = device.pos();
    // Kept only when a second read may need a fresh start.
    const ProjectData fresh = otherOrder ? out : ProjectData{};
    const FileResult first = readWith(device, out, format, progress);
    if (first.reason != FileResult::Reason::NotADate || !otherOrder || device.isSequential() || !device.seek(start))
        return first;

    // Every date line the file holds (up to any failure other than a date),
    // then the one order that reads all of them, if there is exactly one.
    QList<QByteArray> dates;
    ProjectData scratch = fresh;
    readWith(device, scratch, format, {}, &dates);
    const QList<DateFormat> fitting = DateOrdersReadingAll(dates, format);
    if (fitting.size() > 1) {
        FileResult ambiguous = first;
        for (const DateFormat &f : fitting)
            ambiguous.dateOrders << DateOrderText(f, kEnglish);
        return ambiguous;
    }
    const std::optional<DateFormat> other = fitting.size() == 1 ? std::optional(fitting.first()) : std::nullopt;
    if (!other || !device.seek(start))
        return first;
    ProjectData again = fresh;
    const FileResult second = readWith(device, again, *other, progress);
    out = std::move(again);
    *otherOrder = other;
    return second;
}

FileResult ReadProjectFile(const QString &path, ProjectData &out, const DateFormat &format,
                           const ReadProgress &progress, std::optional<DateFormat> *otherOrder)
{
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        const int err = LastFileError();
        return FileResult::systemFailure(FileErrorText(err, path, file.error()), err);
    }
    return ReadProjectFile(file, out, format, progress, otherOrder);
}

FileResult CheckProjectData(const ProjectData &data) { return checkWritable(data); }

QByteArray ProjectFileBytes(const ProjectData &data, const DateFormat &format)
{
    if (!checkWritable(data).ok)
        return {};
    QByteArray bytes;
    qsizetype size = 256;
    for (const TimerProgram &p : data.Programs) {
        size += 160 + p.Title.size();
        for (const Text &l : p.Commentary)
            size += l.size() + 2;
    }
    bytes.reserve(size);

    Writer out(bytes);
    const ProjectProperties &g = data.Project;
    out.text(kProjectFileHeader);
    out.text(kSeparator);
    for (const Text *field : {&g.ProjectName, &g.Subject, &g.Author, &g.Copyright, &g.Customer, &g.CreationDate,
                              &g.DiffusionDate})
        out.text(*field);
    out.lines(g.Comments);
    out.text(kSeparator);
    out.number(data.Programs.size());
    out.text(kSeparator);
    for (const TimerProgram &p : data.Programs) {
        out.number(p.Number);
        out.flag(p.Priority);
        out.flag(p.OnOff);
        out.flag(p.Active);
        out.number(p.GetHour());
        out.number(p.GetMinute());
        out.text(format.formatDateTime(p.Date));
        out.number(p.WeekDay);
        out.number(p.TimerMode);
        out.number(p.ActionCount);
        for (quint8 v : p.ActionCode)
            out.number(v);
        for (quint8 v : p.ActionParam)
            out.number(v);
        for (quint8 v : p.ActionValue)
            out.number(v);
        out.text(p.Title);
        // A colour is a signed 32-bit number to the original, so one read from
        // "-1" is written back as "-1".
        out.number(qint32(p.Color));
        out.lines(p.Commentary);
        out.text(kSeparator);
    }
    return bytes;
}

FileResult WriteProjectFile(const QString &path, const ProjectData &data, const DateFormat &format, WriteMode mode)
{
    if (FileResult check = checkWritable(data); !check.ok)
        return check;
    return WriteFileAtomically(path, ProjectFileBytes(data, format), mode);
}

} // namespace horalis
