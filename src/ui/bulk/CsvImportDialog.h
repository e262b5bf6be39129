#pragma once
// Import Programs from CSV...: every row of the file with what is wrong with
// it, and whether the programs go after the project's or in their place.
// Nothing changes until OK, and OK waits until no row is wrong.

#include "storage/ProgramTable.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace horalis {

class CsvImportDialog : public QDialog {
    Q_OBJECT
public:
    // `read`: the file as read; `project`: the programs the project holds now.
    CsvImportDialog(const TableRead &read, const ProgramList &project, QWidget *parent = nullptr);

    bool replace() const;
    void setReplace(bool replace);
    // The programs to import, numbered; empty while any row is wrong.
    ProgramList programs() const;
    // Every problem as the preview shows it, in the interface language.
    QStringList problems() const;

    QTableWidget *preview() const { return m_preview; }
    QPushButton *okButton() const { return m_ok; }
    QLabel *summary() const { return m_summary; }

private:
    void update();

    TableRead m_read;
    ProgramList m_project;
    QList<TableProblem> m_problems;
    QRadioButton *m_append;
    QRadioButton *m_replace;
    QTableWidget *m_preview;
    QLabel *m_summary;
    QPushButton *m_ok;
};

} // namespace horalis
