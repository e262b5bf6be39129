#include "print/ScheduleDocument.h"

#include "model/Palette.h"
#include "print/PrintTexts.h"
#include "schedule/Agenda.h"
#include "schedule/AgendaTexts.h"
#include "storage/FileIo.h"
#include "text/Catalogue.h"
#include "text/Cp1252.h"
#include "text/DateText.h"
#include "text/ProgramText.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace horalis {
namespace {

using namespace print_text;

// The properties dialog's labels of the printed properties, in print order.
constexpr std::array<text::Properties, 7> kPropertyRows = {
    text::Properties::ProjectName, text::Properties::Object,       text::Properties::Author,
    text::Properties::Copyright,   text::Properties::Customer,     text::Properties::CreationDate,
    text::Properties::DiffusionDate};

constexpr double kFooterMm = 9;
constexpr double kCellPadMm = 1.2;

// Widths of the program table's columns, as shares of the page width.
constexpr std::array<double, 7> kColumnShares{0.07, 0.05, 0.18, 0.07, 0.20, 0.22, 0.21};
enum Column { kNumberColumn, kColorColumn, kTitleColumn, kActiveColumn, kScheduleColumn, kActionsColumn, kCommentColumn };

const QColor kRule(150, 150, 150);
const QColor kHeaderFill(228, 228, 228);
const QColor kGrey(90, 90, 90);

QFont makeFont(double points, bool bold = false, bool italic = false)
{
    // DejaVu Sans carries every character of Windows-1252 and prints as vectors.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    // Any letter spacing turns ligatures off, so "ff" stays two letters that
    // a search in the PDF finds.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
    return font;
}

QColor storedColor(quint32 color) { return QColor::fromRgb(QRgb(0xFF000000u | ToRgb(color))); }

QColor markTextColor(const QColor &fill)
{
    return (fill.red() * 299 + fill.green() * 587 + fill.blue() * 114) / 1000 > 140 ? Qt::black : Qt::white;
}

QString unicode(const QByteArray &bytes) { return cp1252::toUnicode(bytes); }

class Renderer {
public:
    Renderer(QPagedPaintDevice &device, QPainter *painter, const ProjectData &data, const PrintOptions &options,
             int pageCount)
        : m_device(device)
        , m_painter(painter)
        , m_data(data)
        , m_options(options)
        , m_language(options.language)
        , m_pageCount(pageCount)
    {
        m_width = device.width();
        m_bottom = device.height() - mm(kFooterMm);
        fitColumns();
    }

    // Lays out (and, with a painter, draws) every page; returns the page count.
    int run()
    {
        firstPage();
        newPage();
        programTable();
        newPage();
        weekGrid();
        footer();
        return m_page;
    }

private:
    // The locale's order and separators, the names of the interface language.
    QString shortDate(QDate date) const { return ShortDateText(date, m_options.locale, m_language); }

    double mm(double millimetres) const { return millimetres * m_device.logicalDpiY() / 25.4; }

    void newPage()
    {
        footer();
        if (m_painter)
            m_device.newPage();
        ++m_page;
        m_y = 0;
    }

    void footer()
    {
        if (!m_painter)
            return;
        const QFont font = makeFont(8);
        const double top = m_device.height() - mm(kFooterMm) + mm(3);
        m_painter->setPen(QPen(kRule, mm(0.2)));
        m_painter->drawLine(QPointF(0, top), QPointF(m_width, top));
        const QRectF line(0, top + mm(1), m_width, m_device.height() - top - mm(1));
        // A long name is cut short with an ellipsis before it reaches the page number.
        const QString page = Tr(kPageOf, m_language).arg(m_page).arg(m_pageCount);
        const QFontMetricsF metrics(font, &m_device);
        const double room = m_width - metrics.horizontalAdvance(page) - mm(5);
        drawText(line, font, metrics.elidedText(unicode(m_data.Project.ProjectName), Qt::ElideRight, std::max(0.0, room)),
                 Qt::AlignLeft | Qt::AlignTop, kGrey);
        drawText(line, font, page, Qt::AlignRight | Qt::AlignTop, kGrey);
    }

    double textHeight(const QFont &font, double width, const QString &s, int flags = Qt::TextWordWrap) const
    {
        const QFontMetricsF metrics(font, &m_device);
        if (s.isEmpty())
            return metrics.height();
        return metrics.boundingRect(QRectF(0, 0, width, 1e9), flags, s).height();
    }

    void drawText(const QRectF &rect, const QFont &font, const QString &s, int flags, const QColor &color = Qt::black)
    {
        if (!m_painter)
            return;
        m_painter->setFont(font);
        m_painter->setPen(color);
        m_painter->drawText(rect, flags, s);
    }

    // A block of wrapped text at the current position, on a new page when it does not fit.
    void paragraph(const QFont &font, const QString &s, double indent = 0, const QColor &color = Qt::black)
    {
        const double width = m_width - indent;
        const double height = std::min(textHeight(font, width, s), m_bottom);
        if (m_y > 0 && m_y + height > m_bottom)
            newPage();
        drawText(QRectF(indent, m_y, width, height), font, s, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, color);
        m_y += height;
    }

    void firstPage()
    {
        const ProjectProperties &project = m_data.Project;
        paragraph(makeFont(20, true), unicode(project.ProjectName));
        paragraph(makeFont(12), Tr(kScheduleHeading, m_language), 0, kGrey);
        if (m_options.printedAt.isValid())
            paragraph(makeFont(9), Tr(kPrintedOn, m_language)
                                       .arg(shortDate(m_options.printedAt.date()) + QLatin1Char(' ')
                                            + m_options.printedAt.time().toString(QStringLiteral("HH:mm"))),
                      0, kGrey);
        m_y += mm(8);
        paragraph(makeFont(13, true), T(text::Properties::Title, m_language));
        m_y += mm(2);

        const std::array<const Text *, 7> values{&project.ProjectName, &project.Subject,      &project.Author,
                                                 &project.Copyright,   &project.Customer,     &project.CreationDate,
                                                 &project.DiffusionDate};
        const QFont label = makeFont(10, true);
        const QFont body = makeFont(10);
        const double labelWidth = m_width * 0.3;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const QString name = T(kPropertyRows[i], m_language).trimmed();
            const QString value = unicode(*values[i]);
            const double height = std::max(textHeight(label, labelWidth, name),
                                           textHeight(body, m_width - labelWidth, value)) + mm(1.5);
            if (m_y + height > m_bottom)
                newPage();
            drawText(QRectF(0, m_y, labelWidth, height), label, name, Qt::TextWordWrap | Qt::AlignTop);
            drawText(QRectF(labelWidth, m_y, m_width - labelWidth, height), body, value, Qt::TextWordWrap | Qt::AlignTop);
            m_y += height;
        }
        m_y += mm(4);
        paragraph(label, T(text::Properties::Comments, m_language).trimmed());
        m_y += mm(1);
        for (const Text &line : project.Comments)
            paragraph(body, unicode(line), mm(4));
    }

    std::array<QString, 7> headerNames() const
    {
        return {Tr(kColumnNumber, m_language),   Tr(kColumnColor, m_language),   Tr(kColumnTitle, m_language),
                Tr(kColumnActive, m_language),   Tr(kColumnSchedule, m_language), Tr(kColumnActions, m_language),
                Tr(kColumnCommentary, m_language)};
    }

    // Each column is at least as wide as the longest word of its header (and
    // the number column as "000"): a word that wraps inside itself reads as
    // cut ("Farb" / "e"). The rest of the page goes by the shares.
    void fitColumns()
    {
        const QFontMetricsF head(makeFont(8, true), &m_device);
        const double pad = 2 * mm(kCellPadMm) + mm(0.5);
        const auto names = headerNames();
        std::array<double, 7> least{};
        for (std::size_t c = 0; c < least.size(); ++c)
            for (const QString &word : names[c].split(QLatin1Char(' '), Qt::SkipEmptyParts))
                least[c] = std::max(least[c], head.horizontalAdvance(word) + pad);
        least[kNumberColumn] = std::max(least[kNumberColumn], head.horizontalAdvance(QStringLiteral("000")) + pad);
        least[kColorColumn] = std::max(least[kColorColumn], mm(4) + pad);

        std::array<bool, 7> atLeast{};
        for (bool changed = true; changed;) {
            changed = false;
            double taken = 0;
            double shares = 0;
            for (std::size_t c = 0; c < least.size(); ++c)
                if (atLeast[c])
                    taken += least[c];
                else
                    shares += kColumnShares[c];
            const double room = std::max(0.0, m_width - taken);
            for (std::size_t c = 0; c < least.size(); ++c) {
                if (atLeast[c])
                    continue;
                m_columnWidths[c] = shares > 0 ? room * kColumnShares[c] / shares : 0;
                if (m_columnWidths[c] < least[c]) {
                    atLeast[c] = true;
                    changed = true;
                }
            }
        }
        for (std::size_t c = 0; c < least.size(); ++c)
            if (atLeast[c])
                m_columnWidths[c] = least[c];
    }

    std::array<QRectF, 7> columns(double top, double height) const
    {
        std::array<QRectF, 7> cells;
        double x = 0;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const double w = m_columnWidths[c];
            cells[c] = QRectF(x, top, w, height);
            x += w;
        }
        return cells;
    }

    QRectF inner(const QRectF &cell) const
    {
        const double pad = mm(kCellPadMm);
        return cell.adjusted(pad, pad * 0.6, -pad, -pad * 0.6);
    }

    void tableHeader()
    {
        const QFont font = makeFont(8, true);
        const auto names = headerNames();
        double height = 0;
        const auto cells = columns(m_y, 0);
        for (std::size_t c = 0; c < cells.size(); ++c)
            height = std::max(height, textHeight(font, inner(cells[c]).width(), names[c]));
        height += mm(kCellPadMm) * 1.2;
        if (m_painter) {
            m_painter->fillRect(QRectF(0, m_y, m_width, height), kHeaderFill);
            m_painter->setPen(QPen(kRule, mm(0.2)));
            m_painter->drawRect(QRectF(0, m_y, m_width, height));
        }
        const auto rects = columns(m_y, height);
        for (std::size_t c = 0; c < rects.size(); ++c)
            drawText(inner(rects[c]), font, names[c], Qt::TextWordWrap);
        m_y += height;
    }

    QString actionsInWords(const TimerProgram &p) const
    {
        QStringList lines;
        for (int k = 0; k < UsedActionCount(p); ++k) {
            const auto slot = std::size_t(k);
            QString line = ActionDescription(p.ActionCode[slot], p.ActionParam[slot], m_language).simplified();
            if (p.ActionCode[slot] == 6)
                line += QStringLiteral(" - ") + ActionValueText(p.ActionValue[slot], m_language);
            lines << line;
        }
        return lines.isEmpty() ? Tr(kNoAction, m_language) : lines.join(QLatin1Char('\n'));
    }

    QString scheduleInWords(const TimerProgram &p) const
    {
        QString words = ScheduleText(p, m_language).simplified();
        if (words.isEmpty())
            words = QStringLiteral("-");
        if (p.OnOff != 1)
            words += QLatin1Char(' ') + Tr(kClockOff, m_language);
        return words;
    }

    void programTable()
    {
        paragraph(makeFont(13, true), Tr(kProgramsHeading, m_language).arg(m_data.Programs.size()));
        m_y += mm(2);
        if (m_data.Programs.isEmpty()) {
            paragraph(makeFont(10), Tr(kNoPrograms, m_language));
            return;
        }
        tableHeader();
        const double headerBottom = m_y;
        const QFont body = makeFont(8);
        const QFont number = makeFont(8, true);
        for (const TimerProgram &p : m_data.Programs) {
            std::array<QString, 7> cells;
            cells[kNumberColumn] = ZeroPadded(p.Number, 3);
            cells[kTitleColumn] = unicode(p.Title);
            cells[kActiveColumn] = Tr(p.Active == 1 ? kYes : kNo, m_language);
            cells[kScheduleColumn] = scheduleInWords(p);
            cells[kActionsColumn] = actionsInWords(p);
            QStringList commentary;
            for (const Text &line : p.Commentary)
                commentary << unicode(line);
            cells[kCommentColumn] = commentary.join(QLatin1Char('\n'));

            const auto widths = columns(0, 0);
            double height = 0;
            for (std::size_t c = 0; c < cells.size(); ++c)
                height = std::max(height, textHeight(c == kNumberColumn ? number : body, inner(widths[c]).width(),
                                                     cells[c]));
            height += mm(kCellPadMm) * 1.2;
            // A row taller than a page (hundreds of commentary lines) is cut at the page's end.
            height = std::min(height, m_bottom - headerBottom);
            if (m_y + height > m_bottom) {
                newPage();
                tableHeader();
            }
            const auto rects = columns(m_y, height);
            if (m_painter) {
                m_painter->setPen(QPen(kRule, mm(0.15)));
                m_painter->drawRect(QRectF(0, m_y, m_width, height));
                const QRectF swatch = inner(rects[kColorColumn]);
                const double side = std::min(swatch.width(), mm(4));
                const QRectF box(swatch.left(), swatch.top(), side, side);
                m_painter->fillRect(box, storedColor(p.Color));
                m_painter->setPen(QPen(kRule, mm(0.15)));
                m_painter->drawRect(box);
                m_painter->save();
                m_painter->setClipRect(QRectF(0, m_y, m_width, height));
            }
            for (std::size_t c = 0; c < cells.size(); ++c)
                if (c != kColorColumn)
                    drawText(inner(rects[c]), c == kNumberColumn ? number : body, cells[c],
                             Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop);
            if (m_painter)
                m_painter->restore();
            m_y += height;
        }
    }

    void weekGrid()
    {
        const QLocale &locale = m_options.locale;
        const QDate start = WeekStart(m_options.week.isValid() ? m_options.week : QDate::currentDate(), locale);
        // The flags count from the day of printing, as in the editor's week view.
        QDate since = m_options.printedAt.isValid() ? DefaultAgendaStart(start, m_options.printedAt.date())
                                                    : DefaultAgendaStart(start);
        if (!AgendaStartAllowed(since, start, 7))
            since = start;
        const Agenda agenda = ComputeAgenda(m_data.Programs, start, 7, since);

        paragraph(makeFont(13, true),
                  Tr(kWeekHeading, m_language).arg(shortDate(start), shortDate(start.addDays(6))));
        paragraph(makeFont(8, false, true),
                  Tr(kWeekNote, m_language) + QLatin1Char(' ') +
                      Tr(agenda_text::kStateFrom, m_language).arg(shortDate(since)) + QLatin1Char('.'),
                  0, kGrey);
        m_y += mm(2);

        const QFont headFont = makeFont(8, true);
        const QFont hourFont = makeFont(7);
        const QFont markFont = makeFont(6, true);
        const double hourWidth = mm(12);
        const double dayWidth = (m_width - hourWidth) / 7;
        const double headHeight = textHeight(headFont, dayWidth, QStringLiteral("X\nX")) + mm(1.5);
        const double rowHeight = (m_bottom - m_y - headHeight) / 24;
        const double top = m_y;

        if (m_painter)
            m_painter->fillRect(QRectF(0, top, m_width, headHeight), kHeaderFill);
        drawText(QRectF(0, top, hourWidth, headHeight), headFont, Tr(kHour, m_language), Qt::AlignCenter);
        for (int d = 0; d < 7; ++d) {
            const QDate day = start.addDays(d);
            const QString caption = T(text::DayName(day.dayOfWeek() - 1), m_language) + QLatin1Char('\n')
                                    + shortDate(day);
            drawText(QRectF(hourWidth + d * dayWidth, top, dayWidth, headHeight), headFont, caption, Qt::AlignCenter);
        }
        const double gridTop = top + headHeight;
        for (int h = 0; h < 24; ++h)
            drawText(QRectF(0, gridTop + h * rowHeight + mm(0.6), hourWidth - mm(1.5), rowHeight), hourFont,
                     ZeroPadded(h, 2) + QStringLiteral(":00"), Qt::AlignRight | Qt::AlignTop);

        // Firings of each hour of each day, already in time and number order.
        std::array<QList<const Firing *>, 7 * 24> cells;
        for (const Firing &f : agenda.firings)
            if (f.day() >= 0 && f.day() < 7)
                cells[std::size_t(f.day() * 24 + f.minuteOfDay() / 60)].append(&f);

        if (m_painter) {
            const QFontMetricsF metrics(markFont, &m_device);
            const double markHeight = metrics.height() + mm(0.4);
            const double markWidth = metrics.horizontalAdvance(QStringLiteral("000")) + mm(1);
            const double gap = mm(0.5);
            for (int d = 0; d < 7; ++d)
                for (int h = 0; h < 24; ++h) {
                    const QRectF cell(hourWidth + d * dayWidth, gridTop + h * rowHeight, dayWidth, rowHeight);
                    paintMarks(cell.adjusted(gap, gap, -gap, -gap), cells[std::size_t(d * 24 + h)], markFont,
                               markWidth, markHeight, gap);
                }
            m_painter->setPen(QPen(kRule, mm(0.15)));
            for (int h = 0; h <= 24; ++h)
                m_painter->drawLine(QPointF(0, gridTop + h * rowHeight), QPointF(m_width, gridTop + h * rowHeight));
            m_painter->setPen(QPen(kRule, mm(0.25)));
            m_painter->drawRect(QRectF(0, top, m_width, headHeight + 24 * rowHeight));
            for (int d = 0; d < 7; ++d)
                m_painter->drawLine(QPointF(hourWidth + d * dayWidth, top),
                                    QPointF(hourWidth + d * dayWidth, gridTop + 24 * rowHeight));
        }
        m_y = gridTop + 24 * rowHeight;
    }

    // Marks flow left to right, line by line; what does not fit is counted in a last "+n".
    void paintMarks(const QRectF &area, const QList<const Firing *> &firings, const QFont &font, double width,
                    double height, double gap)
    {
        const int perLine = std::max(1, int((area.width() + gap) / (width + gap)));
        const int lines = std::max(1, int((area.height() + gap) / (height + gap)));
        const int room = perLine * lines;
        const qsizetype count = firings.size();
        for (qsizetype i = 0; i < count; ++i) {
            const QRectF box(area.left() + double(i % perLine) * (width + gap),
                             area.top() + double(i / perLine) * (height + gap), width, height);
            if (count > room && i == room - 1) {
                drawText(box, font, Tr(kMore, m_language).arg(count - i), Qt::AlignCenter);
                return;
            }
            const Firing &f = *firings[i];
            const QColor fill = storedColor(m_data.Programs.at(f.row).Color);
            m_painter->fillRect(box, fill);
            m_painter->setPen(QPen(kRule, mm(0.1)));
            m_painter->drawRect(box);
            drawText(box, font, ZeroPadded(f.number, 3), Qt::AlignCenter, markTextColor(fill));
        }
    }

    QPagedPaintDevice &m_device;
    QPainter *m_painter;
    const ProjectData &m_data;
    const PrintOptions &m_options;
    Language m_language;
    int m_pageCount;
    int m_page = 1;
    double m_width = 0;
    double m_bottom = 0;
    std::array<double, 7> m_columnWidths{};
    double m_y = 0;
};

} // namespace

QPageSize::PageSizeId PaperFor(const QLocale &locale)
{
    switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::PuertoRico:
    case QLocale::Guatemala:
    case QLocale::ElSalvador:
    case QLocale::CostaRica:
    case QLocale::Panama:
    case QLocale::DominicanRepublic:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::Chile:
    case QLocale::Philippines:
        return QPageSize::Letter;
    default:
        return QPageSize::A4;
    }
}

QMarginsF SchedulePageMargins() { return {15, 15, 15, 12}; }

QDate WeekStart(QDate day, const QLocale &locale)
{
    const int first = int(locale.firstDayOfWeek());
    return day.addDays(-((day.dayOfWeek() - first + 7) % 7));
}

int PaintSchedule(QPagedPaintDevice &device, const ProjectData &data, const PrintOptions &options)
{
    // A first pass only lays out, so that every footer can say "of N".
    const int pages = Renderer(device, nullptr, data, options, 0).run();
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    Renderer(device, &painter, data, options, pages).run();
    return pages;
}

QByteArray SchedulePdf(const ProjectData &data, const PrintOptions &options)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(PaperFor(options.locale)), QPageLayout::Portrait,
                                         SchedulePageMargins(), QPageLayout::Millimeter));
        writer.setTitle(unicode(data.Project.ProjectName));
        writer.setCreator(QStringLiteral("Horalis Programmer"));
        PaintSchedule(writer, data, options);
    }
    return buffer.data();
}

bool WriteSchedulePdf(const QString &path, const ProjectData &data, const PrintOptions &options, QString *error)
{
    const FileResult r = WriteFileAtomically(path, SchedulePdf(data, options));
    if (!r.ok && error)
        *error = r.systemError != 0 ? QString::fromLocal8Bit(std::strerror(r.systemError)) : r.describe(options.language);
    return r.ok;
}

} // namespace horalis
