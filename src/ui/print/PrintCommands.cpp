/*
 * Prints or exports the open project's schedule for one chosen week. Both commands first ask for
 * the week through chooseWeek, which keeps the last accepted day in m_week for the next prompt.
 * They then build options from the interface language, the locale, that week and the current time,
 * and hand the project and its programs to PaintSchedule or WriteSchedulePdf. A success emits
 * noted, which the constructor routes to a main window's status bar, and a failure opens an error
 * box.
 */
#include "ui/print/PrintCommands.h"

#include "document/ProjectSession.h"
#include "model/ProjectDocument.h"
#include "print/PrintTexts.h"
#include "print/ScheduleDocument.h"
#include "text/Cp1252.h"
#include "ui/Prompts.h"
#include "ui/UiLanguage.h"
#include "ui/print/WeekDialog.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>

namespace horalis {

PrintCommands::PrintCommands(QWidget *window, ProjectSession *session, Prompts *prompts, QMenu *fileMenu,
                             const QString &beforeName)
    : QObject(window)
    , m_window(window)
    , m_session(session)
    , m_prompts(prompts)
    , m_print(new QAction(this))
    , m_exportPdf(new QAction(this))
{
    m_print->setObjectName(QStringLiteral("PrintSchedule1"));
    m_exportPdf->setObjectName(QStringLiteral("ExportSchedulePdf1"));
    connect(m_print, &QAction::triggered, this, &PrintCommands::printSchedule);
    connect(m_exportPdf, &QAction::triggered, this, &PrintCommands::exportSchedulePdf);

    // The last action with a matching name wins; with no match `before` stays null, and the two
    // items and the separator are appended at the end.
    QAction *before = nullptr;
    for (QAction *a : fileMenu->actions())
        if (a->objectName() == beforeName)
            before = a;
    fileMenu->insertActions(before, {m_print, m_exportPdf});
    // The separator lands after the two new items, between them and `before`.
    fileMenu->insertSeparator(before);
    retranslate();

    // Only a QMainWindow has a status bar here, so with any other window `noted` gets no receiver
    // from this constructor.
    if (auto *main = qobject_cast<QMainWindow *>(window))
        connect(this, &PrintCommands::noted, main, [main](const QString &note) {
            // A passing note, as after a transfer: success needs no click.
            constexpr int kNoteMs = 8000;
            main->statusBar()->showMessage(note, kNoteMs);
        });
}

void PrintCommands::retranslate()
{
    m_print->setText(Tr(print_text::kPrintMenu, uiLanguage()));
    m_exportPdf->setText(Tr(print_text::kExportPdfMenu, uiLanguage()));
}

bool PrintCommands::chooseWeek()
{
    WeekDialog dialog(m_window, m_week);
    // A cancelled dialog leaves m_week as it was, so the next prompt starts on the last accepted
    // week.
    if (m_prompts->execDialog(&dialog) != QDialog::Accepted)
        return false;
    m_week = dialog.day();
    return true;
}

PrintOptions PrintCommands::options() const
{
    PrintOptions o;
    o.language = uiLanguage();
    o.locale = QLocale();
    o.week = m_week;
    o.printedAt = QDateTime::currentDateTime();
    return o;
}

void PrintCommands::printSchedule()
{
    if (!chooseWeek())
        return;
    const PrintOptions o = options();
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog, so it opens on the locale's paper size, portrait, with the schedule
    // margins.
    printer.setPageLayout(QPageLayout(QPageSize(PaperFor(o.locale)), QPageLayout::Portrait, SchedulePageMargins(),
                                      QPageLayout::Millimeter));
    printer.setDocName(cp1252::toUnicode(m_session->document()->project().ProjectName));
    QPrintDialog dialog(&printer, m_window);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (m_prompts->execDialog(&dialog) != QDialog::Accepted)
        return;
    // The dialog hands back the printer's own margins with the paper the
    // user picked: the pages keep the PDF's.
    printer.setPageMargins(SchedulePageMargins(), QPageLayout::Millimeter);
    PaintSchedule(printer, {m_session->document()->project(), m_session->document()->programs()}, o);
    // An empty output file name means a real printer was used, so the messages name the printer;
    // otherwise they name the file.
    const QString file = printer.outputFileName();
    if (printer.printerState() == QPrinter::Error) {
        m_prompts->error(m_window, Tr(print_text::kPrintFailed, uiLanguage())
                                       .arg(file.isEmpty() ? printer.printerName() : file));
        return;
    }
    emit noted(file.isEmpty() ? Tr(print_text::kSentToPrinter, uiLanguage())
                              : Tr(print_text::kWrittenTo, uiLanguage()).arg(QDir::toNativeSeparators(file)));
}

QString PrintCommands::suggestedPdf() const
{
    // Example: a project saved as plans/week.hrl with no earlier PDF gives plans/week.pdf;
    // completeBaseName drops only the last suffix, so a.b.hrl gives a.b.pdf. An unsaved project
    // starts in the last PDF's folder, or in the home folder.
    const QString project = m_session->fileName();
    if (!m_lastPdf.isEmpty() && m_lastPdfProject == project)
        return m_lastPdf;
    if (project.isEmpty())
        return m_lastPdf.isEmpty() ? QDir::homePath() : QFileInfo(m_lastPdf).absolutePath();
    const QFileInfo info(project);
    return info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral(".pdf"));
}

void PrintCommands::exportSchedulePdf()
{
    if (!chooseWeek())
        return;
    const QString path =
        m_prompts->saveFile(m_window, Tr(print_text::kPdfFilter, uiLanguage()), QStringLiteral("pdf"), suggestedPdf());
    if (path.isEmpty())
        return;
    // Remembered before the write, so a failed export is still offered again for the same project
    // file.
    m_lastPdf = path;
    m_lastPdfProject = m_session->fileName();
    QString error;
    if (!WriteSchedulePdf(path, {m_session->document()->project(), m_session->document()->programs()}, options(),
                          &error)) {
        m_prompts->error(m_window, Tr(print_text::kWriteFailed, uiLanguage()).arg(path, error));
        return;
    }
    emit noted(Tr(print_text::kWrittenTo, uiLanguage()).arg(QDir::toNativeSeparators(path)));
}

} // namespace horalis
