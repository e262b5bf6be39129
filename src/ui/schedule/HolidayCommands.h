#pragma once
// Edit > "Holiday Period..." and "Holiday Periods from Calendar...": ask with
// their dialogs, then add the planned switch programs to the project. The
// Edit commands create this object in their menu.

#include "model/ProgramList.h"
#include "text/OwnTexts.h"

#include <QDate>
#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace horalis {

class ProjectDocument;
class ProjectSession;
class Prompts;
struct HolidayPeriod;
struct HolidayPlan;

class HolidayCommands : public QObject {
    Q_OBJECT
public:
    // Appends the items to `editMenu`. The programs go straight into `document`.
    HolidayCommands(QWidget *window, ProjectDocument *document, Prompts *prompts, QMenu *editMenu);
    // The same, the programs added through the session as one undo step.
    HolidayCommands(QWidget *window, ProjectSession *session, Prompts *prompts, QMenu *editMenu);

    QAction *holidayAction() const { return m_holiday; }
    QAction *calendarAction() const { return m_calendar; }
    // Captions in the current language; the owner of the menu calls it.
    void retranslate();
    void holidayPeriod();
    void holidayCalendar();

signals:
    // The programs were added at rows first..first + count - 1.
    void programsAdded(int first, int count);

private:
    // Programs left on that would bring a silenced one back: asks whether to
    // silence them too, and adds them to every period when the answer is yes.
    void offerToSilenceReactivating(QList<HolidayPeriod> &periods, QDate today);
    void add(const HolidayPlan &plan, const OwnText &step);

    QWidget *m_window;
    ProjectDocument *m_document;
    ProjectSession *m_session = nullptr;
    Prompts *m_prompts;
    QAction *m_holiday;
    QAction *m_calendar;
};

// Appends the plan's programs to the document, in order; returns the first row.
int AppendPlannedPrograms(ProjectDocument &document, const HolidayPlan &plan);

} // namespace horalis
