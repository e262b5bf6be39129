#pragma once
// What the command objects of the main window share: the window they speak
// over, the session they work on, the prompts that ask the user, the program
// selection, and the progress dialog of the long operations, which is created
// the first time one runs.

#include "ui/dialogs/ProgressDialog.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QMainWindow;

namespace horalis {

class ProgramSelection;
class ProjectSession;
class Prompts;
struct SessionResult;

class CommandContext : public QObject {
    Q_OBJECT
public:
    CommandContext(QMainWindow *window, ProjectSession *session, Prompts *prompts, ProgramSelection *selection);

    QMainWindow *window() const { return m_window; }
    ProjectSession *session() const { return m_session; }
    Prompts *prompts() const { return m_prompts; }
    ProgramSelection *selection() const { return m_selection; }

    ProgressDialog *progressDialog();
    // Shows the progress dialog modally while `operation` runs.
    void runProgress(ProgressDialog::Mode mode, ProgressDialog::Operation operation);
    // The error or warning a result carries, if any.
    void showProblem(const SessionResult &result);
    // A passing note in the status bar: errors have their message boxes, success needs no click.
    void showNote(const QString &note);
    // Takes the keyboard focus from every control, so that the list's keys reach the window.
    void releaseFocus();

    // While a transfer runs every command is paused: each action of the
    // window that was enabled is disabled, so that a shortcut or a timer
    // cannot start a second command, and the command states wait. Resumed,
    // the actions come back as they were and `commandsResumed` tells the
    // command states to look again.
    bool commandsPaused() const { return m_paused; }
    void setCommandsPaused(bool paused);

signals:
    void commandsResumed();

private:
    QMainWindow *m_window;
    ProjectSession *m_session;
    Prompts *m_prompts;
    ProgramSelection *m_selection;
    QPointer<ProgressDialog> m_progressDialog;
    bool m_paused = false;
    QList<QPointer<QAction>> m_pausedActions;
};

// A command's action, owned by `owner`, named as users, tests and scripts know it.
// Its picture, MainIcon(icon), is only named here: LoadCommandIcons() reads it.
QAction *NewCommandAction(QObject *owner, const char *objectName, const char *icon = nullptr,
                          const QKeySequence &shortcut = {});
// Gives every command action under `root` the picture it was made with. Reading
// the drawings is a good part of the window's start: it waits until the window
// is on screen, and is done before the window's first paint.
void LoadCommandIcons(QObject *root);

} // namespace horalis
