#pragma once
// File > "Print Schedule..." and File > "Export Schedule as PDF...": the
// printed schedule of the open project, on a printer or in a PDF file. The
// main window only creates this object; the commands live here.

#include <QDate>
#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace horalis {

class ProjectDocument;
class Prompts;
struct PrintOptions;

class PrintCommands : public QObject {
    Q_OBJECT
public:
    // Adds the two items to `fileMenu`, before the item named `beforeName` (at the end when there is none).
    PrintCommands(QWidget *window, ProjectDocument *document, Prompts *prompts, QMenu *fileMenu,
                  const QString &beforeName);

    QAction *printAction() const { return m_print; }
    QAction *exportPdfAction() const { return m_exportPdf; }

    void printSchedule();
    void exportSchedulePdf();

private:
    void caption();
    // Asks for the week; false when the user cancelled.
    bool chooseWeek();
    PrintOptions options() const;

    QWidget *m_window;
    ProjectDocument *m_document;
    Prompts *m_prompts;
    QAction *m_print;
    QAction *m_exportPdf;
    QDate m_week = QDate::currentDate();
    // Where the last PDF went; the next one is offered there.
    QString m_folder;
};

} // namespace horalis
