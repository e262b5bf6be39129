#pragma once
// The editor's main window: menus and tool bar, the program list above the
// editor panel. The project is the session's: each command asks the user,
// calls one session operation and shows its result; the list, the panel, the
// command states and the title follow the session's and the document's signals.
//
// The parts live in their own files: MenuBuilder.cpp (actions, menus, tool
// bar, captions), ProjectCommands.cpp (File), ListCommands.cpp (Edit and
// undo), TransferCommands.cpp (the player link), MainWindow.cpp (composition,
// selection, keyboard and wheel, start and close).

#include "model/ProgramList.h"
#include "storage/LocaleFormats.h"
#include "text/Language.h"
#include "text/OwnTexts.h"
#include "ui/dialogs/ProgressDialog.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QActionGroup;
class QMenu;
class QTimer;
class QToolBar;

namespace horalis {

class ComPortDialog;
class EditorPanel;
class FindingsWindow;
class ProgramListModel;
class ProgramListView;
class ProjectDocument;
class ProjectSession;
struct SessionResult;
class Prompts;
struct Settings;
class CommandsPaused;
class PlayerLink;
class AboutBox;
class BulkEditCommands;
class PropertiesDialog;
class VerificationWindow;
class WeekWindow;
enum class LinkResult : quint8;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `executableDirectory` is where the schedule file goes by default; empty
    // means the directory of the running program.
    MainWindow(Prompts *prompts, const QString &settingsPath, const QString &executableDirectory = QString(),
               QWidget *parent = nullptr);
    ~MainWindow() override;

    ProjectSession *session() const { return m_session; }
    ProjectDocument *document() const { return m_document; }
    ProgramListModel *programListModel() const { return m_model; }
    ProgramListView *programListView() const { return m_programList; }
    EditorPanel *editorPanel() const { return m_editorPanel; }
    ProgressDialog *progressDialog() const { return m_progressDialog; }
    // The serial link's reply time-out (10 s, single shot, stopped at start):
    // its interval is the one each transfer takes.
    QTimer *replyTimer() const { return m_replyTimer; }
    PlayerLink *playerLink() const { return m_link; }
    // The verification window: the decimal trace of the last export.
    VerificationWindow *verificationWindow() const { return m_verificationWindow; }
    // The port of the player for this run ("NONE" until the user picks one).
    QString ComPortName() const { return m_comPortName; }

    // The selected program's row (the session's current), -1 when the list is empty.
    int CurrentFrame() const;
    const ProgramList &ProgramClipboard() const;
    QString ProjectFileName() const;
    // The project to open at the first activation in place of the last one
    // the settings name (the file given on the command line). Before show().
    // When it cannot be read, the editor starts with an empty project and
    // says why, as Open does.
    void setStartupProject(const QString &fileName);
    QString ExportPath() const;
    bool IsModified() const;
    // True from creation until the first activation has run.
    bool FirstActivation() const { return m_firstActivation; }

    // The date format of project and schedule files (the user's locale unless a test fixes it).
    void setDateFormat(const DateFormat &format);

    // Project commands.
    void newProject();
    void editProperties();
    void openProject();
    void saveProject();
    void saveProjectAs();
    void exportSchedule();
    void importSchedule();
    void quit();
    void showAbout();
    void openHomePage();
    void mailSupport();
    void showVerification();
    void showWeekAtAGlance(); // opens the week window, created on first use
    WeekWindow *weekWindow() const { return m_weekWindow; }

    // Player link: each transfer asks its question first.
    void transmitSchedule();
    void receiveSchedule();
    void choosePort();
    // Options > Verify after Transmit (checked unless the settings say otherwise).
    bool verifyAfterTransmit() const;

    // Edit > Check Schedule: the findings window beside this one.
    void checkSchedule();
    FindingsWindow *findingsWindow() const { return m_findingsWindow; }

    // List commands.
    void newProgram();
    void deleteProgram(); // with its question
    void cutPrograms();
    void copyPrograms();
    void pastePrograms();
    void moveProgramUp();
    void moveProgramDown();
    void deleteColorGroup(int group); // delete colour group 1..26, with its question
    void undo();
    void redo();

    // Language items.
    void chooseFrench();
    void chooseEnglish();
    void chooseSpanish();
    void chooseGerman();
    void ApplyLanguage();

    // Selection: the user picks a program (the session's current follows).
    void selectProgram(int row);
    void SelectFirstFrame();
    void SelectFrameAt(int row);
    void ScrollToFrame(int row);

    // Navigation: `key` is a Qt::Key (Up, Down, Home, End; anything else is
    // ignored). With Shift the selection stretches from its anchor.
    void navigateByKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The commands for several programs, the CSV export and import.
    BulkEditCommands *bulkCommands() const { return m_bulkCommands; }
    void selectNextByWheel();
    void selectPreviousByWheel();

    // Save prompt: asks to save a modified project before it is left. False
    // when the project must stay: the user cancelled, or chose to save and
    // nothing was saved (the Save as dialog cancelled, the write failed).
    [[nodiscard]] bool SavePrompt();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildActions();
    void buildMenusAndToolBar();
    void retranslate();
    void activateFirstTime();
    void replyTimedOut();
    void setLanguage(Language language);
    void showLanguageChoice(); // the check mark of the Language menu
    void setTitleFromProject();
    void releaseFocus();
    // What the settings file records of this run.
    Settings currentSettings() const;
    // The smallest size at which every control of the window still fits.
    void updateMinimumSize();
    // Scrolls the list so that the current program's strip shows.
    void bringCurrentIntoView();
    // Where the open and save dialogs start: the project's folder, else the
    // last export folder, else the home folder.
    QString fileDialogFolder() const;

    // Following the session: the list's current strip, the command states.
    void showCurrent();
    void updateCommandStates();
    void updateUndoCaptions();
    // The error or warning a result carries, if any.
    void showProblem(const SessionResult &result);

    // Reads fileName in the progress dialog; false (after its message) when it failed.
    bool loadProjectFile(const QString &fileName);
    void clearProject();
    void runProgress(ProgressDialog::Mode mode, ProgressDialog::Operation operation);
    // Starts a run of the player link with `start` (false: refused) and
    // shows it in the progress dialog, every other command paused; `done`
    // follows once it is over and the dialog has closed.
    void startTransfer(ProgressDialog::Mode mode, const std::function<bool()> &start,
                       std::function<void(LinkResult)> done);
    void transferEnded(LinkResult result);
    // The status bar note after a transfer that went through.
    void showTransferNote(const QString &note);

    Prompts *m_prompts;
    QString m_settingsPath;
    ProjectSession *m_session;
    ProjectDocument *m_document;
    ProgramListModel *m_model;
    ProgramListView *m_programList;
    EditorPanel *m_editorPanel;
    ProgressDialog *m_progressDialog;
    PropertiesDialog *m_propertiesDialog;
    AboutBox *m_aboutBox = nullptr;
    VerificationWindow *m_verificationWindow;
    ComPortDialog *m_comPortDialog = nullptr;
    QTimer *m_replyTimer;
    // The player link; a transfer runs while it says so.
    PlayerLink *m_link;
    std::unique_ptr<CommandsPaused> m_commandsPaused;
    std::function<void(LinkResult)> m_transferDone;
    QToolBar *m_toolBar = nullptr;
    FindingsWindow *m_findingsWindow = nullptr;
    BulkEditCommands *m_bulkCommands = nullptr;

    int m_shownCurrent = -1; // the strip drawn as current
    QString m_comPortName = QStringLiteral("NONE");
    QStringList m_typedPorts; // port paths chosen in this run, offered again
    quint8 m_ioOption = 1;
    quint8 m_ethernetOption = 1;
    bool m_firstActivation = true;
    bool m_activationQueued = false;
    bool m_closed = false;
    QString m_startupError;
    QString m_startupProject;
    int m_wheelAccumulator = 0;

    // Menus and their items, named as the users and tests know them.
    QMenu *m_fileMenu, *m_editMenu, *m_sendReceiveMenu, *m_optionsMenu, *m_languageMenu, *m_helpMenu, *m_webMenu, *m_deleteColorGroupMenu;
    QAction *m_newProjectAction, *m_propertiesAction, *m_openAction, *m_saveAction, *m_saveAsAction, *m_exportAction, *m_importAction, *m_verificationAction, *m_exitAction;
    QAction *m_transmitAction, *m_receiveAction, *m_portAction;
    QAction *m_undoAction, *m_redoAction;
    QAction *m_verifyAfterTransmitAction;
    QAction *m_newProgramAction, *m_deleteProgramAction, *m_cutAction, *m_copyAction, *m_pasteAction, *m_moveUpAction, *m_moveDownAction;
    QAction *m_checkScheduleAction;
    QAction *m_englishAction, *m_frenchAction, *m_spanishAction, *m_germanAction;
    QAction *m_aboutAction, *m_homePageAction, *m_mailSupportAction;
    QMenu *m_viewMenu = nullptr;
    QAction *m_weekAtAGlanceAction = nullptr;
    WeekWindow *m_weekWindow = nullptr;
    QActionGroup *m_languageGroup;
    // Tool bar buttons, kept in step with their menu items.
    QAction *m_newProjectButton, *m_openButton, *m_saveButton, *m_newProgramButton, *m_deleteProgramButton, *m_cutButton,
        *m_copyButton, *m_pasteButton, *m_moveUpButton, *m_moveDownButton, *m_exportButton, *m_importButton;
};

} // namespace horalis
