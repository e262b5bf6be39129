/*
 * Paints the warning triangle of a schedule check into a given rectangle and builds an icon from
 * that same painting at 16 and 32 pixels, so every place showing a severity draws one shape. The
 * painter's state is saved and restored around the drawing, so callers keep their own pen, brush
 * and hints.
 */
#include "ui/schedule/ScheduleMarks.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace horalis {

void PaintScheduleMark(QPainter *painter, const QRectF &rect, Severity severity)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(rect.center().x(), rect.top());
    triangle.lineTo(rect.right(), rect.bottom());
    triangle.lineTo(rect.left(), rect.bottom());
    triangle.closeSubpath();
    // Any severity other than Error gets the second colour.
    const QColor fill = severity == Severity::Error ? QColor(0xD0, 0x21, 0x1B) : QColor(0xE8, 0xA2, 0x02);
    painter->setPen(QPen(fill.darker(130), 1.0));
    painter->setBrush(fill);
    painter->drawPath(triangle);
    // The "!": a bar and a dot, scaled to the triangle.
    const qreal w = rect.width();
    const qreal h = rect.height();
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::white);
    // The bar never gets thinner than 1.5 px, so the mark stays legible in the 16 px icon; the dot
    // is a square as wide as the bar.
    const qreal barWidth = std::max(1.5, w * 0.14);
    painter->drawRect(QRectF(rect.center().x() - barWidth / 2, rect.top() + h * 0.36, barWidth, h * 0.32));
    painter->drawRect(QRectF(rect.center().x() - barWidth / 2, rect.top() + h * 0.76, barWidth, barWidth));
    painter->restore();
}

QIcon SeverityIcon(Severity severity)
{
    QIcon icon;
    for (int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        PaintScheduleMark(&painter, QRectF(0.5, 1.5, size - 1.0, size - 2.5), severity);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace horalis
