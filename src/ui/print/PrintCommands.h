#pragma once
// File > "Print Schedule..." and File > "Export Schedule as PDF...": the
// printed schedule of the open project, on a printer or in a PDF file. The
// File commands create this object in their menu; the commands live here.

#include <QDate>
#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace horalis {

class ProjectSession;
class Prompts;
struct PrintOptions;

class PrintCommands : public QObject {
    Q_OBJECT
public:
    // Adds the two items to `fileMenu`, before the item named `beforeName` (at
    // the end when there is none). When `window` is a main window, its status
    // bar shows where the schedule went.
    PrintCommands(QWidget *window, ProjectSession *session, Prompts *prompts, QMenu *fileMenu,
                  const QString &beforeName);

    QAction *printAction() const { return m_print; }
    QAction *exportPdfAction() const { return m_exportPdf; }
    // Captions in the current language; the owner of the menu calls it.
    void retranslate();

    void printSchedule();
    void exportSchedulePdf();

signals:
    // Where the schedule went, in words: "Schedule written to /path/file.pdf".
    void noted(const QString &note);

private:
    // Asks for the week; false when the user cancelled.
    bool chooseWeek();
    PrintOptions options() const;
    // Where the save dialog starts: the last PDF of this project, else the
    // project's folder and name with ".pdf".
    QString suggestedPdf() const;

    QWidget *m_window;
    ProjectSession *m_session;
    Prompts *m_prompts;
    QAction *m_print;
    QAction *m_exportPdf;
    QDate m_week = QDate::currentDate();
    // The last PDF written and the project file it was written for.
    QString m_lastPdf;
    QString m_lastPdfProject;
};

} // namespace horalis
