/*
 * Previews a CSV table that has already been read and decides whether it may go into the project.
 * update() rebuilds the whole state each time the Append/Replace choice changes: it copies the
 * rows, adds problems for duplicate numbers and for too many programs, fills the preview and the
 * summary, and enables OK. programs() and problems() read the m_problems that the last update()
 * left behind, so they match what the preview shows.
 */
#include "ui/bulk/CsvImportDialog.h"

#include "document/BulkTexts.h"
#include "storage/CsvTexts.h"
#include "text/Cp1252.h"
#include "text/ProgramText.h"
#include "ui/UiLanguage.h"
#include "ui/dialogs/DialogButtons.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace horalis {

CsvImportDialog::CsvImportDialog(const TableRead &read, const ProgramList &project, QWidget *parent)
    : QDialog(parent, kFixedDialogFlags)
    , m_read(read)
    , m_project(project)
    , m_append(new QRadioButton(Tr(bulk_text::kAppend)))
    , m_replace(new QRadioButton(Tr(bulk_text::kReplace)))
    , m_preview(new QTableWidget(0, 5))
    , m_summary(new QLabel)
{
    setObjectName(QStringLiteral("CsvImportDialog"));
    setWindowTitle(Tr(bulk_text::kImportTitle));
    m_append->setObjectName(QStringLiteral("ImportAppend"));
    m_replace->setObjectName(QStringLiteral("ImportReplace"));
    // Append is checked before the first update(), so the first preview already checks numbers
    // against the project.
    m_append->setChecked(true);
    m_preview->setObjectName(QStringLiteral("ImportPreview"));
    m_preview->setHorizontalHeaderLabels({Tr(bulk_text::kRowColumn), Tr(bulk_text::kPreviewNumber),
                                          Tr(bulk_text::kPreviewTime), Tr(bulk_text::kPreviewTitle),
                                          Tr(bulk_text::kProblemColumn)});
    m_preview->verticalHeader()->hide();
    m_preview->horizontalHeader()->setStretchLastSection(true);
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_preview->setMinimumSize(720, 260);
    m_summary->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_append);
    layout->addWidget(m_replace);
    layout->addWidget(m_preview);
    layout->addWidget(m_summary);
    const OkCancelButtons buttons = MakeOkCancel(this);
    CaptionOkCancel(buttons);
    m_ok = buttons.ok;
    layout->addLayout(buttons.row);
    // The two radio buttons share a parent and are auto-exclusive, so switching either way toggles
    // Append; this one connection catches every change.
    connect(m_append, &QRadioButton::toggled, this, &CsvImportDialog::update);
    update();
}

bool CsvImportDialog::replace() const { return m_replace->isChecked(); }

void CsvImportDialog::setReplace(bool replace)
{
    (replace ? m_replace : m_append)->setChecked(true);
    update();
}

ProgramList CsvImportDialog::programs() const
{
    // Whatever calls this gets no programs at all while any problem stands, not just the rows
    // without problems.
    if (!m_problems.isEmpty())
        return {};
    // The list passed in is what the result is numbered against: an empty one for Replace, the
    // project's programs for Append.
    return m_read.programs(replace() ? ProgramList{} : m_project);
}

QStringList CsvImportDialog::problems() const
{
    QStringList out;
    for (const TableProblem &p : m_problems)
        out << p.describe(uiLanguage());
    return out;
}

void CsvImportDialog::update()
{
    // Appended, a row may not take a number the project already holds.
    QList<TableRow> rows = m_read.rows;
    if (!replace()) {
        for (TableRow &row : rows)
            if (row.numbered && FindProgByNumber(m_project, row.program.Number) > 0)
                row.problems.append({row.row, QStringLiteral("number"), &csv_text::kCsvDuplicate, {}, false});
    }
    // m_problems starts again from the file-level problems; the row loop below appends each row's
    // problems.
    m_problems = m_read.fileProblems;
    // In Replace mode the project's programs do not count, so the limit is only checked for
    // Append. Row 0 marks a problem that belongs to no line of the file.
    if (!replace() && m_project.size() + rows.size() > kMaxPrograms)
        m_problems.append({0, {}, &csv_text::kCsvTooMany, {}, false});

    // The loop reads numbered[i] for each row, so it relies on this list having one program per
    // row, in row order.
    const ProgramList numbered = m_read.programs(replace() ? ProgramList{} : m_project);
    // File-level problems take the top lines and each row one line after them; the too-many
    // problem gets no line and shows only through the summary and OK.
    m_preview->setRowCount(int(rows.size() + m_read.fileProblems.size()));
    int line = 0;
    for (const TableProblem &p : std::as_const(m_read.fileProblems)) {
        // A problem with no file row (row 0 or less) gets an empty row cell.
        m_preview->setItem(line, 0, new QTableWidgetItem(p.row > 0 ? QString::number(p.row) : QString()));
        // Empty items keep every cell of the line present.
        for (int c = 1; c < 4; ++c)
            m_preview->setItem(line, c, new QTableWidgetItem);
        m_preview->setItem(line++, 4, new QTableWidgetItem(p.describe(uiLanguage())));
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const TableRow &row = rows[i];
        const TimerProgram &p = numbered[i];
        m_problems.append(row.problems);
        QStringList errors;
        for (const TableProblem &problem : row.problems) {
            // Row messages are translated here rather than through describe(); a "%1" in the text
            // is filled with the column, for example "number" for the duplicate check above.
            QString message = Tr(*problem.what);
            if (message.contains(QLatin1String("%1")))
                message = message.arg(problem.column);
            errors << message;
        }
        m_preview->setItem(line, 0, new QTableWidgetItem(QString::number(row.row)));
        m_preview->setItem(line, 1, new QTableWidgetItem(ZeroPadded(p.Number, 3)));
        m_preview->setItem(line, 2, new QTableWidgetItem(ScheduleText(p, uiLanguage()).simplified()));
        m_preview->setItem(line, 3, new QTableWidgetItem(PrintableTitle(p.Title)));
        auto *error = new QTableWidgetItem(errors.join(QLatin1Char(' ')));
        if (!errors.isEmpty())
            error->setForeground(Qt::red);
        m_preview->setItem(line++, 4, error);
    }
    m_preview->resizeColumnsToContents();
    const int wrongRows = int(std::count_if(rows.cbegin(), rows.cend(), [](const TableRow &r) { return !r.problems.isEmpty(); }));
    if (m_problems.isEmpty())
        m_summary->setText(Tr(bulk_text::kImportReady).arg(rows.size()));
    else
        m_summary->setText(Tr(bulk_text::kImportSummary).arg(rows.size()).arg(qMax(wrongRows, 1)));
    // An empty file with no problems still cannot be accepted, because OK also needs at least one
    // row.
    m_ok->setEnabled(m_problems.isEmpty() && !rows.isEmpty());
}

} // namespace horalis
