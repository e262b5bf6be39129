#pragma once
// The program list as a Qt model: one row per program of the open project, in
// project order. It follows the document's change signals, so the view always
// shows what the document holds.

#include <QAbstractListModel>

namespace horalis {

class ProjectDocument;
class ScheduleFindings;

class ProgramListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Roles {
        FrameContentRole = Qt::UserRole + 1, // FrameContent of the row, in the interface language
        NumberRole,                          // the program's Number
        ColorRole,                           // the program's stored colour (0x00BBGGRR)
    };

    explicit ProgramListModel(ProjectDocument *document, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Every strip again, e.g. after a change of language.
    void refreshAll();
    void refreshRow(int row);

private:
    ProjectDocument *m_document;
    ScheduleFindings *m_findings; // for the error mark of each strip
};

} // namespace horalis
