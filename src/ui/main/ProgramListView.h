#pragma once
// ScrollBox1: the program strips stacked top to bottom, one 28-pixel row per
// program, scrolled by pixels. The program selection alone decides which
// program is current: a click is reported and changes nothing by itself.

#include <QListView>

namespace horalis {

class ProgramListView : public QListView {
    Q_OBJECT
public:
    explicit ProgramListView(QWidget *parent = nullptr);

    int scrollPosition() const;
    void setScrollPosition(int y); // limited to the scroll bar's range
    // Makes `row` current and selected (or nothing for -1) without any signal to the window.
    void showCurrent(int row);

signals:
    // A strip was clicked (any part of it): the selection handler runs.
    void frameClicked(int row);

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
};

} // namespace horalis
