#include "ui/main/ProgramListView.h"

#include "ui/main/FrameContent.h"

#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace horalis {

namespace {

QList<int> sortedWithoutRepeats(QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

} // namespace

ProgramListView::ProgramListView(QWidget *parent)
    : QListView(parent)
{
    setObjectName(QStringLiteral("ScrollBox1"));
    setUniformItemSizes(true);
    setSpacing(0);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionMode(ExtendedSelection);
    setEditTriggers(NoEditTriggers);
    setDragEnabled(false);
    setTextElideMode(Qt::ElideNone);
    setLayoutMode(SinglePass);
    verticalScrollBar()->setSingleStep(frame::kHeight);
    // Below the last strip the box shows the button-shadow colour.
    setBackgroundRole(QPalette::Dark);
    viewport()->setBackgroundRole(QPalette::Dark);
}

int ProgramListView::scrollPosition() const { return verticalScrollBar()->value(); }

void ProgramListView::setScrollPosition(int y)
{
    // Rows added a moment ago must already count in the scroll bar's range.
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(y);
}

void ProgramListView::showCurrent(int row)
{
    if (!model())
        return;
    const QModelIndex index = model()->index(row, 0);
    if (!index.isValid()) {
        selectionModel()->clear();
        return;
    }
    const bool several = selectionModel()->selectedIndexes().size() > 1;
    if (m_keepSelection) {
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::Select);
    } else {
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        m_anchor = row;
    }
    if (several || m_keepSelection)
        emit rowSelectionChanged();
}

QList<int> ProgramListView::selectedRows() const
{
    QList<int> rows;
    if (!selectionModel())
        return rows;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        rows.append(index.row());
    if (currentIndex().isValid())
        rows.append(currentIndex().row());
    return sortedWithoutRepeats(rows);
}

void ProgramListView::selectRows(const QList<int> &rows)
{
    if (!model())
        return;
    QList<int> wanted = rows;
    if (currentIndex().isValid())
        wanted.append(currentIndex().row());
    wanted = sortedWithoutRepeats(wanted);
    QItemSelection selection;
    for (int row : std::as_const(wanted))
        if (row >= 0 && row < model()->rowCount())
            selection.select(model()->index(row, 0), model()->index(row, 0));
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    emit rowSelectionChanged();
}

void ProgramListView::selectAllRows()
{
    if (!model() || model()->rowCount() == 0)
        return;
    selectionModel()->select(QItemSelection(model()->index(0, 0), model()->index(model()->rowCount() - 1, 0)),
                             QItemSelectionModel::ClearAndSelect);
    emit rowSelectionChanged();
}

void ProgramListView::extendSelectionTo(int row)
{
    if (!model() || row < 0 || row >= model()->rowCount())
        return;
    const int anchor = m_anchor >= 0 && m_anchor < model()->rowCount() ? m_anchor : qMax(currentIndex().row(), 0);
    selectionModel()->select(QItemSelection(model()->index(qMin(anchor, row), 0), model()->index(qMax(anchor, row), 0)),
                             QItemSelectionModel::ClearAndSelect);
    m_anchor = anchor;
    emit rowSelectionChanged();
}

void ProgramListView::chooseWithModifiers(int row, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex index = model()->index(row, 0);
    if (modifiers & Qt::ShiftModifier) {
        extendSelectionTo(row);
    } else if (modifiers & Qt::ControlModifier) {
        const bool wasSelected = selectionModel()->isSelected(index);
        if (wasSelected && selectedRows().size() > 1) {
            selectionModel()->select(index, QItemSelectionModel::Deselect);
            // The current program leaves the selection: the nearest selected one takes its place.
            if (row == currentIndex().row()) {
                const QList<int> left = selectedRows();
                int nearest = left.first();
                for (int r : left)
                    if (r != row && qAbs(r - row) < qAbs(nearest - row))
                        nearest = r;
                row = nearest;
            } else {
                emit rowSelectionChanged();
                return;
            }
        } else {
            selectionModel()->select(index, QItemSelectionModel::Select);
        }
        m_anchor = row;
        emit rowSelectionChanged();
    } else {
        m_anchor = row;
        selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
        emit rowSelectionChanged();
        emit frameClicked(row);
        return;
    }
    m_keepSelection = true;
    emit frameClicked(row);
    m_keepSelection = false;
}

void ProgramListView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    // Every strip has the same fixed size, so new content never moves a row:
    // repainting the rows that changed is enough. QListView would lay the
    // whole list out again and repaint every visible strip at each selection.
    if (topLeft.isValid() && bottomRight.isValid() && isVisible()) {
        const QRect rows = visualRect(topLeft).united(visualRect(bottomRight));
        viewport()->update(QRect(0, rows.top(), viewport()->width(), rows.height()));
        return;
    }
    QListView::dataChanged(topLeft, bottomRight, roles);
}

void ProgramListView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && event->button() == Qt::LeftButton)
        chooseWithModifiers(index.row(), event->modifiers());
    // A right click on a strip outside the selection makes it the one program
    // the context menu speaks of; inside, the selection stays for the menu.
    if (index.isValid() && event->button() == Qt::RightButton && !selectionModel()->isSelected(index))
        chooseWithModifiers(index.row(), Qt::NoModifier);
    event->accept();
}

void ProgramListView::mouseMoveEvent(QMouseEvent *event) { event->accept(); }
void ProgramListView::mouseReleaseEvent(QMouseEvent *event) { event->accept(); }
void ProgramListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second click of a pair must not undo what Ctrl did with the first.
    if (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) {
        event->accept();
        return;
    }
    mousePressEvent(event);
}

QModelIndex ProgramListView::moveCursor(CursorAction, Qt::KeyboardModifiers)
{
    // Keys that walk the list reach the window's handler; the view never moves on its own.
    return currentIndex();
}

} // namespace horalis
