/*
 * Presents the ProjectDocument's programs as a flat Qt list model, with one row per program. Each
 * of the document's paired about-to and done signals becomes the matching begin and end call, so
 * views see every insert, removal, swap and reset as the document makes it. data() reads the
 * program at the row afresh on each call and adds the error mark kept by ScheduleFindings. Change
 * signals from either source end in refreshRow.
 */
#include "ui/main/ProgramListModel.h"

#include "model/ProjectDocument.h"
#include "text/Cp1252.h"
#include "text/ProgramText.h"
#include "ui/UiLanguage.h"
#include "ui/main/FrameContent.h"
#include "ui/schedule/ScheduleFindings.h"

namespace horalis {

ProgramListModel::ProgramListModel(ProjectDocument *document, QObject *parent)
    : QAbstractListModel(parent)
    , m_document(document)
    , m_findings(ScheduleFindings::of(document))
{
    connect(m_findings, &ScheduleFindings::errorMarkChanged, this, &ProgramListModel::refreshRow);
    // The document emits the about-to signal while its count is still the old one, as
    // beginInsertRows requires. The same pairing holds for removal, swap and reset below.
    connect(document, &ProjectDocument::programAboutToBeInserted, this,
            [this](int row) { beginInsertRows({}, row, row); });
    connect(document, &ProjectDocument::programInserted, this, [this](int) { endInsertRows(); });
    connect(document, &ProjectDocument::programAboutToBeRemoved, this,
            [this](int row) { beginRemoveRows({}, row, row); });
    connect(document, &ProjectDocument::programRemoved, this, [this](int) { endRemoveRows(); });
    // Exchanging rows r and r + 1 is moving r + 1 in front of r.
    connect(document, &ProjectDocument::programsAboutToBeSwapped, this,
            [this](int row) { beginMoveRows({}, row + 1, row + 1, {}, row); });
    connect(document, &ProjectDocument::programsSwapped, this, [this](int) { endMoveRows(); });
    connect(document, &ProjectDocument::programChanged, this, &ProgramListModel::refreshRow);
    connect(document, &ProjectDocument::aboutToReset, this, [this] { beginResetModel(); });
    connect(document, &ProjectDocument::resetDone, this, [this] { endResetModel(); });
}

int ProgramListModel::rowCount(const QModelIndex &parent) const
{
    // A list has no children, so only the invalid root has rows.
    return parent.isValid() ? 0 : m_document->count();
}

QVariant ProgramListModel::data(const QModelIndex &index, int role) const
{
    // Invalid indexes and those from another model give an empty QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TimerProgram &program = m_document->program(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return QString(ZeroPadded(program.Number, 3) + QLatin1Char(' ')
                       + cp1252::toUnicode(program.Title));
    case FrameContentRole: {
        // Built anew on each call in the current interface language, so after a change of language
        // refreshAll is enough to redraw every strip.
        FrameContent content = FillFrame(program, uiLanguage());
        content.scheduleError = m_findings->hasError(index.row());
        return QVariant::fromValue(content);
    }
    case NumberRole:
        return int(program.Number);
    case ColorRole:
        return program.Color;
    default:
        return {};
    }
}

void ProgramListModel::refreshAll()
{
    // With no rows, index(-1) would be invalid, so nothing is emitted.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}

void ProgramListModel::refreshRow(int row)
{
    // Rows out of range, such as -1 for no current program, are ignored.
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row), index(row));
}

} // namespace horalis
