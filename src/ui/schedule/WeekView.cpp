/*
 * Lays out and paints a week grid of firing marks, and lets the mouse, the keyboard and tooltips
 * reach them. setAgenda and resizeEvent both run layoutMarks, which sorts the agenda's firings
 * into day-by-hour cells, sizes each hour row and stores one rectangle per firing. Painting,
 * hit-testing, tooltips and the keyboard ring all read those stored cells and rectangles rather
 * than working them out again. m_current indexes the agenda's firings and moves in their order,
 * not by screen position. A cell with more firings than it can hold shows one mark fewer and puts
 * a "+N" in the freed slot.
 */
#include "ui/schedule/WeekView.h"

#include "model/Palette.h"
#include "text/Cp1252.h"
#include "text/DateText.h"
#include "text/ProgramText.h"
#include "ui/access/Contrast.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QScrollArea>

#include <QHelpEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace horalis {
namespace {

// Pixel sizes. The narrowest column holds three marks: 2*3 + 3*(28+2) = 96 px.
constexpr int kHeaderHeight = 40;
constexpr int kHourWidth = 48;
constexpr int kMarkWidth = 28;
constexpr int kMarkHeight = 14;
constexpr int kGap = 2;
constexpr int kPadding = 3;
constexpr int kMaxLines = 3;
constexpr int kMinColumnWidth = 2 * kPadding + 3 * (kMarkWidth + kGap);
// Lines of hidden firings listed in the tooltip of a "+N" mark.
constexpr int kHiddenListed = 12;

QColor markColor(const TimerProgram &p) { return QColor::fromRgb(ToRgb(p.Color)); }

} // namespace

WeekView::WeekView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WeekView"));
    // With this attribute Qt does not erase the background, so paintEvent must fill the whole
    // dirty rectangle itself, which it does first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
    // The marks are reached with the arrow keys once the grid has the focus.
    setFocusPolicy(Qt::StrongFocus);
    QFont small = font();
    small.setPointSizeF(std::max(6.5, small.pointSizeF() - 1.5));
    setFont(small);
    // Every label from 0 to 255 is laid out once here, so painting a mark only draws a cached
    // QStaticText indexed by the firing's number.
    for (int n = 0; n < 256; ++n) {
        m_numbers[std::size_t(n)] = QStaticText(ZeroPadded(n, 3));
        m_numbers[std::size_t(n)].setPerformanceHint(QStaticText::AggressiveCaching);
    }
    // Gives rowTop a defined value before layoutMarks computes the real row heights from the still
    // empty agenda.
    m_rowTops.fill(kHeaderHeight);
    layoutMarks();
}

void WeekView::setAgenda(const Agenda &agenda, const ProgramList &programs, QDate today)
{
    m_agenda = agenda;
    m_programs = programs;
    m_today = today;
    // A new week starts the keyboard on its first mark.
    m_current = m_agenda.firings.isEmpty() ? -1 : 0;
    layoutMarks();
    updateGeometry();
    update();
}

void WeekView::setLanguage(Language language)
{
    m_language = language;
    update();
}

int WeekView::columnWidth() const { return std::max(kMinColumnWidth, (width() - kHourWidth) / 7); }

// Counts the marks that fit after the padding, each taking its width plus a gap; the added kGap is
// there because the last mark needs no gap. Example: a 96 px column gives (96 - 6 + 2) / 30 = 3
// marks per line.
int WeekView::marksPerLine() const { return std::max(1, (columnWidth() - 2 * kPadding + kGap) / (kMarkWidth + kGap)); }

int WeekView::rowTop(int hour) const { return m_rowTops[std::size_t(hour)]; }

QRect WeekView::cellRect(int day, int hour) const
{
    return QRect(kHourWidth + day * columnWidth(), rowTop(hour), columnWidth(), rowTop(hour + 1) - rowTop(hour));
}

QRect WeekView::markRect(int index) const
{
    return index >= 0 && std::size_t(index) < m_markRects.size() ? m_markRects[std::size_t(index)] : QRect();
}

// The preferred width fits four marks per day: 48 + 7*4*30 + 7*6 = 930 px. The height is the
// bottom of the last hour row, which is 568 px when every row holds one line.
QSize WeekView::sizeHint() const { return QSize(kHourWidth + 7 * 4 * (kMarkWidth + kGap) + 7 * 2 * kPadding, rowTop(24)); }

QSize WeekView::minimumSizeHint() const { return QSize(kHourWidth + 7 * kMinColumnWidth, rowTop(24)); }

void WeekView::layoutMarks()
{
    for (Cell &c : m_cells) {
        c.firings.clear();
        c.shown = 0;
    }
    // Only the agenda's first seven days get cells. Firings on later days keep an empty mark
    // rectangle, so they are neither painted nor hit.
    const int days = std::min(m_agenda.days, 7);
    for (int i = 0; i < m_agenda.firings.size(); ++i) {
        const Firing &f = m_agenda.firings[i];
        // Firings enter their cell in agenda order, so each cell's list stays in time order. The
        // hour is minuteOfDay / 60, so minute 615 lands in hour 10.
        if (f.day() < days)
            m_cells[std::size_t(f.day() * 24 + f.minuteOfDay() / 60)].firings.push_back(i);
    }

    // Each hour row is as tall as its fullest day needs, up to a few lines of marks.
    const int perLine = marksPerLine();
    const int capacity = perLine * kMaxLines;
    m_rowTops[0] = kHeaderHeight;
    for (int hour = 0; hour < 24; ++hour) {
        int lines = 1;
        for (int day = 0; day < 7; ++day) {
            const int count = int(m_cells[std::size_t(day * 24 + hour)].firings.size());
            lines = std::max(lines, std::min(kMaxLines, (count + perLine - 1) / perLine));
        }
        // A row's height is the padding above and below plus one mark height and gap per line: one
        // line gives 6 + 16 = 22 px, three lines give 54 px. The rows must be done before the
        // marks, because cellRect reads these tops.
        m_rowTops[std::size_t(hour + 1)] = m_rowTops[std::size_t(hour)] + 2 * kPadding + lines * (kMarkHeight + kGap);
    }

    m_markRects.assign(std::size_t(m_agenda.firings.size()), QRect());
    for (int day = 0; day < 7; ++day) {
        for (int hour = 0; hour < 24; ++hour) {
            Cell &cell = m_cells[std::size_t(day * 24 + hour)];
            const int count = int(cell.firings.size());
            // An overflowing cell gives up its last slot to the "+N" text. With 3 marks per line
            // the capacity is 9, so 12 firings show 8 marks and "+4".
            cell.shown = count > capacity ? capacity - 1 : count;
            const QRect r = cellRect(day, hour);
            for (int k = 0; k < cell.shown; ++k)
                m_markRects[std::size_t(cell.firings[std::size_t(k)])] =
                    QRect(r.left() + kPadding + (k % perLine) * (kMarkWidth + kGap),
                          r.top() + kPadding + (k / perLine) * (kMarkHeight + kGap), kMarkWidth, kMarkHeight);
        }
    }
}

QRect WeekView::focusRect(int firing) const
{
    // An index of -1, as when the week is empty, gives an empty rectangle, which paintEvent
    // answers with a ring round the whole widget.
    if (firing < 0 || firing >= m_agenda.firings.size())
        return {};
    if (const QRect r = markRect(firing); !r.isEmpty())
        return r;
    const Firing &f = m_agenda.firings[firing];
    return f.day() < 7 ? cellRect(f.day(), f.minuteOfDay() / 60) : QRect();
}

void WeekView::setCurrentMark(int index)
{
    if (index < 0 || index >= m_agenda.firings.size() || index == m_current)
        return;
    // Both the old and the new mark are repainted with a 3 px margin, which is how far the dotted
    // outer ring reaches beyond the mark.
    update(focusRect(m_current).adjusted(-3, -3, 3, 3));
    m_current = index;
    const QRect r = focusRect(index);
    update(r.adjusted(-3, -3, 3, 3));
    // Inside the week window the grid scrolls: keep the mark in sight.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(w)) {
            area->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 8, r.height() / 2 + 8);
            break;
        }
    // Screen readers learn of the move only while the grid has the focus; the child id they get is
    // the firing index.
    if (hasFocus() && QAccessible::isActive()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(index);
        QAccessible::updateAccessibility(&focus);
    }
}

void WeekView::activateMark(int index)
{
    if (index >= 0 && index < m_agenda.firings.size())
        emit programActivated(m_agenda.firings[index].row);
}

void WeekView::keyPressEvent(QKeyEvent *event)
{
    const int count = int(m_agenda.firings.size());
    if (count == 0)
        return QWidget::keyPressEvent(event);
    // The marks in time order: the agenda's own order.
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        // From -1 the next mark is 0. At the last mark the index stays put, and setCurrentMark
        // then does nothing.
        setCurrentMark(std::min(count - 1, m_current + 1));
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        setCurrentMark(std::max(0, m_current - 1));
        break;
    case Qt::Key_Home:
        setCurrentMark(0);
        break;
    case Qt::Key_End:
        setCurrentMark(count - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        activateMark(m_current);
        break;
    default:
        // QWidget ignores keys it does not handle, so they go on to the parent widgets, such as
        // the window's Escape.
        return QWidget::keyPressEvent(event);
    }
    event->accept();
}

void WeekView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void WeekView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void WeekView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Column width, and with it marks per line and row heights, depends on the widget's width, so
    // the layout is rebuilt on every resize.
    layoutMarks();
}

int WeekView::firingAt(QPoint pos) const
{
    if (pos.x() < kHourWidth || pos.y() < kHeaderHeight)
        return -1;
    const int day = (pos.x() - kHourWidth) / columnWidth();
    if (day >= 7)
        return -1;
    // upper_bound finds the first row top below y, so the row is the one before it. A y below the
    // last row gives 24 and is rejected. Example: tops 40, 62, 84 and y = 70 give row 1.
    const auto row = std::upper_bound(m_rowTops.begin(), m_rowTops.end(), pos.y()) - m_rowTops.begin() - 1;
    if (row < 0 || row >= 24)
        return -1;
    for (const int i : m_cells[std::size_t(day * 24 + int(row))].firings)
        if (m_markRects[std::size_t(i)].contains(pos))
            return i;
    return -1;
}

QString WeekView::toolTipFor(int firing) const
{
    const Firing &f = m_agenda.firings[firing];
    const TimerProgram &p = m_programs[f.row];
    // The tooltip is rich text: the title and the actions are HTML-escaped, and "<br>" separates
    // the first line from the action lines.
    QString text = QStringLiteral("%1  %2  %3")
                       .arg(m_agenda.timeOf(f).toString(QStringLiteral("HH:mm")), ZeroPadded(f.number, 3),
                            cp1252::toUnicode(p.Title).toHtmlEscaped());
    for (const QString &action : ActionsInWords(p, m_language))
        text += QStringLiteral("<br>&nbsp;&nbsp;") + action.toHtmlEscaped();
    return text;
}

bool WeekView::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const QPoint pos = static_cast<QHelpEvent *>(event)->pos();
    QString text;
    if (const int i = firingAt(pos); i >= 0) {
        text = toolTipFor(i);
    } else if (pos.x() >= kHourWidth && pos.y() >= kHeaderHeight) {
        // The "+N" of a full hour lists what it hides.
        const int day = (pos.x() - kHourWidth) / columnWidth();
        const auto row = std::upper_bound(m_rowTops.begin(), m_rowTops.end(), pos.y()) - m_rowTops.begin() - 1;
        if (day < 7 && row >= 0 && row < 24) {
            const Cell &cell = m_cells[std::size_t(day * 24 + int(row))];
            QStringList lines;
            // Starts after the shown marks, so only the firings hidden under "+N" are listed, each
            // by its first line, up to kHiddenListed of them, with an ellipsis when more remain.
            for (std::size_t k = std::size_t(cell.shown); k < cell.firings.size() && lines.size() < kHiddenListed; ++k)
                lines << toolTipFor(cell.firings[k]).section(QStringLiteral("<br>"), 0, 0);
            if (int(cell.firings.size()) - cell.shown > kHiddenListed)
                lines << QStringLiteral("…");
            text = lines.join(QStringLiteral("<br>"));
        }
    }
    // No text means no tooltip: any open one is hidden and the event is ignored, yet it is still
    // reported as handled.
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text, this);
    }
    return true;
}

void WeekView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        if (const int i = firingAt(event->position().toPoint()); i >= 0) {
            // The focus is taken first so that setCurrentMark sees hasFocus and announces the mark
            // to accessibility.
            setFocus(Qt::MouseFocusReason);
            setCurrentMark(i);
            emit programActivated(m_agenda.firings[i].row);
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

void WeekView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    const QPalette &pal = palette();
    painter.fillRect(dirty, pal.base());
    const int cw = columnWidth();
    // Day and month names in the editor's language; the order of the user's dates.
    const QLocale names = LanguageLocale(m_language);
    const QLocale user;
    const QColor grid = pal.color(QPalette::Mid);
    // The highlight colour at low alpha, so grid lines and marks stay readable on today's column.
    const QColor todayTint = [&] {
        QColor c = pal.color(QPalette::Highlight);
        c.setAlpha(40);
        return c;
    }();

    // Day headers and the today column.
    QFont bold = font();
    bold.setBold(true);
    for (int day = 0; day < 7; ++day) {
        const QDate date = m_agenda.from.isValid() ? m_agenda.from.addDays(day) : QDate();
        const QRect column(kHourWidth + day * cw, 0, cw, rowTop(24));
        const bool isToday = date.isValid() && date == m_today;
        if (isToday)
            painter.fillRect(column, todayTint);
        painter.setPen(isToday ? pal.color(QPalette::Highlight) : pal.color(QPalette::Text));
        painter.setFont(isToday ? bold : font());
        if (date.isValid()) {
            const QRect head(column.left(), 0, cw, kHeaderHeight);
            painter.drawText(head.adjusted(0, 2, 0, -kHeaderHeight / 2), Qt::AlignCenter,
                             names.dayName(date.dayOfWeek(), QLocale::LongFormat));
            painter.drawText(head.adjusted(0, kHeaderHeight / 2, 0, -2), Qt::AlignCenter,
                             ShortDateText(date, user, m_language));
        }
    }
    painter.setFont(font());

    // Hour rows.
    painter.setPen(grid);
    // Grid lines are drawn in full whatever the dirty area; 25 horizontal and 8 vertical lines
    // also close the outer edges.
    for (int hour = 0; hour <= 24; ++hour)
        painter.drawLine(0, rowTop(hour), kHourWidth + 7 * cw, rowTop(hour));
    for (int day = 0; day <= 7; ++day)
        painter.drawLine(kHourWidth + day * cw, 0, kHourWidth + day * cw, rowTop(24));
    painter.setPen(pal.color(QPalette::Text));
    for (int hour = 0; hour < 24; ++hour) {
        const QRect r(0, rowTop(hour), kHourWidth - 6, rowTop(hour + 1) - rowTop(hour));
        if (r.intersects(dirty))
            painter.drawText(r.adjusted(0, kPadding, 0, 0), Qt::AlignRight | Qt::AlignTop,
                             QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0')));
    }

    // Marks, only in the cells that need painting.
    const QFontMetrics fm(font());
    // The vertical offset that centres a line of text in a mark's height.
    const int textTop = (kMarkHeight - fm.height()) / 2;
    for (int day = 0; day < 7; ++day) {
        for (int hour = 0; hour < 24; ++hour) {
            const Cell &cell = m_cells[std::size_t(day * 24 + hour)];
            // Cells without firings or outside the dirty area are skipped, so small updates such
            // as moving the focus ring repaint little.
            if (cell.firings.empty() || !cellRect(day, hour).intersects(dirty))
                continue;
            for (int k = 0; k < cell.shown; ++k) {
                const int i = cell.firings[std::size_t(k)];
                const Firing &f = m_agenda.firings[i];
                const QRect r = m_markRects[std::size_t(i)];
                const QColor c = markColor(m_programs[f.row]);
                painter.fillRect(r, c);
                painter.setPen(c.darker(160));
                painter.drawRect(r.adjusted(0, 0, -1, -1));
                painter.setPen(ReadableTextOn(c));
                const QStaticText &label = m_numbers[f.number];
                painter.drawStaticText(r.left() + (r.width() - int(label.size().width())) / 2, r.top() + textTop, label);
            }
            if (const int hidden = int(cell.firings.size()) - cell.shown; hidden > 0) {
                // The "+N" takes slot k = shown, the one layoutMarks left free, placed with the
                // same slot arithmetic as the marks.
                const int k = cell.shown;
                const QRect r = cellRect(day, hour);
                const int perLine = marksPerLine();
                const QRect more(r.left() + kPadding + (k % perLine) * (kMarkWidth + kGap),
                                 r.top() + kPadding + (k / perLine) * (kMarkHeight + kGap), kMarkWidth, kMarkHeight);
                painter.setPen(pal.color(QPalette::Text));
                painter.drawText(more, Qt::AlignCenter, QStringLiteral("+%1").arg(hidden));
            }
        }
    }

    // The keyboard's mark: a ring in the highlight colour, doubled in the
    // text colour so it shows on any program colour and any palette.
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        if (const QRect r = focusRect(m_current); !r.isEmpty()) {
            painter.setPen(QPen(pal.color(QPalette::Highlight), 2));
            painter.drawRect(r.adjusted(-2, -2, 1, 1));
            painter.setPen(QPen(pal.color(QPalette::Text), 1, Qt::DotLine));
            painter.drawRect(r.adjusted(-3, -3, 2, 2));
        } else {
            // When there is no mark to ring, as in an empty week, the ring goes round the whole
            // widget so the focus still shows.
            painter.setPen(QPen(pal.color(QPalette::Highlight), 2));
            painter.drawRect(rect().adjusted(1, 1, -2, -2));
        }
    }
}

} // namespace horalis
