#pragma once
// File: the project's lifecycle. Each command asks the user, calls one
// session operation inside the progress dialog where it is long, and shows
// the result; what the list, the panel and the title show follows by signal.
// Owns the File menu, its items and their tool bar buttons, the properties
// dialog and the verification window (both made the first time they are
// needed), and the print commands.

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

namespace horalis {

class CommandContext;
class PrintCommands;
class PropertiesDialog;
class VerificationWindow;

class FileCommands : public QObject {
    Q_OBJECT
public:
    FileCommands(CommandContext *context, QMenuBar *menuBar);

    QMenu *menu() const { return m_menu; }
    // The last item of the menu, which other commands insert before.
    QAction *exitAction() const { return m_exit; }
    // The buttons of the tool bar: New, Open and Save; Export and Import.
    QList<QAction *> projectButtons() const { return {m_newProjectButton, m_openButton, m_saveButton}; }
    QList<QAction *> scheduleButtons() const { return {m_exportButton, m_importButton}; }
    PrintCommands *printCommands() const { return m_print; }
    // The decimal trace of the last export.
    VerificationWindow *verificationWindow();

    // Captions in the current language.
    void retranslate();

    // Asks to save a modified project before it is left. False when the
    // project must stay: the user cancelled, or chose to save and nothing was
    // saved (the Save as dialog cancelled, the write failed).
    [[nodiscard]] bool savePrompt();
    // Opens `fileName` as Open does, the first program selected; false
    // (after its message) when it could not be read.
    bool openFile(const QString &fileName);

public slots:
    void newProject();
    void editProperties();
    void openProject();
    void saveProject();
    void saveProjectAs();
    void exportSchedule();
    void importSchedule();
    void showVerification();

private:
    PropertiesDialog *propertiesDialog();
    bool loadProjectFile(const QString &fileName);
    void clearProject();
    // Where the open and save dialogs start: the project's folder, else the
    // last export folder, else the home folder.
    QString fileDialogFolder() const;

    CommandContext *m_context;
    PropertiesDialog *m_propertiesDialog = nullptr;
    VerificationWindow *m_verificationWindow = nullptr;
    PrintCommands *m_print = nullptr;
    QMenu *m_menu;
    QAction *m_newProject, *m_properties, *m_open, *m_save, *m_saveAs, *m_export, *m_import, *m_verification, *m_exit;
    QAction *m_newProjectButton, *m_openButton, *m_saveButton, *m_exportButton, *m_importButton;
};

} // namespace horalis
