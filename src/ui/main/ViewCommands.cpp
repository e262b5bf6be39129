/*
 * Builds the View menu with its one item and opens the week window from it. The constructor names
 * the menu and its action and wires the action to showWeekAtAGlance, but sets no captions: they
 * stay empty until the owner calls retranslate. The week window shows the session's document and
 * passes the programs activated in it on to the selection.
 */
#include "ui/main/ViewCommands.h"

#include "document/ProjectSession.h"
#include "schedule/AgendaTexts.h"
#include "ui/UiLanguage.h"
#include "ui/main/CommandContext.h"
#include "ui/main/ProgramSelection.h"
#include "ui/schedule/WeekWindow.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace horalis {

ViewCommands::ViewCommands(CommandContext *context, QMenuBar *menuBar)
    : QObject(context)
    , m_context(context)
    , m_menu(new QMenu(menuBar))
    , m_weekAtAGlance(NewCommandAction(this, "WeekAtAGlance1"))
{
    m_menu->setObjectName(QStringLiteral("View1"));
    m_menu->menuAction()->setObjectName(QStringLiteral("View1"));
    m_menu->addAction(m_weekAtAGlance);
    connect(m_weekAtAGlance, &QAction::triggered, this, &ViewCommands::showWeekAtAGlance);
}

void ViewCommands::retranslate()
{
    m_menu->menuAction()->setText(Tr(agenda_text::kViewMenu, uiLanguage()));
    m_weekAtAGlance->setText(Tr(agenda_text::kWeekAtAGlance, uiLanguage()));
}

void ViewCommands::showWeekAtAGlance()
{
    // Made on first use, parented to the context's window and kept, so later calls only show,
    // raise and activate the same window.
    if (!m_weekWindow) {
        m_weekWindow = new WeekWindow(m_context->session()->document(), m_context->window());
        connect(m_weekWindow, &WeekWindow::programActivated, m_context->selection(), &ProgramSelection::selectProgram);
    }
    m_weekWindow->show();
    m_weekWindow->raise();
    m_weekWindow->activateWindow();
}

} // namespace horalis
