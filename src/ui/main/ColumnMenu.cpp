#include "ui/main/ColumnMenu.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QWidgetAction>

namespace horalis {

// The grid inside the menu: paints the entries column by column with the
// style's own menu item look, tracks the hovered entry and hands the chosen
// one back to the menu. It reads text, icon and enabled state from the
// entries at paint time, so re-captioning or disabling needs no syncing.
class ColumnGrid : public QWidget {
public:
    explicit ColumnGrid(ColumnMenu *menu)
        : QWidget(nullptr)
        , m_menu(menu)
    {
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_Hover);
    }

    // Recomputes the cell size and the visible entries (before each show).
    void relayout()
    {
        m_visible.clear();
        for (QAction *a : m_menu->entries())
            if (a->isVisible())
                m_visible << a;
        int textWidth = 0;
        const QFontMetrics fm(font());
        for (QAction *a : std::as_const(m_visible))
            textWidth = qMax(textWidth, fm.horizontalAdvance(a->text()));
        QStyleOptionMenuItem opt = option(nullptr, QRect());
        const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_menu);
        m_cell = style()->sizeFromContents(QStyle::CT_MenuItem, &opt,
                                           QSize(textWidth, qMax(fm.height(), iconSize)), m_menu);
        m_hover = -1;
        updateGeometry();
        update();
    }

    QSize sizeHint() const override
    {
        const int rows = qMin(int(m_visible.size()), m_menu->rowsPerColumn());
        return QSize(columns() * m_cell.width() + (columns() - 1) * gap(), rows * m_cell.height());
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        for (int i = 0; i < m_visible.size(); ++i) {
            const QRect r = cellRect(i);
            if (!r.intersects(event->rect()))
                continue;
            QStyleOptionMenuItem opt = option(m_visible.at(i), r);
            if (i == m_hover && m_visible.at(i)->isEnabled())
                opt.state |= QStyle::State_Selected;
            style()->drawControl(QStyle::CE_MenuItem, &opt, &p, m_menu);
        }
        if (m_menu->columnBar()) {
            p.setPen(palette().color(QPalette::Mid));
            for (int c = 1; c < columns(); ++c) {
                const int x = c * (m_cell.width() + gap()) - gap() / 2 - 1;
                p.drawLine(x, 2, x, height() - 3);
            }
        }
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        // Dragging from the control that opened the menu onto an entry is a
        // choice too, once the pointer has really left the opening point.
        if (!m_armed && event->buttons() != Qt::NoButton
            && (event->globalPosition().toPoint() - m_openedAt).manhattanLength() >= QApplication::startDragDistance())
            m_armed = true;
        setHover(indexAt(event->position().toPoint()));
    }
    void leaveEvent(QEvent *) override { setHover(-1); }
    void mousePressEvent(QMouseEvent *event) override
    {
        m_armed = true;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // A menu opened by a press sees the release of that same click: it
        // chooses nothing, as in an ordinary menu.
        event->accept();
        if (!m_armed)
            return;
        const int i = indexAt(event->position().toPoint());
        if (i >= 0 && m_visible.at(i)->isEnabled())
            m_menu->choose(m_visible.at(i));
    }

    void showEvent(QShowEvent *) override
    {
        m_armed = false;
        m_openedAt = QCursor::pos();
        setFocus(Qt::PopupFocusReason);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        const int rows = m_menu->rowsPerColumn();
        int i = m_hover;
        switch (event->key()) {
        case Qt::Key_Down: i = i < 0 ? 0 : i + 1; break;
        case Qt::Key_Up: i = i < 0 ? 0 : i - 1; break;
        case Qt::Key_Right: i = i < 0 ? 0 : i + rows; break;
        case Qt::Key_Left: i = i < 0 ? 0 : i - rows; break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (m_hover >= 0 && m_visible.at(m_hover)->isEnabled())
                m_menu->choose(m_visible.at(m_hover));
            return;
        default:
            // Escape and the rest go to the menu, which closes itself.
            event->ignore();
            return;
        }
        if (i >= 0 && i < m_visible.size())
            setHover(i);
    }

    bool focusNextPrevChild(bool) override { return false; }

private:
    int columns() const
    {
        const int rows = m_menu->rowsPerColumn();
        return qMax(1, int((m_visible.size() + rows - 1) / rows));
    }
    int gap() const { return m_menu->columnBar() ? 6 : 0; }
    QRect cellRect(int i) const
    {
        const int rows = m_menu->rowsPerColumn();
        return QRect((i / rows) * (m_cell.width() + gap()), (i % rows) * m_cell.height(), m_cell.width(),
                     m_cell.height());
    }
    int indexAt(const QPoint &pos) const
    {
        if (m_cell.isEmpty() || pos.x() < 0 || pos.y() < 0)
            return -1;
        const int column = pos.x() / (m_cell.width() + gap());
        const int row = pos.y() / m_cell.height();
        const int i = column * m_menu->rowsPerColumn() + row;
        if (row >= m_menu->rowsPerColumn() || i >= m_visible.size() || !cellRect(i).contains(pos))
            return -1;
        return i;
    }
    void setHover(int i)
    {
        if (i == m_hover)
            return;
        if (m_hover >= 0)
            update(cellRect(m_hover));
        m_hover = i;
        if (m_hover >= 0)
            update(cellRect(m_hover));
    }
    QStyleOptionMenuItem option(QAction *a, const QRect &r) const
    {
        QStyleOptionMenuItem opt;
        opt.initFrom(m_menu);
        opt.palette = palette();
        opt.state = QStyle::State_None;
        opt.font = font();
        opt.fontMetrics = QFontMetrics(font());
        opt.checkType = QStyleOptionMenuItem::NotCheckable;
        opt.menuItemType = QStyleOptionMenuItem::Normal;
        opt.maxIconWidth = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_menu) + 4;
        opt.reservedShortcutWidth = 0;
        opt.menuRect = rect();
        opt.rect = r;
        if (a) {
            opt.text = a->text();
            opt.icon = a->icon();
            if (a->isEnabled())
                opt.state |= QStyle::State_Enabled;
            else
                opt.palette.setCurrentColorGroup(QPalette::Disabled);
        }
        return opt;
    }

    ColumnMenu *m_menu;
    QList<QAction *> m_visible;
    QSize m_cell;
    int m_hover = -1;
    // A press inside the grid (or a drag away from the opening point) since
    // the menu opened: only then does a release choose.
    bool m_armed = false;
    QPoint m_openedAt;
};

ColumnMenu::ColumnMenu(int rowsPerColumn, QWidget *parent)
    : QMenu(parent)
    , m_rows(qMax(1, rowsPerColumn))
{
    // The grid is built on the first show only: most of these menus are never
    // opened in a session, and building them all must stay cheap at start-up.
    connect(this, &QMenu::aboutToShow, this, &ColumnMenu::ensureGrid);
}

ColumnMenu::~ColumnMenu() = default;

QAction *ColumnMenu::addEntry(const QString &text, const QIcon &icon, int tag)
{
    auto *entry = new QAction(icon, text, this);
    entry->setData(tag);
    m_entries.append(entry);
    return entry;
}

QAction *ColumnMenu::entryByTag(int tag) const
{
    for (QAction *a : m_entries)
        if (a->data().toInt() == tag)
            return a;
    return nullptr;
}

void ColumnMenu::ensureGrid()
{
    if (!m_grid) {
        m_grid = new ColumnGrid(this);
        m_gridAction = new QWidgetAction(this);
        m_gridAction->setDefaultWidget(m_grid);
        addAction(m_gridAction);
    }
    m_grid->relayout();
    // QMenu caches its item geometry; a changed action makes it measure the
    // grid again (captions change with the language, visibility by design).
    m_gridAction->setData(m_gridAction->data().toInt() + 1);
}

void ColumnMenu::choose(QAction *entry)
{
    if (!entry || !entry->isEnabled())
        return;
    // The path of a keyboard choice in QMenu: the entry becomes the menu's
    // current action and Return activates it, which closes every menu of the
    // chain and hands the entry to the exec() that opened it.
    setActiveAction(entry);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &enter);
}

} // namespace horalis
