#pragma once
// ScrollBox1: the program strips stacked top to bottom, one 28-pixel row per
// program, scrolled by pixels. The program selection alone decides which
// program is current: a click is reported and changes nothing by itself.
//
// Beside the current program the list keeps an extended selection (Ctrl and
// Shift with a click, Shift with the arrows, Select All): the programs the
// commands for several programs work on. It always holds the current one.

#include <QListView>

namespace horalis {

class ProgramListView : public QListView {
    Q_OBJECT
public:
    explicit ProgramListView(QWidget *parent = nullptr);

    int scrollPosition() const;
    void setScrollPosition(int y); // limited to the scroll bar's range
    // Makes `row` current and selected (or nothing for -1) without any signal
    // to the window; the other selected rows go unless keepSelection is on.
    void showCurrent(int row);

    // The selected rows in list order (the current one among them).
    QList<int> selectedRows() const;
    // Selects `rows` besides the current row, which stays.
    void selectRows(const QList<int> &rows);
    void selectAllRows();
    // Shift with an arrow or a click: the rows from the anchor (the last row
    // chosen alone or with Ctrl) to `row`.
    void extendSelectionTo(int row);
    // While on, the current program changing keeps the selection.
    void setKeepSelection(bool keep) { m_keepSelection = keep; }

signals:
    // A strip was clicked (any part of it): the selection handler runs.
    void frameClicked(int row);
    // The extended selection changed (not only the current row).
    void rowSelectionChanged();

protected:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

public:
    void keyboardSearch(const QString &) override {}
private:
    void chooseWithModifiers(int row, Qt::KeyboardModifiers modifiers);
    bool m_keepSelection = false;
    int m_anchor = -1;
};

} // namespace horalis
