#include "ui/schedule/HolidayCommands.h"

#include "document/ProjectSession.h"
#include "model/ProjectDocument.h"
#include "schedule/HolidayPeriod.h"
#include "schedule/HolidayTexts.h"
#include "ui/Prompts.h"
#include "ui/UiLanguage.h"
#include "ui/schedule/HolidayDialog.h"

#include <QAction>
#include <QMenu>

namespace horalis {

HolidayCommands::HolidayCommands(QWidget *window, ProjectDocument *document, Prompts *prompts, QMenu *editMenu)
    : QObject(window)
    , m_window(window)
    , m_document(document)
    , m_prompts(prompts)
    , m_holiday(new QAction(this))
{
    m_holiday->setObjectName(QStringLiteral("HolidayPeriod1"));
    connect(m_holiday, &QAction::triggered, this, &HolidayCommands::holidayPeriod);
    editMenu->addSeparator();
    editMenu->addAction(m_holiday);
    connect(editMenu, &QMenu::aboutToShow, this, &HolidayCommands::caption);
    caption();
}

HolidayCommands::HolidayCommands(QWidget *window, ProjectSession *session, Prompts *prompts, QMenu *editMenu)
    : HolidayCommands(window, session->document(), prompts, editMenu)
{
    m_session = session;
}

void HolidayCommands::caption() { m_holiday->setText(Tr(holiday_text::kMenu, uiLanguage())); }

void HolidayCommands::holidayPeriod()
{
    HolidayDialog dialog(m_window, m_document->programs(), QDate::currentDate());
    if (m_prompts->execDialog(&dialog) != QDialog::Accepted)
        return;
    // Planned again on the list as it is now, whatever the dialog showed.
    const HolidayPeriod period = dialog.period();
    const HolidayPlan plan = PlanHolidayPeriod(m_document->programs(), period, uiLanguage());
    if (plan.problem != HolidayProblem::None) {
        m_prompts->warn(m_window, HolidaySummary(plan, period, uiLanguage()));
        return;
    }
    if (m_session) {
        const int first = m_document->count();
        const SessionResult added = m_session->addPrograms(plan.programs, DocumentText::HolidayPeriod);
        if (!added.ok()) {
            m_prompts->warn(m_window, added.message);
            return;
        }
        emit programsAdded(first, int(plan.programs.size()));
        return;
    }
    const int first = AppendPlannedPrograms(*m_document, plan);
    emit programsAdded(first, int(plan.programs.size()));
}

int AppendPlannedPrograms(ProjectDocument &document, const HolidayPlan &plan)
{
    const int first = document.count();
    for (const TOrvikProg &program : plan.programs) {
        const int row = document.appendNewProgram();
        if (row < 0)
            break; // the plan counted the room; a full list is never reached
        document.modifyProgram(row, [&program](TOrvikProg &p) { p = program; });
    }
    return first;
}

} // namespace horalis
