#pragma once
// Edit > "Holiday Period...": asks with the holiday dialog, then adds the
// planned switch programs to the project. The main window only creates this object.

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace horalis {

class ProjectDocument;
class ProjectSession;
class Prompts;
struct HolidayPlan;

class HolidayCommands : public QObject {
    Q_OBJECT
public:
    // Appends the item to `editMenu`. The programs go straight into `document`.
    HolidayCommands(QWidget *window, ProjectDocument *document, Prompts *prompts, QMenu *editMenu);
    // The same, the programs added through the session as one undo step.
    HolidayCommands(QWidget *window, ProjectSession *session, Prompts *prompts, QMenu *editMenu);

    QAction *holidayAction() const { return m_holiday; }
    void holidayPeriod();

signals:
    // The programs were added at rows first..first + count - 1.
    void programsAdded(int first, int count);

private:
    void caption();

    QWidget *m_window;
    ProjectDocument *m_document;
    ProjectSession *m_session = nullptr;
    Prompts *m_prompts;
    QAction *m_holiday;
};

// Appends the plan's programs to the document, in order; returns the first row.
int AppendPlannedPrograms(ProjectDocument &document, const HolidayPlan &plan);

} // namespace horalis
