#include "ui/print/PrintCommands.h"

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
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>

namespace horalis {

PrintCommands::PrintCommands(QWidget *window, ProjectDocument *document, Prompts *prompts, QMenu *fileMenu,
                             const QString &beforeName)
    : QObject(window)
    , m_window(window)
    , m_document(document)
    , m_prompts(prompts)
    , m_print(new QAction(this))
    , m_exportPdf(new QAction(this))
{
    m_print->setObjectName(QStringLiteral("PrintSchedule1"));
    m_exportPdf->setObjectName(QStringLiteral("ExportSchedulePdf1"));
    connect(m_print, &QAction::triggered, this, &PrintCommands::printSchedule);
    connect(m_exportPdf, &QAction::triggered, this, &PrintCommands::exportSchedulePdf);

    QAction *before = nullptr;
    for (QAction *a : fileMenu->actions())
        if (a->objectName() == beforeName)
            before = a;
    fileMenu->insertActions(before, {m_print, m_exportPdf});
    fileMenu->insertSeparator(before);
    // The menu captions itself in the current language each time it opens.
    connect(fileMenu, &QMenu::aboutToShow, this, &PrintCommands::caption);
    caption();
}

void PrintCommands::caption()
{
    m_print->setText(Tr(print_text::kPrintMenu, uiLanguage()));
    m_exportPdf->setText(Tr(print_text::kExportPdfMenu, uiLanguage()));
}

bool PrintCommands::chooseWeek()
{
    WeekDialog dialog(m_window, m_week);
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
    printer.setPageSize(QPageSize(PaperFor(o.locale)));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(cp1252::toUnicode(m_document->project().ProjectName));
    QPrintDialog dialog(&printer, m_window);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (m_prompts->execDialog(&dialog) != QDialog::Accepted)
        return;
    PaintSchedule(printer, {m_document->project(), m_document->programs()}, o);
}

void PrintCommands::exportSchedulePdf()
{
    if (!chooseWeek())
        return;
    const QString path = m_prompts->saveFile(m_window, Tr(print_text::kPdfFilter, uiLanguage()), QStringLiteral("pdf"),
                                             m_folder.isEmpty() ? QDir::homePath() : m_folder);
    if (path.isEmpty())
        return;
    m_folder = QFileInfo(path).absolutePath();
    QString error;
    if (!WriteSchedulePdf(path, {m_document->project(), m_document->programs()}, options(), &error))
        m_prompts->error(m_window, Tr(print_text::kWriteFailed, uiLanguage()).arg(path, error));
}

} // namespace horalis
