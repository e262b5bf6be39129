#pragma once
// Programs as rows of a spreadsheet (CSV) and as the tool's JSON: the two
// ways a schedule leaves the editor for scripts and comes back. Reading
// checks every cell and says which row and column is wrong; it never gives
// part of a file.

#include "model/ProgramList.h"
#include "text/Language.h"
#include "text/OwnTexts.h"

#include <QJsonObject>
#include <QLocale>

namespace horalis {

// What is wrong with one cell, one row or the whole file.
struct TableProblem {
    int row = 0;          // 1-based: the header is row 1 of a CSV file; a JSON file counts its programs
    QString column;       // the column (CSV) or field (JSON); empty for the row or file as a whole
    const OwnText *what;  // %1 in it is the column
    QString detail;       // words of the parser's, when it gave any
    bool json = false;
    QString describe(Language language) const;
};

// One row of a table as read: the program it gives and what is wrong with it.
struct TableRow {
    int row = 0;
    TimerProgram program;
    // False when the number cell was empty: the program takes a free number
    // once it is known what it is added to.
    bool numbered = true;
    QList<TableProblem> problems;
};

struct TableRead {
    QList<TableRow> rows;
    QList<TableProblem> fileProblems; // the file as a whole (unreadable, a column missing)
    ProjectProperties project;        // JSON only
    bool hasProject = false;
    bool ok() const;
    // Every problem, file problems first, in row order.
    QList<TableProblem> problems() const;
    // The programs in row order; free numbers given to unnumbered rows after
    // the numbers `taken` and those of the other rows.
    ProgramList programs(const ProgramList &taken = {}) const;
};

// ';' where the locale's decimal mark is a comma, as spreadsheet programs
// then expect; ',' otherwise.
char CsvSeparator(const QLocale &locale = QLocale::system());

// The header of the CSV file, in column order.
QList<QByteArray> CsvColumns();

// UTF-8 with a byte-order mark, one header row, one row per program.
QByteArray ProgramsToCsv(const ProgramList &programs, char separator);
TableRead ProgramsFromCsv(const QByteArray &bytes, char separator);

// An action in the words of the CSV file ("play", "go to 12", "volume 20");
// empty for a free slot.
QString ActionWords(quint8 code, quint8 param);

// The JSON of `horalis show --json`.
QJsonObject ProgramToJson(const TimerProgram &program);
QJsonObject PropertiesToJson(const ProjectProperties &project);
QByteArray ProjectToJson(const ProjectData &data, bool schedule);
TableRead ProjectFromJson(const QByteArray &bytes);

} // namespace horalis
