#pragma once
// Which program is current, as the program list shows it: a click on a strip,
// the arrow keys, Home, End and the wheel set the session's current program,
// and the list draws and scrolls to whatever the session makes current.

#include <QObject>

class QMainWindow;

namespace horalis {

class ProgramListModel;
class ProgramListView;
class ProjectDocument;
class ProjectSession;

class ProgramSelection : public QObject {
    Q_OBJECT
public:
    // Keys and wheel turns anywhere in `window` walk the list, unless a
    // control that uses them itself has the focus.
    ProgramSelection(QMainWindow *window, ProjectSession *session, ProgramListModel *model, ProgramListView *list);

    ProgramListView *listView() const { return m_list; }

    // The user picks the program at `row`; out of range does nothing.
    void selectProgram(int row);
    // The first program, with the list scrolled to the top.
    void selectFirst();
    // Scrolls the list so that `row`'s strip is at the top.
    void scrollTo(int row);
    // Scrolls the list, only when needed, so that the current program's strip shows.
    void bringCurrentIntoView();
    // `key` is a Qt::Key (Up, Down, Home, End; anything else is ignored).
    void navigateByKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Picks a program and shows it at the top of the list, as the findings and
    // week windows and the holidays do.
    void showProgram(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The list's current strip follows the session.
    void showCurrent();

    QMainWindow *m_window;
    ProjectSession *m_session;
    ProjectDocument *m_document;
    ProgramListModel *m_model;
    ProgramListView *m_list;
    int m_shownCurrent = -1; // the strip drawn as current
    int m_wheelAccumulator = 0;
};

} // namespace horalis
