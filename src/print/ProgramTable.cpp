/*
 * Lays out the programs as a seven-column table: a heading with the program count, a shaded header
 * row, then one bordered row per program in list order. Column widths are fixed once, at
 * construction, from the page width, the shares in kColumnShares and the least width each header
 * needs. columns() turns those widths into cell rectangles for any top and height. Each row
 * measures the wrapped text of every cell first. It starts a new page and repeats the header when
 * it would cross the footer, then draws. With a null painter the same steps only advance the
 * flow's position.
 */
#include "print/PageFlow.h"
#include "print/PrintTexts.h"
#include "schedule/Agenda.h"
#include "text/ProgramText.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>

namespace horalis {
namespace {

using namespace print_text;

constexpr double kCellPadMm = 1.2;

// Widths of the columns, as shares of the page width.
constexpr std::array<double, 7> kColumnShares{0.07, 0.05, 0.18, 0.07, 0.20, 0.22, 0.21};
// Column order, used as indexes into kColumnShares and every per-column array. The shares add up
// to exactly 1.00.
enum Column { kNumberColumn, kColorColumn, kTitleColumn, kActiveColumn, kScheduleColumn, kActionsColumn, kCommentColumn };

class ProgramTable {
public:
    explicit ProgramTable(PageFlow &flow)
        : m_flow(flow)
    {
        fitColumns();
    }

    void print()
    {
        m_flow.paragraph(PrintFont(13, true), Tr(kProgramsHeading, m_flow.language).arg(m_flow.data.Programs.size()));
        // A 2 mm gap separates the heading from the table.
        m_flow.y += m_flow.mm(2);
        if (m_flow.data.Programs.isEmpty()) {
            m_flow.paragraph(PrintFont(10), Tr(kNoPrograms, m_flow.language));
            return;
        }
        header();
        // Measured on the first page, below the heading, so it caps a row at the room left there.
        // Later pages have only the header above them and so have at least that much room.
        const double headerBottom = m_flow.y;
        for (const TimerProgram &p : m_flow.data.Programs)
            row(p, headerBottom);
    }

private:
    std::array<QString, 7> headerNames() const
    {
        const Language language = m_flow.language;
        return {Tr(kColumnNumber, language),   Tr(kColumnColor, language),   Tr(kColumnTitle, language),
                Tr(kColumnActive, language),   Tr(kColumnSchedule, language), Tr(kColumnActions, language),
                Tr(kColumnCommentary, language)};
    }

    // Each column is at least as wide as the longest word of its header (and
    // the number column as "000"): a word that wraps inside itself reads as
    // cut ("Farb" / "e"). The rest of the page goes by the shares.
    void fitColumns()
    {
        const QFontMetricsF head(PrintFont(8, true), &m_flow.device);
        // Padding on both sides of a cell plus 0.5 mm of slack.
        const double pad = 2 * m_flow.mm(kCellPadMm) + m_flow.mm(0.5);
        const auto names = headerNames();
        std::array<double, 7> least{};
        for (std::size_t c = 0; c < least.size(); ++c)
            for (const QString &word : names[c].split(QLatin1Char(' '), Qt::SkipEmptyParts))
                least[c] = std::max(least[c], head.horizontalAdvance(word) + pad);
        least[kNumberColumn] = std::max(least[kNumberColumn], head.horizontalAdvance(QStringLiteral("000")) + pad);
        // The colour column must hold the 4 mm swatch drawn in each row.
        least[kColorColumn] = std::max(least[kColorColumn], m_flow.mm(4) + pad);

        std::array<bool, 7> atLeast{};
        // A column whose share comes out below its least width is fixed at that width and leaves
        // the sharing. The remaining width is then shared again among the other columns, until no
        // column drops below its least width. For example, on 180 mm the colour column's share is
        // 9 mm. If it needed 10 mm, it would be fixed at 10, and the other six would share 170 mm
        // in proportion to their 0.95 of shares. Each pass fixes at least one column or ends the
        // loop.
        for (bool changed = true; changed;) {
            changed = false;
            double taken = 0;
            double shares = 0;
            for (std::size_t c = 0; c < least.size(); ++c)
                if (atLeast[c])
                    taken += least[c];
                else
                    shares += kColumnShares[c];
            // Clamped at zero when the fixed columns alone exceed the page width. The free columns
            // then get zero and are fixed at their least width on the next pass.
            const double room = std::max(0.0, m_flow.width - taken);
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
        // Within the loop a fixed column's width was last set to its undersized share, so its
        // least width is written here.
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
        const double pad = m_flow.mm(kCellPadMm);
        // Vertical padding is 60% of the horizontal padding, which with kCellPadMm is 1.2 mm at
        // the sides and 0.72 mm at the top and bottom.
        return cell.adjusted(pad, pad * 0.6, -pad, -pad * 0.6);
    }

    void header()
    {
        const QFont font = PrintFont(8, true);
        const auto names = headerNames();
        double height = 0;
        // Measuring needs only the widths, so the cells are built at height 0 here and rebuilt
        // with the final height for drawing.
        const auto cells = columns(m_flow.y, 0);
        for (std::size_t c = 0; c < cells.size(); ++c)
            height = std::max(height, m_flow.textHeight(font, inner(cells[c]).width(), names[c]));
        // inner removes 0.6 of the pad at the top and at the bottom, 1.2 pads in all. Adding
        // exactly that amount leaves the text its measured height.
        height += m_flow.mm(kCellPadMm) * 1.2;
        if (QPainter *painter = m_flow.painter) {
            painter->fillRect(QRectF(0, m_flow.y, m_flow.width, height), kPrintHeaderFill);
            painter->setPen(QPen(kPrintRule, m_flow.mm(0.2)));
            painter->drawRect(QRectF(0, m_flow.y, m_flow.width, height));
        }
        const auto rects = columns(m_flow.y, height);
        for (std::size_t c = 0; c < rects.size(); ++c)
            m_flow.drawText(inner(rects[c]), font, names[c], Qt::TextWordWrap);
        m_flow.y += height;
    }

    QString actionsInWords(const TimerProgram &p) const
    {
        QStringList lines;
        for (int k = 0; k < UsedActionCount(p); ++k) {
            const auto slot = std::size_t(k);
            QString line = ActionDescription(p.ActionCode[slot], p.ActionParam[slot], m_flow.language).simplified();
            // Code 6 is the only action whose value byte is printed, after a dash.
            if (p.ActionCode[slot] == 6)
                line += QStringLiteral(" - ") + ActionValueText(p.ActionValue[slot], m_flow.language);
            lines << line;
        }
        // A program with no used slot prints kNoAction instead of an empty cell.
        return lines.isEmpty() ? Tr(kNoAction, m_flow.language) : lines.join(QLatin1Char('\n'));
    }

    QString scheduleInWords(const TimerProgram &p) const
    {
        QString words = ScheduleText(p, m_flow.language).simplified();
        // An empty description prints as a dash, so the cell is never blank.
        if (words.isEmpty())
            words = QStringLiteral("-");
        if (p.OnOff != 1)
            words += QLatin1Char(' ') + Tr(kClockOff, m_flow.language);
        return words;
    }

    void row(const TimerProgram &p, double headerBottom)
    {
        const QFont body = PrintFont(8);
        const QFont number = PrintFont(8, true);
        std::array<QString, 7> cells;
        // Three digits wide, to match the "000" the number column was sized for.
        cells[kNumberColumn] = ZeroPadded(p.Number, 3);
        cells[kTitleColumn] = PrintedText(p.Title);
        cells[kActiveColumn] = Tr(p.Active == 1 ? kYes : kNo, m_flow.language);
        cells[kScheduleColumn] = scheduleInWords(p);
        cells[kActionsColumn] = actionsInWords(p);
        QStringList commentary;
        for (const Text &line : p.Commentary)
            commentary << PrintedText(line);
        cells[kCommentColumn] = commentary.join(QLatin1Char('\n'));

        // The colour cell holds an empty string, which textHeight still counts as one line, so
        // every row is at least one line tall.
        const auto widths = columns(0, 0);
        double height = 0;
        for (std::size_t c = 0; c < cells.size(); ++c)
            height = std::max(height, m_flow.textHeight(c == kNumberColumn ? number : body, inner(widths[c]).width(),
                                                        cells[c]));
        height += m_flow.mm(kCellPadMm) * 1.2;
        // A row taller than a page (hundreds of commentary lines) is cut at the page's end.
        height = std::min(height, m_flow.bottom - headerBottom);
        // A row that does not fit moves to a new page with its own header. The cap above keeps the
        // row within the room below a header.
        if (m_flow.y + height > m_flow.bottom) {
            m_flow.newPage();
            header();
        }
        const auto rects = columns(m_flow.y, height);
        QPainter *painter = m_flow.painter;
        if (painter) {
            painter->setPen(QPen(kPrintRule, m_flow.mm(0.15)));
            painter->drawRect(QRectF(0, m_flow.y, m_flow.width, height));
            const QRectF swatch = inner(rects[kColorColumn]);
            // The swatch is at most 4 mm square and shrinks in a narrower cell.
            const double side = std::min(swatch.width(), m_flow.mm(4));
            const QRectF box(swatch.left(), swatch.top(), side, side);
            painter->fillRect(box, StoredColor(p.Color));
            painter->setPen(QPen(kPrintRule, m_flow.mm(0.15)));
            painter->drawRect(box);
            painter->save();
            // Clipping to the row keeps text cut by the height cap from running past the row. save
            // and restore drop the clip before the next row is drawn.
            painter->setClipRect(QRectF(0, m_flow.y, m_flow.width, height));
        }
        for (std::size_t c = 0; c < cells.size(); ++c)
            if (c != kColorColumn)
                m_flow.drawText(inner(rects[c]), c == kNumberColumn ? number : body, cells[c],
                                Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop);
        if (painter)
            painter->restore();
        m_flow.y += height;
    }

    PageFlow &m_flow;
    std::array<double, 7> m_columnWidths{};
};

} // namespace

// A table built for each call, so its column widths follow the flow's current width.
void PrintProgramTable(PageFlow &flow) { ProgramTable(flow).print(); }

} // namespace horalis
