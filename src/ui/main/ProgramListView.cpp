#include "ui/main/ProgramListView.h"

#include "ui/main/FrameContent.h"

#include <QMouseEvent>
#include <QScrollBar>

namespace horalis {

ProgramListView::ProgramListView(QWidget *parent)
    : QListView(parent)
{
    setObjectName(QStringLiteral("ScrollBox1"));
    setUniformItemSizes(true);
    setSpacing(0);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionMode(SingleSelection);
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
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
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
        emit frameClicked(index.row());
    event->accept();
}

void ProgramListView::mouseMoveEvent(QMouseEvent *event) { event->accept(); }
void ProgramListView::mouseReleaseEvent(QMouseEvent *event) { event->accept(); }
void ProgramListView::mouseDoubleClickEvent(QMouseEvent *event) { mousePressEvent(event); }

QModelIndex ProgramListView::moveCursor(CursorAction, Qt::KeyboardModifiers)
{
    // Keys that walk the list reach the window's handler; the view never moves on its own.
    return currentIndex();
}

} // namespace horalis
