/*
 * Prints a one-week grid of seven day columns and 24 hour rows, with a coloured, numbered mark for
 * each program that fires in each hour. It computes the week's agenda with ComputeAgenda, with the
 * flags taken as loaded at DefaultAgendaStart. It writes a heading and a note through the
 * PageFlow, then sorts the firings into hour cells. Painted fills, marks and rules are drawn only
 * when flow.painter is set, while the texts go through flow.drawText either way and flow.y always
 * ends at the grid's bottom.
 */
#include "print/PageFlow.h"
#include "print/PrintTexts.h"
#include "schedule/Agenda.h"
#include "schedule/AgendaTexts.h"
#include "text/Catalogue.h"
#include "text/ProgramText.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>

namespace horalis {
namespace {

using namespace print_text;

// Weighs the fill's brightness with 299/587/114 per thousand for red, green and blue, and picks
// black text above 140. For example, yellow (255,255,0) gives 225 and black text, while blue
// (0,0,255) gives 29 and white text.
QColor markTextColor(const QColor &fill)
{
    return (fill.red() * 299 + fill.green() * 587 + fill.blue() * 114) / 1000 > 140 ? Qt::black : Qt::white;
}

// Marks flow left to right, line by line; what does not fit is counted in a last "+n".
void paintMarks(PageFlow &flow, const QRectF &area, const QList<const Firing *> &firings, const QFont &font,
                double width, double height, double gap)
{
    // Adding one gap to both sides counts n boxes with n-1 gaps between them. For example, a width
    // of 30 with boxes of 8 and a gap of 1 gives 31/9 = 3 per line. At least one box is always
    // placed, even when it overflows the area.
    const int perLine = std::max(1, int((area.width() + gap) / (width + gap)));
    const int lines = std::max(1, int((area.height() + gap) / (height + gap)));
    const int room = perLine * lines;
    const qsizetype count = firings.size();
    for (qsizetype i = 0; i < count; ++i) {
        const QRectF box(area.left() + double(i % perLine) * (width + gap),
                         area.top() + double(i / perLine) * (height + gap), width, height);
        // The last box that fits shows how many are left, this one included. With room for 6 and 9
        // firings, i = 5 shows "+4".
        if (count > room && i == room - 1) {
            flow.drawText(box, font, Tr(kMore, flow.language).arg(count - i), Qt::AlignCenter);
            return;
        }
        const Firing &f = *firings[i];
        const QColor fill = StoredColor(flow.data.Programs.at(f.row).Color);
        flow.painter->fillRect(box, fill);
        flow.painter->setPen(QPen(kPrintRule, flow.mm(0.1)));
        flow.painter->drawRect(box);
        // Three digits match the "000" width that PrintWeekGrid measures for markWidth.
        flow.drawText(box, font, ZeroPadded(f.number, 3), Qt::AlignCenter, markTextColor(fill));
    }
}

} // namespace

void PrintWeekGrid(PageFlow &flow)
{
    const Language language = flow.language;
    const PrintOptions &options = flow.options;
    // Without a chosen week, the grid shows the current one.
    const QDate start = WeekStart(options.week.isValid() ? options.week : QDate::currentDate(), options.locale);
    // The flags count from the day of printing, as in the editor's week view.
    QDate since = options.printedAt.isValid() ? DefaultAgendaStart(start, options.printedAt.date())
                                              : DefaultAgendaStart(start);
    // Falling back to the week's own first day keeps ComputeAgenda from refusing the window.
    if (!AgendaStartAllowed(since, start, 7))
        since = start;
    const Agenda agenda = ComputeAgenda(flow.data.Programs, start, 7, since);

    flow.paragraph(PrintFont(13, true),
                   Tr(kWeekHeading, language).arg(flow.shortDate(start), flow.shortDate(start.addDays(6))));
    flow.paragraph(PrintFont(8, false, true),
                   Tr(kWeekNote, language) + QLatin1Char(' ') +
                       Tr(agenda_text::kStateFrom, language).arg(flow.shortDate(since)) + QLatin1Char('.'),
                   0, kPrintGrey);
    flow.y += flow.mm(2);

    const QFont headFont = PrintFont(8, true);
    const QFont hourFont = PrintFont(7);
    const QFont markFont = PrintFont(6, true);
    const double hourWidth = flow.mm(12);
    const double dayWidth = (flow.width - hourWidth) / 7;
    // The header holds two lines, the day name and the date, so it is measured with two lines of
    // text plus a margin.
    const double headHeight = flow.textHeight(headFont, dayWidth, QStringLiteral("X\nX")) + flow.mm(1.5);
    // The 24 rows share whatever page height is left below the heading and the header.
    const double rowHeight = (flow.bottom - flow.y - headHeight) / 24;
    const double top = flow.y;

    QPainter *painter = flow.painter;
    if (painter)
        painter->fillRect(QRectF(0, top, flow.width, headHeight), kPrintHeaderFill);
    flow.drawText(QRectF(0, top, hourWidth, headHeight), headFont, Tr(kHour, language), Qt::AlignCenter);
    for (int d = 0; d < 7; ++d) {
        const QDate day = start.addDays(d);
        // dayOfWeek runs from 1 to 7, and DayName takes an index from 0 to 6.
        const QString caption = T(text::DayName(day.dayOfWeek() - 1), language) + QLatin1Char('\n')
                                + flow.shortDate(day);
        flow.drawText(QRectF(hourWidth + d * dayWidth, top, dayWidth, headHeight), headFont, caption,
                      Qt::AlignCenter);
    }
    const double gridTop = top + headHeight;
    for (int h = 0; h < 24; ++h)
        flow.drawText(QRectF(0, gridTop + h * rowHeight + flow.mm(0.6), hourWidth - flow.mm(1.5), rowHeight),
                      hourFont, ZeroPadded(h, 2) + QStringLiteral(":00"), Qt::AlignRight | Qt::AlignTop);

    // Firings of each hour of each day, already in time and number order.
    std::array<QList<const Firing *>, 7 * 24> cells;
    // Each firing goes into cell day * 24 + hour. The agenda's order carries over, so each cell's
    // list stays in minute, then number, order.
    for (const Firing &f : agenda.firings)
        if (f.day() >= 0 && f.day() < 7)
            cells[std::size_t(f.day() * 24 + f.minuteOfDay() / 60)].append(&f);

    if (painter) {
        // Measuring on the print device keeps the mark sizes in the same units as flow.mm.
        const QFontMetricsF metrics(markFont, &flow.device);
        const double markHeight = metrics.height() + flow.mm(0.4);
        const double markWidth = metrics.horizontalAdvance(QStringLiteral("000")) + flow.mm(1);
        const double gap = flow.mm(0.5);
        for (int d = 0; d < 7; ++d)
            for (int h = 0; h < 24; ++h) {
                const QRectF cell(hourWidth + d * dayWidth, gridTop + h * rowHeight, dayWidth, rowHeight);
                // The inset leaves one gap between the marks and the cell's rules.
                paintMarks(flow, cell.adjusted(gap, gap, -gap, -gap), cells[std::size_t(d * 24 + h)], markFont,
                           markWidth, markHeight, gap);
            }
        // The rules are drawn after the marks so they lie on top of the fills.
        painter->setPen(QPen(kPrintRule, flow.mm(0.15)));
        for (int h = 0; h <= 24; ++h)
            painter->drawLine(QPointF(0, gridTop + h * rowHeight), QPointF(flow.width, gridTop + h * rowHeight));
        painter->setPen(QPen(kPrintRule, flow.mm(0.25)));
        painter->drawRect(QRectF(0, top, flow.width, headHeight + 24 * rowHeight));
        for (int d = 0; d < 7; ++d)
            painter->drawLine(QPointF(hourWidth + d * dayWidth, top),
                              QPointF(hourWidth + d * dayWidth, gridTop + 24 * rowHeight));
    }
    // Later content on the page starts below the grid.
    flow.y = gridTop + 24 * rowHeight;
}

} // namespace horalis
