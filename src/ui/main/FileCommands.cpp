/*
 * Runs the File menu's commands. The constructor creates the menu items and their tool bar twins
 * and points each pair at one slot. A slot first asks what it must (save changes, a file or
 * folder), then calls one session operation, inside runProgress where it is long, and finally
 * reports through showProblem or a warning. Open and Import clear the current project before
 * reading and select the first program afterwards. The properties dialog and verification window
 * are created on first need and kept for reuse, parented to the main window.
 */
#include "ui/main/FileCommands.h"

#include "document/ProjectSession.h"
#include "link/LinkTexts.h"
#include "model/ProjectDocument.h"
#include "storage/LocaleFormats.h"
#include "storage/ScheduleFile.h"
#include "text/Catalogue.h"
#include "ui/Prompts.h"
#include "ui/UiLanguage.h"
#include "ui/dialogs/PropertiesDialog.h"
#include "ui/dialogs/VerificationWindow.h"
#include "ui/main/CommandContext.h"
#include "ui/main/ProgramSelection.h"
#include "ui/print/PrintCommands.h"
#include "ui/schedule/ConfirmScheduleErrors.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>

#include <optional>
#include <utility>

namespace horalis {

namespace {

const QString kProjectFilter = QStringLiteral("Program (*.prg)");
const QString kScheduleFilter = QStringLiteral("fichier d'import Horalis (*.hls)");

// "<caption><step> / <total>", the progress dialog's title during a long step.
QString stepCaption(text::Message caption, int step, int total)
{
    return Tr(caption) + QString::number(step) + Tr(text::Message::ProgressOf) + QString::number(total);
}

} // namespace

// The menu is only parented to the menu bar; this constructor does not add it to the bar.
FileCommands::FileCommands(CommandContext *context, QMenuBar *menuBar)
    : QObject(context)
    , m_context(context)
    , m_menu(new QMenu(menuBar))
{
    m_newProject = NewCommandAction(this, "New2", "new-project", QKeySequence(Qt::CTRL | Qt::Key_N));
    m_properties = NewCommandAction(this, "Property1", nullptr, QKeySequence(Qt::CTRL | Qt::Key_P));
    m_open = NewCommandAction(this, "Open1", "open", QKeySequence(Qt::CTRL | Qt::Key_O));
    m_save = NewCommandAction(this, "Save1", "save", QKeySequence(Qt::CTRL | Qt::Key_S));
    m_saveAs = NewCommandAction(this, "SaveAs1", nullptr, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    m_export = NewCommandAction(this, "Export1", "export", QKeySequence(Qt::Key_F9));
    m_import = NewCommandAction(this, "Import1", "import", QKeySequence(Qt::Key_F12));
    m_exit = NewCommandAction(this, "Exit1");
    // The trace of the export has no entry in the text tables: one caption for every language.
    m_verification = NewCommandAction(this, "Verification1");
    m_verification->setText(QStringLiteral("&Verification..."));
    // Tool bar buttons: their own actions, without shortcuts (the menu items carry them).
    m_newProjectButton = NewCommandAction(this, "SpeedButton10", "new-project");
    m_openButton = NewCommandAction(this, "SpeedButton8", "open");
    m_saveButton = NewCommandAction(this, "SpeedButton9", "save");
    m_exportButton = NewCommandAction(this, "SpeedButton11", "export");
    m_importButton = NewCommandAction(this, "SpeedButton24", "import");

    // A menu item and its tool bar button share one slot, so both run the same command. Exit is
    // wired apart, to the window's close, so leaving goes through the window's own close handling.
    const std::pair<QAction *, void (FileCommands::*)()> handlers[] = {
        {m_newProject, &FileCommands::newProject},    {m_newProjectButton, &FileCommands::newProject},
        {m_properties, &FileCommands::editProperties}, {m_open, &FileCommands::openProject},
        {m_openButton, &FileCommands::openProject},    {m_save, &FileCommands::saveProject},
        {m_saveButton, &FileCommands::saveProject},    {m_saveAs, &FileCommands::saveProjectAs},
        {m_export, &FileCommands::exportSchedule},     {m_exportButton, &FileCommands::exportSchedule},
        {m_import, &FileCommands::importSchedule},     {m_importButton, &FileCommands::importSchedule},
        {m_verification, &FileCommands::showVerification}};
    for (const auto &[action, handler] : handlers)
        connect(action, &QAction::triggered, this, handler);
    connect(m_exit, &QAction::triggered, m_context->window(), &QWidget::close);

    m_menu->setObjectName(QStringLiteral("File1"));
    m_menu->menuAction()->setObjectName(QStringLiteral("File1"));
    m_menu->addActions({m_newProject, m_properties, m_open, m_save, m_saveAs});
    m_menu->addSeparator();
    m_menu->addActions({m_export, m_import, m_verification});
    m_menu->addSeparator();
    m_menu->addAction(m_exit);
    // The print commands receive the File menu and the Exit item's object name; the header names
    // Exit as the item other commands insert before.
    m_print = new PrintCommands(m_context->window(), m_context->session(), m_context->prompts(), m_menu,
                                m_exit->objectName());
}

// Menu items take their FileMenu caption. Tool bar buttons take the Hint text as both tool tip and
// text. Verification appears in neither table, so it keeps the fixed caption from the constructor.
void FileCommands::retranslate()
{
    using text::FileMenu;
    const std::pair<QAction *, FileMenu> captions[] = {
        {m_menu->menuAction(), FileMenu::Menu}, {m_newProject, FileMenu::NewProject},
        {m_properties, FileMenu::ProjectProperties}, {m_open, FileMenu::Open},
        {m_save, FileMenu::Save},               {m_saveAs, FileMenu::SaveAs},
        {m_export, FileMenu::Export},           {m_exit, FileMenu::Exit},
        {m_import, FileMenu::Import}};
    for (const auto &[action, row] : captions)
        action->setText(Tr(row));
    using text::Hint;
    const std::pair<QAction *, Hint> hints[] = {
        {m_newProjectButton, Hint::NewProject},   {m_openButton, Hint::OpenProject},
        {m_saveButton, Hint::SaveProject},        {m_exportButton, Hint::ExportProject},
        {m_importButton, Hint::ImportProject}};
    for (const auto &[action, row] : hints) {
        action->setToolTip(Tr(row));
        action->setText(Tr(row));
    }
    m_print->retranslate();
}

PropertiesDialog *FileCommands::propertiesDialog()
{
    // The dialog is kept between uses with its last contents, which is why New and Import call
    // ResetForNewProject before it is shown again.
    if (!m_propertiesDialog)
        m_propertiesDialog = new PropertiesDialog(m_context->window());
    return m_propertiesDialog;
}

VerificationWindow *FileCommands::verificationWindow()
{
    if (!m_verificationWindow)
        m_verificationWindow = new VerificationWindow(m_context->window());
    return m_verificationWindow;
}

void FileCommands::clearProject()
{
    ProjectSession *session = m_context->session();
    // The step count is the program count read before anything is deleted. The callback updates
    // the title to the running count of left against total. The lambda returns 0 whatever happens.
    m_context->runProgress(ProgressDialog::ClearProject, [session](ProgressDialog &dialog) -> quint8 {
        dialog.startSteps(session->document()->count());
        session->clearProject([&dialog](int left, int total) {
            dialog.step();
            dialog.setWindowTitle(stepCaption(text::Message::Deleting, left, total));
        });
        return 0;
    });
}

bool FileCommands::loadProjectFile(const QString &fileName)
{
    ProjectSession *session = m_context->session();
    SessionResult result;
    std::optional<DateFormat> otherOrder;
    m_context->runProgress(ProgressDialog::LoadProject,
                           [session, &fileName, &result, &otherOrder](ProgressDialog &dialog) -> quint8 {
                               // One step is announced up front; the first callback then sets the
                               // real maximum. qMax keeps that at least 1, so a file with 0
                               // programs still has a maximum of 1 rather than 0.
                               dialog.startSteps(1);
                               result = session->open(
                                   fileName,
                                   [&dialog](int done, int total) {
                                       dialog.progressBar->setMaximum(qMax(total, 1));
                                       dialog.step();
                                       dialog.setWindowTitle(stepCaption(text::Message::Loading, done, total));
                                   },
                                   &otherOrder);
                               // Returning 1 on failure skips showFinalization.
                               if (!result.ok())
                                   return 1;
                               dialog.showFinalization();
                               return 0;
                           });
    // The date-order note appears only after a successful read that reported another order.
    m_context->showProblem(result);
    // A file from a machine with another date order was read in that order.
    if (result.ok() && otherOrder)
        m_context->prompts()->warn(m_context->window(), DateOrderNote(*otherOrder, uiLanguage()));
    return result.ok();
}

bool FileCommands::openFile(const QString &fileName)
{
    const bool loaded = loadProjectFile(fileName);
    // The first program is selected and shown whether or not the load succeeded.
    m_context->selection()->selectFirst();
    m_context->selection()->bringCurrentIntoView();
    return loaded;
}

bool FileCommands::savePrompt()
{
    // An unmodified project needs no question and may be left.
    if (!m_context->session()->document()->isModified())
        return true;
    switch (m_context->prompts()->askSaveChanges(m_context->window(), Tr(text::Message::AskSave))) {
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        return false;
    case SaveAnswer::Save:
        break;
    }
    // Save may turn into Save As; if that is cancelled or fails, the document stays modified and
    // false comes back.
    saveProject();
    // Leaving after a save that did not happen would throw the changes away.
    return !m_context->session()->document()->isModified();
}

void FileCommands::newProject()
{
    if (!savePrompt())
        return;
    PropertiesDialog *dialog = propertiesDialog();
    dialog->ResetForNewProject();
    // Cancelling leaves the current project untouched, because clearing only happens after
    // acceptance.
    if (m_context->prompts()->execDialog(dialog) != QDialog::Accepted)
        return;
    clearProject();
    // The new properties start from NewProject's defaults, then take what the dialog holds.
    ProjectProperties project = ProjectProperties::NewProject();
    dialog->TransferInto(project);
    m_context->session()->newProject(project);
}

void FileCommands::editProperties()
{
    ProjectDocument *document = m_context->session()->document();
    PropertiesDialog *dialog = propertiesDialog();
    dialog->LoadFrom(document->project());
    if (m_context->prompts()->execDialog(dialog) != QDialog::Accepted)
        return;
    // Starting from a copy of the current properties means anything TransferInto leaves alone
    // keeps its value.
    ProjectProperties project = document->project();
    dialog->TransferInto(project);
    m_context->session()->setProperties(project);
}

QString FileCommands::fileDialogFolder() const
{
    // Where the user last worked, never the process's working directory.
    if (const QString project = m_context->session()->fileName(); !project.isEmpty()) {
        // For a project at /a/b/x.prg whose folder still exists, the dialogs start in /a/b.
        const QFileInfo info(project);
        if (info.absoluteDir().exists())
            return info.absolutePath();
    }
    // isDir is false for a path that does not exist, so a removed export folder falls through to
    // home.
    if (const QString exported = m_context->session()->exportPath(); !exported.isEmpty() && QFileInfo(exported).isDir())
        return QFileInfo(exported).absoluteFilePath();
    return QDir::homePath();
}

void FileCommands::openProject()
{
    if (!savePrompt())
        return;
    const QString fileName = m_context->prompts()->openFile(m_context->window(), kProjectFilter, fileDialogFolder());
    if (fileName.isEmpty())
        return;
    clearProject();
    openFile(fileName);
}

void FileCommands::saveProject()
{
    const SessionResult result = m_context->session()->save();
    // Only a project with no file name is sent to Save As; every other result, success included,
    // goes to showProblem.
    if (result.status == SessionResult::Status::NeedsFileName)
        saveProjectAs();
    else
        m_context->showProblem(result);
}

void FileCommands::saveProjectAs()
{
    const QString fileName =
        m_context->prompts()->saveFile(m_context->window(), kProjectFilter, QStringLiteral("prg"), fileDialogFolder());
    // An empty name means the dialog was cancelled, and nothing is saved.
    if (!fileName.isEmpty())
        m_context->showProblem(m_context->session()->saveAs(fileName));
}

void FileCommands::exportSchedule()
{
    ProjectSession *session = m_context->session();
    Prompts *prompts = m_context->prompts();
    QWidget *window = m_context->window();
    // The user may stop here when the programs have schedule errors; nothing is written then.
    if (!ConfirmDespiteScheduleErrors(*prompts, window, session->document()->programs()))
        return;
    const QString directory = prompts->chooseDirectory(window, session->exportPath());
    if (directory.isEmpty())
        return;
    SessionResult result;
    ReadBackCheck readBack;
    VerificationWindow *trace = verificationWindow();
    m_context->runProgress(ProgressDialog::Export,
                           [session, trace, &result, &readBack, &directory](ProgressDialog &dialog) -> quint8 {
                               // Export progress runs on a 255-step scale fed through advance255.
                               // The trace is emptied before writing and refilled with the
                               // verification lines, even when the export fails.
                               dialog.start255();
                               QStringList verification;
                               trace->clearLines();
                               result = session->exportSchedule(
                                   directory, [&dialog](int n) { dialog.advance255(n); }, &verification, &readBack);
                               trace->setLines(verification);
                               dialog.showFinalization();
                               return result.ok() ? 0 : 1;
                           });
    if (!result.ok()) {
        m_context->showProblem(result);
        return;
    }
    // A card that keeps something else than what was written says so only
    // when the file is read back.
    if (!readBack.error.isEmpty())
        prompts->warn(window, Tr(link_text::kExportUnreadable).arg(readBack.error));
    else if (!readBack.matches())
        prompts->warn(window, Tr(link_text::kExportDiffers).arg(readBack.firstDifference));
    else
        prompts->warn(window, Tr(text::Message::ExportDone));
}

void FileCommands::importSchedule()
{
    if (!savePrompt())
        return;
    ProjectSession *session = m_context->session();
    Prompts *prompts = m_context->prompts();
    QWidget *window = m_context->window();
    const QString fileName = prompts->openFile(window, kScheduleFilter, fileDialogFolder());
    if (fileName.isEmpty())
        return;
    // The next New starts from fresh properties, as after a New.
    if (m_propertiesDialog)
        m_propertiesDialog->ResetForNewProject();
    clearProject();
    SessionResult result;
    // The trace window is not created here. If it exists its lines are cleared, otherwise import
    // leaves it alone.
    VerificationWindow *trace = m_verificationWindow;
    m_context->runProgress(ProgressDialog::Import, [session, trace, &result, &fileName](ProgressDialog &dialog) -> quint8 {
        if (trace)
            trace->clearLines();
        dialog.start255();
        // Whatever was read before a failure stays in the list.
        result = session->importSchedule(fileName, [&dialog](int n) { dialog.advance255(n); });
        dialog.showFinalization();
        return result.ok() ? 0 : 1;
    });
    if (result.ok())
        prompts->warn(window, Tr(text::Message::ImportDone));
    else
        m_context->showProblem(result);
    // The first program is selected after both success and failure, since failure keeps what was
    // read before it.
    m_context->selection()->selectFirst();
    m_context->selection()->bringCurrentIntoView();
}

void FileCommands::showVerification()
{
    // Beside the main window, not modal: the trace is read against the list.
    VerificationWindow *trace = verificationWindow();
    trace->show();
    trace->raise();
    trace->activateWindow();
}

} // namespace horalis
