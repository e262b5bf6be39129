#pragma once
// The commands for several programs at once: Select All, the Selected
// Programs menu (colour group, active or not, shift times), Copy to Days,
// Series, and the CSV export and import. The object owns its actions, keeps
// them enabled as the session and the list's selection allow, and takes over
// Cut, Copy, Delete, Paste and Move when more than one program is selected.

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace horalis {

class ProgramListView;
class ProjectSession;
class Prompts;
struct BulkResult;

class BulkEditCommands : public QObject {
    Q_OBJECT
public:
    BulkEditCommands(ProjectSession *session, ProgramListView *list, Prompts *prompts, QWidget *window);

    // Puts the commands in the Edit menu, in the File menu before `fileBefore`
    // (at the end when null), and gives the list its context menu: the list
    // commands `listActions` of the window first, then these.
    void attach(QMenu *editMenu, QMenu *fileMenu, QAction *fileBefore, const QList<QAction *> &listActions);

    // The selected rows, in list order.
    QList<int> selectedRows() const;

    // Each does its work and returns true when several programs are selected
    // (Paste: when the clipboard holds several); false leaves the one-program
    // command to the window.
    bool deleteSelected();
    bool cutSelected();
    bool copySelected();
    bool pasteSeveral();
    bool moveSelected(int direction);

    void selectAll();
    void setColorGroup(int group);
    void setActive(bool active);
    void shiftTimes();
    void copyToDays();
    void series();
    void exportCsv();
    void importCsv();

    QAction *selectAllAction() const { return m_selectAll; }
    QMenu *selectedMenu() const { return m_selectedMenu; }
    QMenu *colorMenu() const { return m_colorMenu; }
    QAction *activateAction() const { return m_activate; }
    QAction *deactivateAction() const { return m_deactivate; }
    QAction *shiftAction() const { return m_shift; }
    QAction *copyToDaysAction() const { return m_copyToDays; }
    QAction *seriesAction() const { return m_series; }
    QAction *exportCsvAction() const { return m_exportCsv; }
    QAction *importCsvAction() const { return m_importCsv; }

    void retranslate();
    void updateStates();
    // While it answers true (a transfer holds every command), the states stay as they are.
    void setPausedCheck(std::function<bool()> paused) { m_paused = std::move(paused); }

private:
    // The rows the result names stay selected, the current one in view; a
    // message the result carries is shown.
    void finish(const BulkResult &result);
    QString folder() const;

    ProjectSession *m_session;
    QPointer<ProgramListView> m_list;
    Prompts *m_prompts;
    QWidget *m_window;
    QAction *m_selectAll;
    QMenu *m_selectedMenu;
    QMenu *m_colorMenu;
    QList<QAction *> m_colorActions;
    QAction *m_activate;
    QAction *m_deactivate;
    QAction *m_shift;
    QAction *m_copyToDays;
    QAction *m_series;
    QAction *m_exportCsv;
    QAction *m_importCsv;
    std::function<bool()> m_paused;
};

} // namespace horalis
