/*
 * Ties the session's current program to the list view in both directions. Clicks arrive as
 * frameClicked, and keys and wheel turns come through an application-wide event filter that calls
 * navigateByKey. Both paths end in selectProgram, which only sets the session's current row. The
 * session's currentChanged, and each insert, removal, swap or reset in the document, then runs
 * showCurrent, which moves the list's selection and repaints the old and new strips.
 */
#include "ui/main/ProgramSelection.h"

#include "document/ProjectSession.h"
#include "model/ProjectDocument.h"
#include "ui/main/FrameContent.h"
#include "ui/main/ListNavigation.h"
#include "ui/main/ProgramListModel.h"
#include "ui/main/ProgramListView.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWheelEvent>

namespace horalis {

namespace {

// One notch of a common mouse wheel reports an angleDelta of 120.
constexpr int kWheelNotch = 120;

// Controls that use the arrow keys and the wheel themselves while they have the focus.
bool isEditingControl(const QWidget *widget, const QWidget *list)
{
    // Walks from the focus widget up to its window. The list is tested first because it is itself
    // a QAbstractItemView and would otherwise count as an editing control.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w == list)
            return false;
        if (qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w)
            || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w)
            || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QAbstractItemView *>(w)
            // The menu bar in keyboard mode (after Alt) holds the keyboard as well.
            || qobject_cast<const QMenuBar *>(w) || qobject_cast<const QMenu *>(w))
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

} // namespace

ProgramSelection::ProgramSelection(QMainWindow *window, ProjectSession *session, ProgramListModel *model,
                                   ProgramListView *list)
    : QObject(window)
    , m_window(window)
    , m_session(session)
    , m_document(session->document())
    , m_model(model)
    , m_list(list)
{
    connect(m_list, &ProgramListView::frameClicked, this, &ProgramSelection::selectProgram);
    connect(m_session, &ProjectSession::currentChanged, this, &ProgramSelection::showCurrent);
    // Rows shift with these changes, so the current row is shown again even when the session's
    // number stays the same.
    for (auto signal : {&ProjectDocument::programInserted, &ProjectDocument::programRemoved,
                        &ProjectDocument::programsSwapped})
        connect(m_document, signal, this, [this](int) { showCurrent(); });
    connect(m_document, &ProjectDocument::resetDone, this, &ProgramSelection::showCurrent);
    showCurrent();
    // The filter sees the events of every widget in the application; eventFilter keeps only those
    // of this window.
    qApp->installEventFilter(this);
}

void ProgramSelection::showCurrent()
{
    const int row = m_session->current();
    // The strip shown before is repainted so that it loses its current look, but only if that row
    // still exists, since a removal may have shortened the list.
    if (m_shownCurrent != row && m_shownCurrent >= 0 && m_shownCurrent < m_document->count())
        m_model->refreshRow(m_shownCurrent);
    m_shownCurrent = row;
    // The view changes its selection without emitting frameClicked, so this does not loop back
    // into selectProgram.
    m_list->showCurrent(row);
    if (row >= 0)
        m_model->refreshRow(row);
}

void ProgramSelection::selectProgram(int row)
{
    if (row < 0 || row >= m_document->count())
        return;
    m_session->setCurrent(row);
    // Once the focus is gone, no editing control holds the arrow keys, so the next key walks the
    // list.
    if (QWidget *focused = m_window->focusWidget())
        focused->clearFocus();
}

void ProgramSelection::selectFirst()
{
    if (m_document->count() == 0)
        return;
    selectProgram(0);
    m_list->setScrollPosition(0);
}

void ProgramSelection::scrollTo(int row)
{
    if (row >= 0 && row < m_document->count())
        m_list->setScrollPosition(row * frame::kHeight);
}

void ProgramSelection::showProgram(int row)
{
    if (m_document->count() == 0)
        return;
    selectProgram(row);
    scrollTo(row);
}

void ProgramSelection::bringCurrentIntoView()
{
    // Only when the strip is out of sight, so that a visible selection does
    // not make the list jump.
    const int row = m_session->current();
    if (row < 0 || row >= m_document->count())
        return;
    const int top = row * frame::kHeight;
    const int bottom = top + frame::kHeight;
    const int position = m_list->scrollPosition();
    const int height = m_list->viewport()->height();
    // Example with strips 28 high: row 10 spans 280 to 308. At position 0 in a viewport 200 high
    // its bottom is out of sight, so the list scrolls to 108 and the strip ends at the bottom
    // edge.
    if (top < position)
        m_list->setScrollPosition(top);
    else if (bottom > position + height)
        m_list->setScrollPosition(qMax(0, bottom - height));
}

void ProgramSelection::navigateByKey(int key, Qt::KeyboardModifiers modifiers)
{
    const NavigationStep step = NavigateKey(key, m_session->current(), m_document->count(), m_list->scrollPosition(),
                                            m_list->viewport()->height(), frame::kHeight);
    // A negative row means the key moves nothing.
    if (step.row < 0)
        return;
    if (modifiers & Qt::ShiftModifier) {
        // The selection stretches from its anchor to the new current program.
        m_list->extendSelectionTo(step.row);
        // The flag is on during selectProgram, so the showCurrent run from currentChanged adds the
        // new current row to the range just selected instead of clearing it.
        m_list->setKeepSelection(true);
        selectProgram(step.row);
        m_list->setKeepSelection(false);
    } else {
        selectProgram(step.row);
    }
    if (step.scroll)
        m_list->setScrollPosition(*step.scroll);
}

bool ProgramSelection::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::Wheel) || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    // Events of other windows, and any event while a popup or a modal dialog is open, pass on
    // untouched.
    if (widget->window() != m_window || QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return false;

    QWidget *focused = QApplication::focusWidget();
    const bool editing = focused && focused->window() == m_window && isEditingControl(focused, m_list);
    if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Consuming the key stops the focused widget from acting on it as well.
        if ((key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Home || key == Qt::Key_End) && !editing) {
            navigateByKey(key, static_cast<QKeyEvent *>(event)->modifiers());
            return true;
        }
        return false;
    }

    // The wheel walks the list like the arrow keys, wherever the pointer is,
    // unless it turns over the editing control that has the focus.
    if (editing && isEditingControl(widget, m_list) && (widget == focused || widget->isAncestorOf(focused)))
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    // Deltas are summed so that small high-resolution steps add up: four events of 30 make one
    // step of 120, and any remainder waits for the next event. A positive sum moves up.
    m_wheelAccumulator += wheel->angleDelta().y();
    while (m_wheelAccumulator >= kWheelNotch) {
        m_wheelAccumulator -= kWheelNotch;
        navigateByKey(Qt::Key_Up);
    }
    while (m_wheelAccumulator <= -kWheelNotch) {
        m_wheelAccumulator += kWheelNotch;
        navigateByKey(Qt::Key_Down);
    }
    // Consumed even when no full notch was reached, so the view never scrolls by pixels on its
    // own.
    return true;
}

} // namespace horalis
