// File: the project's lifecycle. Each command asks the user, calls one
// session operation inside the progress dialog where it is long, and shows
// the result; what the list, the panel and the title show follows by signal.

#include "document/ProjectSession.h"
#include "link/LinkTexts.h"
#include "model/Palette.h"
#include "model/ProjectDocument.h"
#include "storage/LocaleFormats.h"
#include "storage/ScheduleFile.h"
#include "ui/Prompts.h"
#include "text/Catalogue.h"
#include "ui/UiLanguage.h"
#include "ui/dialogs/AboutBox.h"
#include "ui/dialogs/PropertiesDialog.h"
#include "ui/dialogs/VerificationWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/schedule/ConfirmScheduleErrors.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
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
    // For caption Loading, step 3 and total 10, this joins the translated caption, "3", the
    // translated ProgressOf text and "10".
    return Tr(caption) + QString::number(step) + Tr(text::Message::ProgressOf) + QString::number(total);
}

} // namespace

void MainWindow::showProblem(const SessionResult &result)
{
    // Other statuses, success and NeedsFileName among them, show nothing here.
    if (result.status == SessionResult::Status::Failed)
        m_prompts->error(this, result.message);
    else if (result.status == SessionResult::Status::Full)
        m_prompts->warn(this, result.message);
}

void MainWindow::runProgress(ProgressDialog::Mode mode, ProgressDialog::Operation operation)
{
    m_progressDialog->setOperation(mode, std::move(operation));
    m_progressDialog->run();
    // The operation is removed once run returns, so the dialog keeps no lambda whose captures by
    // reference point to the caller's locals after they are gone.
    m_progressDialog->setOperation(mode, {});
}

void MainWindow::clearProject()
{
    runProgress(ProgressDialog::ClearProject, [this](ProgressDialog &dialog) -> quint8 {
        // One step per program, matching the callback the session makes for each deletion.
        dialog.startSteps(m_document->count());
        m_session->clearProject([&dialog](int left, int total) {
            dialog.step();
            dialog.setWindowTitle(stepCaption(text::Message::Deleting, left, total));
        });
        return 0;
    });
}

bool MainWindow::loadProjectFile(const QString &fileName)
{
    SessionResult result;
    std::optional<DateFormat> otherOrder;
    runProgress(ProgressDialog::LoadProject, [this, &fileName, &result, &otherOrder](ProgressDialog &dialog) -> quint8 {
        dialog.startSteps(1);
        result = m_session->open(
            fileName,
            [&dialog](int done, int total) {
                // The total is known only once the session reports it. The maximum is kept at 1 or
                // more, so a total of 0 leaves no empty 0..0 range.
                dialog.progressBar->setMaximum(qMax(total, 1));
                dialog.step();
                dialog.setWindowTitle(stepCaption(text::Message::Loading, done, total));
            },
            &otherOrder);
        // After a failure the finalization stage is skipped.
        if (!result.ok())
            return 1;
        dialog.showFinalization();
        return 0;
    });
    // Reported after the progress dialog has closed, as is the date-order note below.
    showProblem(result);
    // A file from a machine with another date order was read in that order.
    if (result.ok() && otherOrder)
        m_prompts->warn(this, DateOrderNote(*otherOrder, uiLanguage()));
    return result.ok();
}

bool MainWindow::SavePrompt()
{
    // Returns true when the caller may go on and replace or leave the project.
    if (!IsModified())
        return true;
    switch (m_prompts->askSaveChanges(this, Tr(text::Message::AskSave))) {
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        return false;
    case SaveAnswer::Save:
        break;
    }
    // Saving may turn into Save As, which the user can cancel.
    saveProject();
    // Leaving after a save that did not happen would throw the changes away.
    return !IsModified();
}

void MainWindow::newProject()
{
    if (!SavePrompt())
        return;
    // The old project is cleared only after the dialog is accepted; a cancel leaves it as it was.
    m_propertiesDialog->ResetForNewProject();
    if (m_prompts->execDialog(m_propertiesDialog) != QDialog::Accepted)
        return;
    clearProject();
    ProjectProperties project = ProjectProperties::NewProject();
    m_propertiesDialog->TransferInto(project);
    m_session->newProject(project);
}

void MainWindow::editProperties()
{
    m_propertiesDialog->LoadFrom(m_document->project());
    if (m_prompts->execDialog(m_propertiesDialog) != QDialog::Accepted)
        return;
    // Starting from the current properties keeps every value the dialog does not transfer.
    ProjectProperties project = m_document->project();
    m_propertiesDialog->TransferInto(project);
    m_session->setProperties(project);
}

QString MainWindow::fileDialogFolder() const
{
    // Where the user last worked, never the process's working directory.
    if (const QString project = m_session->fileName(); !project.isEmpty()) {
        const QFileInfo info(project);
        if (info.absoluteDir().exists())
            return info.absolutePath();
    }
    if (const QString exported = m_session->exportPath(); !exported.isEmpty() && QFileInfo(exported).isDir())
        return QFileInfo(exported).absoluteFilePath();
    return QDir::homePath();
}

void MainWindow::openProject()
{
    if (!SavePrompt())
        return;
    const QString fileName = m_prompts->openFile(this, kProjectFilter, fileDialogFolder());
    if (fileName.isEmpty())
        return;
    // The current project is emptied before loading. SelectFirstFrame and bringCurrentIntoView run
    // whether or not the load succeeded.
    clearProject();
    loadProjectFile(fileName);
    SelectFirstFrame();
    bringCurrentIntoView();
}

void MainWindow::saveProject()
{
    const SessionResult result = m_session->save();
    // A project that was never saved has no file name, so it goes through Save As instead.
    if (result.status == SessionResult::Status::NeedsFileName)
        saveProjectAs();
    else
        showProblem(result);
}

void MainWindow::saveProjectAs()
{
    const QString fileName = m_prompts->saveFile(this, kProjectFilter, QStringLiteral("prg"), fileDialogFolder());
    // An empty name means the user cancelled the file dialog.
    if (!fileName.isEmpty())
        showProblem(m_session->saveAs(fileName));
}

void MainWindow::quit() { close(); }

void MainWindow::exportSchedule()
{
    // Gives the user a way out when the programs hold schedule errors.
    if (!ConfirmDespiteScheduleErrors(*m_prompts, this, m_document->programs()))
        return;
    const QString directory = m_prompts->chooseDirectory(this, m_session->exportPath());
    if (directory.isEmpty())
        return;
    SessionResult result;
    ReadBackCheck readBack;
    runProgress(ProgressDialog::Export, [this, &result, &readBack, &directory](ProgressDialog &dialog) -> quint8 {
        dialog.start255();
        QStringList verification;
        // The trace is cleared before the export and then filled with what the session reported,
        // even when the export failed.
        m_verificationWindow->clearLines();
        result = m_session->exportSchedule(directory, [&dialog](int n) { dialog.advance255(n); }, &verification,
                                           &readBack);
        m_verificationWindow->setLines(verification);
        dialog.showFinalization();
        return result.ok() ? 0 : 1;
    });
    // After a failure only the problem is shown, and the read-back result is not looked at.
    if (!result.ok()) {
        showProblem(result);
        return;
    }
    // A card that keeps something else than what was written says so only
    // when the file is read back.
    if (!readBack.error.isEmpty())
        m_prompts->warn(this, Tr(link_text::kExportUnreadable).arg(readBack.error));
    else if (!readBack.matches())
        m_prompts->warn(this, Tr(link_text::kExportDiffers).arg(readBack.firstDifference));
    else
        m_prompts->warn(this, Tr(text::Message::ExportDone));
}

void MainWindow::importSchedule()
{
    if (!SavePrompt())
        return;
    const QString fileName = m_prompts->openFile(this, kScheduleFilter, fileDialogFolder());
    if (fileName.isEmpty())
        return;
    // Nothing is cleared until a file has been chosen. From here on, the import replaces the
    // project.
    m_propertiesDialog->ResetForNewProject();
    clearProject();
    SessionResult result;
    runProgress(ProgressDialog::Import, [this, &result, &fileName](ProgressDialog &dialog) -> quint8 {
        m_verificationWindow->clearLines();
        dialog.start255();
        // Whatever was read before a failure stays in the list.
        result = m_session->importSchedule(fileName, [&dialog](int n) { dialog.advance255(n); });
        dialog.showFinalization();
        return result.ok() ? 0 : 1;
    });
    if (result.ok())
        m_prompts->warn(this, Tr(text::Message::ImportDone));
    else
        showProblem(result);
    // Runs after a failure too, so the programs kept from a partial import are shown from the
    // first one.
    SelectFirstFrame();
    bringCurrentIntoView();
}

void MainWindow::showAbout()
{
    // Made on first use, parented to the window and reused afterwards.
    if (!m_aboutBox)
        m_aboutBox = new AboutBox(this);
    m_prompts->execDialog(m_aboutBox);
}

void MainWindow::openHomePage() { QDesktopServices::openUrl(HomePageUrl()); }

void MainWindow::mailSupport() { QDesktopServices::openUrl(SupportMailUrl()); }

void MainWindow::showVerification()
{
    // Beside the main window, not modal: the trace is read against the list.
    m_verificationWindow->show();
    // Brings the trace to the front when it is already open behind other windows.
    m_verificationWindow->raise();
    m_verificationWindow->activateWindow();
}

} // namespace horalis
