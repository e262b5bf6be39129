#pragma once
// The findings window: the schedule checks of the open project, one row per
// finding (severity, program number, message). Not modal: it stays beside
// the main window and follows every change of the document.

#include <QWidget>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace horalis {

class ProjectDocument;
class ScheduleFindings;

class FindingsWindow : public QWidget {
    Q_OBJECT
public:
    explicit FindingsWindow(ProjectDocument *document, QWidget *parent = nullptr);

    // Captions and messages in the interface language.
    void applyLanguage();

    QTreeWidget *list() const { return m_list; }
    QLabel *summary() const { return m_summary; }

signals:
    // The user asked for the program of a finding (double-click or Enter):
    // its position in the list.
    void programActivated(int row);

protected:
    // Re-captions itself when the window announces a new language.
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fill();
    void activate(QTreeWidgetItem *item);

    ScheduleFindings *m_findings;
    QTreeWidget *m_list;
    QLabel *m_summary;
};

} // namespace horalis
