#pragma once
// The editor's main window: menus and tool bar, the program list above the
// editor panel. The project is the session's: each command asks the user,
// calls one session operation and shows its result; the list, the panel, the
// command states and the title follow the session's and the document's signals.
//
// The parts live in their own files: MenuBuilder.cpp (actions, menus, tool
// bar, captions), ProjectCommands.cpp (File), ListCommands.cpp (Edit and
// undo), TransferCommands.cpp (the player link), TForm1.cpp (composition,
// selection, keyboard and wheel, start and close).

#include "model/ProgramList.h"
#include "storage/LocaleFormats.h"
#include "text/Language.h"
#include "text/OwnTexts.h"
#include "ui/dialogs/TOKBottomDlg1.h"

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
class TForm2;
class TForm3;
class TOKBottomDlg;
class WeekWindow;
enum class LinkResult : quint8;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // `executableDirectory` is where the schedule file goes by default; empty
    // means the directory of the running program.
    TForm1(Prompts *prompts, const QString &settingsPath, const QString &executableDirectory = QString(),
           QWidget *parent = nullptr);
    ~TForm1() override;

    ProjectSession *session() const { return m_session; }
    ProjectDocument *document() const { return m_document; }
    ProgramListModel *programListModel() const { return m_model; }
    ProgramListView *programListView() const { return ScrollBox1; }
    EditorPanel *editorPanel() const { return Panel1; }
    TOKBottomDlg1 *progressDialog() const { return OKBottomDlg1; }
    // The serial link's reply time-out (10 s, single shot, stopped at start):
    // its interval is the one each transfer takes.
    QTimer *replyTimer() const { return Timer1; }
    PlayerLink *playerLink() const { return m_link; }
    // The verification window: the decimal trace of the last export.
    TOKBottomDlg *verificationWindow() const { return OKBottomDlg; }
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
    void New2Click();
    void Property1Click();
    void Open1Click();
    void Save1Click();
    void SaveAs1Click();
    void Export1Click();
    void Import1Click();
    void Exit1Click();
    void About1Click();
    void HomePage1Click();
    void SendEmailToSupport1Click();
    void Verification1Click();
    void WeekAtAGlance1Click(); // opens the week window, created on first use
    WeekWindow *weekWindow() const { return m_weekWindow; }

    // Player link: each transfer asks its question first.
    void Transmit1Click();
    void Receive1Click();
    void RS2321Click(); // choose the port
    // Options > Verify after Transmit (checked unless the settings say otherwise).
    bool verifyAfterTransmit() const;

    // Edit > Check Schedule: the findings window beside this one.
    void CheckSchedule1Click();
    FindingsWindow *findingsWindow() const { return m_findingsWindow; }

    // List commands.
    void SpeedButton1Click();       // new program
    void SpeedButton2Click();       // delete program, with its question
    void Couper1Click();
    void Copier1Click();
    void Coller1Click();
    void MoveProgramUp1Click();
    void MoveProgramDown1Click();
    void ColorGroup27Click(int group); // delete colour group 1..26, with its question
    void Undo1Click();
    void Redo1Click();

    // Language items.
    void French1Click();
    void English1Click();
    void Espaol1Click();
    void Deutsch1Click();
    void ApplyLanguage();

    // Selection: the user picks a program (the session's current follows).
    void ActiveSelected(int row);
    void SelectFirstFrame();
    void SelectFrameAt(int row);
    void ScrollToFrame(int row);

    // Navigation: `key` is a Qt::Key (Up, Down, Home, End; anything else is ignored).
    void FormKeyDown(int key);
    void FormMouseWheelDown();
    void FormMouseWheelUp();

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
    void FormActivate();
    void Timer1Timer();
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
    void runProgress(TOKBottomDlg1::Mode mode, TOKBottomDlg1::Operation operation);
    // Starts a run of the player link with `start` (false: refused) and
    // shows it in the progress dialog, every other command paused; `done`
    // follows once it is over and the dialog has closed.
    void startTransfer(TOKBottomDlg1::Mode mode, const std::function<bool()> &start,
                       std::function<void(LinkResult)> done);
    void transferEnded(LinkResult result);
    // The status bar note after a transfer that went through.
    void showTransferNote(const QString &note);

    Prompts *m_prompts;
    QString m_settingsPath;
    ProjectSession *m_session;
    ProjectDocument *m_document;
    ProgramListModel *m_model;
    ProgramListView *ScrollBox1;
    EditorPanel *Panel1;
    TOKBottomDlg1 *OKBottomDlg1;
    TForm3 *Form3;
    TForm2 *Form2 = nullptr;
    TOKBottomDlg *OKBottomDlg;
    ComPortDialog *m_comPortDialog = nullptr;
    QTimer *Timer1;
    // The player link; a transfer runs while it says so.
    PlayerLink *m_link;
    std::unique_ptr<CommandsPaused> m_commandsPaused;
    std::function<void(LinkResult)> m_transferDone;
    QToolBar *ToolBar1 = nullptr;
    FindingsWindow *m_findingsWindow = nullptr;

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
    QMenu *File1, *Edit1, *SendReceive1, *Options1, *Language1, *Help1, *Web1, *DeleteGroupOfColor1;
    QAction *New2, *Property1, *Open1, *Save1, *SaveAs1, *Export1, *Import1, *Verification1, *Exit1;
    QAction *Transmit1, *Receive1, *RS2321;
    QAction *Undo1, *Redo1;
    QAction *VerifyAfterTransmit1;
    QAction *New1, *Delete1, *Couper1, *Copier1, *Coller1, *MoveProgramUp1, *MoveProgramDown1;
    QAction *CheckSchedule1;
    QAction *English1, *French1, *Espaol1, *Deutsch1;
    QAction *About1, *HomePage1, *SendEmailToSupport1;
    QMenu *View1 = nullptr;
    QAction *WeekAtAGlance1 = nullptr;
    WeekWindow *m_weekWindow = nullptr;
    QActionGroup *m_languageGroup;
    // Tool bar buttons, kept in step with their menu items.
    QAction *SpeedButton10, *SpeedButton8, *SpeedButton9, *SpeedButton1, *SpeedButton2, *SpeedButton7,
        *SpeedButton6, *SpeedButton5, *SpeedButton25, *SpeedButton26, *SpeedButton11, *SpeedButton24;
};

} // namespace horalis
