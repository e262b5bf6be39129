#pragma once
// The editor's main window: it composes the program list above the editor
// panel, the command objects that own the menus, the tool bar's buttons and
// every command (File, Edit, View, Send/Receive, Options, Help), and the
// program selection. It keeps the start (the settings, the last project) and
// the close (the save question, the settings written) of a run, the title and
// the window's least size; it holds no command of its own.

#include <QMainWindow>

class QToolBar;

namespace horalis {

class BulkEditCommands;
class CommandContext;
class EditCommands;
class EditorPanel;
class FileCommands;
class HelpCommands;
class OptionsCommands;
class ProgramListModel;
class ProgramListView;
class ProgramSelection;
class ProgressDialog;
class ProjectDocument;
class ProjectSession;
class Prompts;
class SendReceiveCommands;
class ViewCommands;
struct Settings;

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
    ProgramSelection *programSelection() const { return m_selection; }
    // The dialog of every long operation, made the first time one runs.
    ProgressDialog *progressDialog() const;

    FileCommands *fileCommands() const { return m_file; }
    EditCommands *editCommands() const { return m_edit; }
    ViewCommands *viewCommands() const { return m_view; }
    SendReceiveCommands *sendReceiveCommands() const { return m_sendReceive; }
    OptionsCommands *optionsCommands() const { return m_options; }
    HelpCommands *helpCommands() const { return m_help; }
    // The commands for several programs, the CSV export and import.
    BulkEditCommands *bulkCommands() const { return m_bulk; }

    // The project to open at the first activation in place of the last one
    // the settings name (the file given on the command line). Before show().
    // When it cannot be read, the editor starts with an empty project and
    // says why, as Open does.
    void setStartupProject(const QString &fileName);
    // True from creation until the first activation has run.
    bool FirstActivation() const { return m_firstActivation; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenusAndToolBar();
    void retranslate();
    // Qt's own event to every widget of the window, sent rather than posted
    // so that every caption is in the new language when the change returns.
    void announceLanguage();
    void activateFirstTime();
    // The command pictures, once the window is on screen and before it paints.
    void loadPictures();
    void setTitleFromProject();
    // The panel shows while there are programs to edit.
    void showPanelWhenPrograms();
    // What the settings file records of this run.
    Settings currentSettings() const;
    // The smallest size at which every control of the window still fits.
    void updateMinimumSize();

    Prompts *m_prompts;
    QString m_settingsPath;
    ProjectSession *m_session;
    ProjectDocument *m_document;
    ProgramListModel *m_model;
    ProgramListView *m_programList;
    EditorPanel *m_editorPanel;
    ProgramSelection *m_selection;
    CommandContext *m_context;
    FileCommands *m_file;
    EditCommands *m_edit;
    ViewCommands *m_view;
    SendReceiveCommands *m_sendReceive;
    OptionsCommands *m_options;
    HelpCommands *m_help;
    BulkEditCommands *m_bulk;
    QToolBar *m_toolBar = nullptr;

    quint8 m_ioOption = 1;
    quint8 m_ethernetOption = 1;
    bool m_firstActivation = true;
    bool m_activationQueued = false;
    bool m_picturesLoaded = false;
    bool m_closed = false;
    QString m_startupError;
    QString m_startupProject;
};

} // namespace horalis
