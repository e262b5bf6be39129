/*
 * Implements the page cursor of the printed schedule. A vertical position y runs from the top of
 * the printable area down to bottom, which lies kFooterMm above the page's end. paragraph and the
 * table code advance y and call newPage when a block would cross bottom. Every drawing step goes
 * through drawText or first checks painter. With a null painter the same layout runs without
 * drawing and only the page counter moves, and that counting pass supplies the total the footers
 * print.
 */
#include "print/PageFlow.h"

#include "model/Palette.h"
#include "print/PrintTexts.h"
#include "text/Cp1252.h"
#include "text/DateText.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace horalis {
namespace {

// Height kept free at the foot of each page for the rule and the page line, in millimetres.
constexpr double kFooterMm = 9;

} // namespace

QFont PrintFont(double points, bool bold, bool italic)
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

// The top byte is forced to 0xFF, so the painted colour is fully opaque; ToRgb gives the RGB part.
QColor StoredColor(quint32 color) { return QColor::fromRgb(QRgb(0xFF000000u | ToRgb(color))); }

QString PrintedText(const QByteArray &bytes) { return cp1252::toUnicode(bytes); }

PageFlow::PageFlow(QPagedPaintDevice &device, QPainter *painter, const ProjectData &data, const PrintOptions &options,
                   int pageCount)
    : device(device)
    , painter(painter)
    , data(data)
    , options(options)
    , language(options.language)
    , m_pageCount(pageCount)
{
    width = device.width();
    bottom = device.height() - mm(kFooterMm);
}

// Converts millimetres to device units through the vertical logical DPI: at 300 dpi, 25.4 mm gives
// 300 units.
double PageFlow::mm(double millimetres) const { return millimetres * device.logicalDpiY() / 25.4; }

QString PageFlow::shortDate(QDate date) const { return ShortDateText(date, options.locale, language); }

void PageFlow::newPage()
{
    footer();
    // Without a painter no page is added to the device; only the counter advances, which is what
    // the layout pass counts.
    if (painter)
        device.newPage();
    ++m_page;
    y = 0;
}

void PageFlow::footer()
{
    if (!painter)
        return;
    const QFont font = PrintFont(8);
    // The rule sits 3 mm below the top of the footer band, which leaves 6 mm beneath it for the
    // text line.
    const double top = device.height() - mm(kFooterMm) + mm(3);
    painter->setPen(QPen(kPrintRule, mm(0.2)));
    painter->drawLine(QPointF(0, top), QPointF(width, top));
    const QRectF line(0, top + mm(1), width, device.height() - top - mm(1));
    // A long name is cut short with an ellipsis before it reaches the page number.
    const QString pageOf = Tr(print_text::kPageOf, language).arg(m_page).arg(m_pageCount);
    const QFontMetricsF metrics(font, &device);
    // The name gets the width left after the page text and a 5 mm gap. The value is clamped at
    // zero for when the page text alone fills the line.
    const double room = width - metrics.horizontalAdvance(pageOf) - mm(5);
    drawText(line, font,
             metrics.elidedText(PrintedText(data.Project.ProjectName), Qt::ElideRight, std::max(0.0, room)),
             Qt::AlignLeft | Qt::AlignTop, kPrintGrey);
    drawText(line, font, pageOf, Qt::AlignRight | Qt::AlignTop, kPrintGrey);
}

double PageFlow::textHeight(const QFont &font, double width, const QString &s, int flags) const
{
    const QFontMetricsF metrics(font, &device);
    // An empty string still takes one line, so an empty property or comment line keeps its row.
    if (s.isEmpty())
        return metrics.height();
    // A very tall rectangle lets the wrap run freely; only the height of the bounding box is used.
    return metrics.boundingRect(QRectF(0, 0, width, 1e9), flags, s).height();
}

void PageFlow::drawText(const QRectF &rect, const QFont &font, const QString &s, int flags, const QColor &color)
{
    if (!painter)
        return;
    painter->setFont(font);
    painter->setPen(color);
    painter->drawText(rect, flags, s);
}

void PageFlow::paragraph(const QFont &font, const QString &s, double indent, const QColor &color)
{
    const double room = width - indent;
    // Capped at bottom, so y moves by at most one page's height even for a block taller than a
    // page.
    const double height = std::min(textHeight(font, room, s), bottom);
    // The check for y > 0 means a block at the top of a page is drawn there even when it is too
    // tall, instead of opening another page.
    if (y > 0 && y + height > bottom)
        newPage();
    drawText(QRectF(indent, y, room, height), font, s, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, color);
    y += height;
}

} // namespace horalis
