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
#include "ui/dialogs/TForm2.h"
#include "ui/dialogs/TForm3.h"
#include "ui/dialogs/TOKBottomDlg.h"
#include "ui/main/TForm1.h"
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
    return Tr(caption) + QString::number(step) + Tr(text::Message::ProgressOf) + QString::number(total);
}

} // namespace

void TForm1::showProblem(const SessionResult &result)
{
    if (result.status == SessionResult::Status::Failed)
        m_prompts->error(this, result.message);
    else if (result.status == SessionResult::Status::Full)
        m_prompts->warn(this, result.message);
}

void TForm1::runProgress(TOKBottomDlg1::Mode mode, TOKBottomDlg1::Operation operation)
{
    OKBottomDlg1->setOperation(mode, std::move(operation));
    OKBottomDlg1->run();
    OKBottomDlg1->setOperation(mode, {});
}

void TForm1::clearProject()
{
    runProgress(TOKBottomDlg1::ClearProject, [this](TOKBottomDlg1 &dialog) -> quint8 {
        dialog.startSteps(m_document->count());
        m_session->clearProject([&dialog](int left, int total) {
            dialog.step();
            dialog.setWindowTitle(stepCaption(text::Message::Deleting, left, total));
        });
        return 0;
    });
}

bool TForm1::loadProjectFile(const QString &fileName)
{
    SessionResult result;
    std::optional<DateFormat> otherOrder;
    runProgress(TOKBottomDlg1::LoadProject, [this, &fileName, &result, &otherOrder](TOKBottomDlg1 &dialog) -> quint8 {
        dialog.startSteps(1);
        result = m_session->open(
            fileName,
            [&dialog](int done, int total) {
                dialog.ProgressBar1->setMaximum(qMax(total, 1));
                dialog.step();
                dialog.setWindowTitle(stepCaption(text::Message::Loading, done, total));
            },
            &otherOrder);
        if (!result.ok())
            return 1;
        dialog.showFinalization();
        return 0;
    });
    showProblem(result);
    // A file from a machine with another date order was read in that order.
    if (result.ok() && otherOrder)
        m_prompts->warn(this, DateOrderNote(*otherOrder, uiLanguage()));
    return result.ok();
}

bool TForm1::SavePrompt()
{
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
    Save1Click();
    // Leaving after a save that did not happen would throw the changes away.
    return !IsModified();
}

void TForm1::New2Click()
{
    if (!SavePrompt())
        return;
    Form3->ResetForNewProject();
    if (m_prompts->execDialog(Form3) != QDialog::Accepted)
        return;
    clearProject();
    TOrvikGroup project = TOrvikGroup::NewProject();
    Form3->TransferInto(project);
    m_session->newProject(project);
}

void TForm1::Property1Click()
{
    Form3->LoadFrom(m_document->project());
    if (m_prompts->execDialog(Form3) != QDialog::Accepted)
        return;
    TOrvikGroup project = m_document->project();
    Form3->TransferInto(project);
    m_session->setProperties(project);
}

QString TForm1::fileDialogFolder() const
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

void TForm1::Open1Click()
{
    if (!SavePrompt())
        return;
    const QString fileName = m_prompts->openFile(this, kProjectFilter, fileDialogFolder());
    if (fileName.isEmpty())
        return;
    clearProject();
    loadProjectFile(fileName);
    SelectFirstFrame();
    bringCurrentIntoView();
}

void TForm1::Save1Click()
{
    const SessionResult result = m_session->save();
    if (result.status == SessionResult::Status::NeedsFileName)
        SaveAs1Click();
    else
        showProblem(result);
}

void TForm1::SaveAs1Click()
{
    const QString fileName = m_prompts->saveFile(this, kProjectFilter, QStringLiteral("prg"), fileDialogFolder());
    if (!fileName.isEmpty())
        showProblem(m_session->saveAs(fileName));
}

void TForm1::Exit1Click() { close(); }

void TForm1::Export1Click()
{
    if (!ConfirmDespiteScheduleErrors(*m_prompts, this, m_document->programs()))
        return;
    const QString directory = m_prompts->chooseDirectory(this, m_session->exportPath());
    if (directory.isEmpty())
        return;
    SessionResult result;
    ReadBackCheck readBack;
    runProgress(TOKBottomDlg1::Export, [this, &result, &readBack, &directory](TOKBottomDlg1 &dialog) -> quint8 {
        dialog.start255();
        QStringList verification;
        OKBottomDlg->clearLines();
        result = m_session->exportSchedule(directory, [&dialog](int n) { dialog.advance255(n); }, &verification,
                                           &readBack);
        OKBottomDlg->setLines(verification);
        dialog.showFinalization();
        return result.ok() ? 0 : 1;
    });
    if (!result.ok()) {
        showProblem(result);
        return;
    }
    // A card that keeps something else than what was written says so only
    // when the file is read back.
    if (!readBack.error.isEmpty())
        m_prompts->warn(this, Tr(linktext::kExportUnreadable).arg(readBack.error));
    else if (!readBack.matches())
        m_prompts->warn(this, Tr(linktext::kExportDiffers).arg(readBack.firstDifference));
    else
        m_prompts->warn(this, Tr(text::Message::ExportDone));
}

void TForm1::Import1Click()
{
    if (!SavePrompt())
        return;
    const QString fileName = m_prompts->openFile(this, kScheduleFilter, fileDialogFolder());
    if (fileName.isEmpty())
        return;
    Form3->ResetForNewProject();
    clearProject();
    SessionResult result;
    runProgress(TOKBottomDlg1::Import, [this, &result, &fileName](TOKBottomDlg1 &dialog) -> quint8 {
        OKBottomDlg->clearLines();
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
    SelectFirstFrame();
    bringCurrentIntoView();
}

void TForm1::About1Click()
{
    if (!Form2)
        Form2 = new TForm2(this);
    m_prompts->execDialog(Form2);
}

void TForm1::HomePage1Click() { QDesktopServices::openUrl(HomePageUrl()); }

void TForm1::SendEmailToSupport1Click() { QDesktopServices::openUrl(SupportMailUrl()); }

void TForm1::Verification1Click()
{
    // Beside the main window, not modal: the trace is read against the list.
    OKBottomDlg->show();
    OKBottomDlg->raise();
    OKBottomDlg->activateWindow();
}

} // namespace horalis
