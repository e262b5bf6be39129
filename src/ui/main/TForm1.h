#pragma once
// The editor's main window: menus and tool bar, the program list above the
// editor panel, the project commands and the list editing commands.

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
class Prompts;
struct Settings;
class SerialDriver;
class TForm2;
class TForm3;
class TOKBottomDlg;
class WeekWindow;
struct TransferHooks;
enum class LinkResult : quint8;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // `executableDirectory` is where the schedule file goes by default; empty
    // means the directory of the running program.
    TForm1(Prompts *prompts, const QString &settingsPath, const QString &executableDirectory = QString(),
           QWidget *parent = nullptr);
    ~TForm1() override;

    ProjectDocument *document() const { return m_document; }
    ProgramListModel *programListModel() const { return m_model; }
    ProgramListView *programListView() const { return ScrollBox1; }
    EditorPanel *editorPanel() const { return Panel1; }
    TOKBottomDlg1 *progressDialog() const { return OKBottomDlg1; }
    // The serial link's reply time-out (10 s, single shot, stopped at start).
    QTimer *replyTimer() const { return Timer1; }
    // The verification window: the decimal trace of the last export.
    TOKBottomDlg *verificationWindow() const { return OKBottomDlg; }
    // The port of the player for this run ("NONE" until the user picks one).
    QString ComPortName() const { return m_comPortName; }

    // The selected program's row, -1 when the list is empty.
    int CurrentFrame() const { return m_current; }
    const ProgramList &ProgramClipboard() const { return m_clipboard; }
    QString ProjectFileName() const { return m_projectFileName; }
    // The project to open at the first activation in place of the last one
    // the settings name (the file given on the command line). Before show().
    void setStartupProject(const QString &fileName) { m_projectFileName = fileName; }
    QString ExportPath() const { return m_exportPath; }
    bool IsModified() const;
    // True from creation until the first activation has run.
    bool FirstActivation() const { return m_firstActivation; }

    // The date format of project and schedule files (the user's locale unless a test fixes it).
    void setDateFormat(const DateFormat &format) { m_dateFormat = format; }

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

    // Language items.
    void French1Click();
    void English1Click();
    void Espaol1Click();
    void Deutsch1Click();
    void ApplyLanguage();

    // Selection and list upkeep.
    void ActiveSelected(int row);
    void SelectFirstFrame();
    void SelectFrameAt(int row);
    void SetCurrentFrame(int row);
    void ScrollToFrame(int row);
    void UpdateCommandStates();

    // Navigation: `key` is a Qt::Key (Up, Down, Home, End; anything else is ignored).
    void FormKeyDown(int key);
    void FormMouseWheelDown();
    void FormMouseWheelUp();

    // Save prompt: asks to save a modified project; always lets the caller go on.
    void SavePrompt();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildActions();
    void buildMenusAndToolBar();
    void FormActivate();
    void Timer1Timer();
    void setLanguage(Language language);
    void setTitleFromProject();
    void releaseFocus();
    // What the settings file records of this run.
    Settings currentSettings() const;
    void loadEditorPanel();
    // The smallest size at which every control of the window still fits.
    void updateMinimumSize();
    // Scrolls the list so that the current program's strip shows.
    void bringCurrentIntoView();
    // Where the open and save dialogs start: the project's folder, else the
    // last export folder, else the home folder.
    QString fileDialogFolder() const;

    // The progress dialog's operations.
    quint8 LoadProject(TOKBottomDlg1 &dialog);
    // Reads ProjectFileName in the progress dialog; false (after its message) when it failed.
    bool loadProjectFile();
    quint8 ClearProject(TOKBottomDlg1 &dialog);
    quint8 DeleteColorGroup(TOKBottomDlg1 &dialog, int group);
    void runProgress(TOKBottomDlg1::Mode mode, TOKBottomDlg1::Operation operation);
    // Runs `transfer` on ComPortName inside the progress dialog, every other command paused.
    // Returns how it ended.
    LinkResult runTransfer(TOKBottomDlg1::Mode mode, const std::function<LinkResult(const TransferHooks &)> &transfer);
    // The status bar note after a transfer that went through.
    void showTransferNote(const OwnText &one, const OwnText &many, int count);
    // Receive: takes one program at the end of the list and makes it current.
    bool takeReceivedProgram(const TOrvikProg &program);
    void DeleteCurrentProgram();
    // Writes the project file; true when written (the project is then clean).
    bool writeProject(const QString &path);

    Prompts *m_prompts;
    QString m_settingsPath;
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
    std::unique_ptr<SerialDriver> m_driver;
    bool m_transferRunning = false;
    QToolBar *ToolBar1 = nullptr;
    FindingsWindow *m_findingsWindow = nullptr;

    int m_current = -1;
    ProgramList m_clipboard;
    QString m_projectFileName;
    QString m_exportPath;
    QString m_comPortName = QStringLiteral("NONE");
    QStringList m_typedPorts; // port paths chosen in this run, offered again
    quint8 m_ioOption = 1;
    quint8 m_ethernetOption = 1;
    bool m_firstActivation = true;
    bool m_activationQueued = false;
    bool m_closed = false;
    QString m_startupError;
    QString m_loadError;
    QString m_loadNote;
    int m_wheelAccumulator = 0;
    DateFormat m_dateFormat = DateFormat::system();

    // Menus and their items, named as the users and tests know them.
    QMenu *File1, *Edit1, *SendReceive1, *Options1, *Language1, *Help1, *Web1, *DeleteGroupOfColor1;
    QAction *New2, *Property1, *Open1, *Save1, *SaveAs1, *Export1, *Import1, *Verification1, *Exit1;
    QAction *Transmit1, *Receive1, *RS2321;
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
