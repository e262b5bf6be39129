/*
 * Holds what the main window's commands share: the window, session, prompts and selection, a
 * progress dialog created on first use, status-bar notes, and a pause that disables every enabled
 * action of the window. NewCommandAction and LoadCommandIcons work as a pair. The first stores an
 * icon name in a property of the new action; the second later sets the icon and clears the
 * property, so a second pass loads nothing again.
 */
#include "ui/main/CommandContext.h"

#include "document/ProjectSession.h"
#include "ui/Prompts.h"
#include "ui/main/MainIcons.h"
#include "ui/main/ProgramListView.h"
#include "ui/main/ProgramSelection.h"

#include <QAction>
#include <QMainWindow>
#include <QStatusBar>

#include <utility>

namespace horalis {

namespace {

// The picture a command action waits for (LoadCommandIcons).
const char *const kIconProperty = "horalisIconName";

} // namespace

// Parented to the window, so it is deleted with it.
CommandContext::CommandContext(QMainWindow *window, ProjectSession *session, Prompts *prompts,
                               ProgramSelection *selection)
    : QObject(window)
    , m_window(window)
    , m_session(session)
    , m_prompts(prompts)
    , m_selection(selection)
{
}

// Created once and tied to the program list view of the selection.
ProgressDialog *CommandContext::progressDialog()
{
    if (!m_progressDialog) {
        m_progressDialog = new ProgressDialog(m_window);
        m_progressDialog->setProgramList(m_selection->listView());
    }
    return m_progressDialog;
}

void CommandContext::runProgress(ProgressDialog::Mode mode, ProgressDialog::Operation operation)
{
    ProgressDialog *dialog = progressDialog();
    dialog->setOperation(mode, std::move(operation));
    dialog->run();
    // The operation is cleared after run() returns, so the dialog keeps nothing of it until the
    // next run.
    dialog->setOperation(mode, {});
}

// Only Failed and Full results show a message; every other status shows nothing.
void CommandContext::showProblem(const SessionResult &result)
{
    if (result.status == SessionResult::Status::Failed)
        m_prompts->error(m_window, result.message);
    else if (result.status == SessionResult::Status::Full)
        m_prompts->warn(m_window, result.message);
}

void CommandContext::showNote(const QString &note)
{
    // A note stays on the status bar for 8 seconds unless replaced.
    constexpr int kNoteMs = 8000;
    m_window->statusBar()->showMessage(note, kNoteMs);
}

void CommandContext::releaseFocus()
{
    if (QWidget *focused = m_window->focusWidget())
        focused->clearFocus();
}

// Asking for the state already in effect does nothing. Only the actions enabled at pause time are
// recorded, so resuming does not enable actions that were already disabled. QPointer skips any
// action deleted meanwhile.
void CommandContext::setCommandsPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    if (paused) {
        const QList<QAction *> actions = m_window->findChildren<QAction *>();
        for (QAction *action : actions) {
            if (action->isEnabled()) {
                action->setEnabled(false);
                m_pausedActions.append(action);
            }
        }
        return;
    }
    for (const QPointer<QAction> &action : std::exchange(m_pausedActions, {}))
        if (action)
            action->setEnabled(true);
    emit commandsResumed();
}

void LoadCommandIcons(QObject *root)
{
    for (QAction *action : root->findChildren<QAction *>()) {
        const QByteArray icon = action->property(kIconProperty).toByteArray();
        if (icon.isEmpty())
            continue;
        action->setIcon(MainIcon(icon.constData()));
        action->setProperty(kIconProperty, QVariant());
    }
}

// No icon is set here; the name waits in the property until LoadCommandIcons runs. A null icon
// name or an empty shortcut leaves that part unset.
QAction *NewCommandAction(QObject *owner, const char *objectName, const char *icon, const QKeySequence &shortcut)
{
    auto *action = new QAction(owner);
    action->setObjectName(QLatin1String(objectName));
    if (icon)
        action->setProperty(kIconProperty, QByteArray(icon));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

} // namespace horalis
