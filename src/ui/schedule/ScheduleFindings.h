#pragma once
// The schedule checks of an open project, kept up to date: a change of the
// document marks them stale and they run again once the event loop is free,
// so a burst of changes (opening a project) costs one run, not one per program.
// One set per document, shared by the strips' marks and the findings window,
// so both show the same run.

#include "schedule/Checks.h"

#include <QObject>
#include <QTimer>

namespace horalis {

class ProjectDocument;

class ScheduleFindings : public QObject {
    Q_OBJECT
public:
    // The findings of `document`, made on first use and owned by it.
    static ScheduleFindings *of(ProjectDocument *document);

    // The findings of the document as it is now (run at once when stale), in the interface language.
    const QList<Finding> &findings();
    // True when an error concerns the program at `row`.
    bool hasError(int row);
    // Runs the checks again now, e.g. after a change of language or of the clock.
    void refresh();

signals:
    // The findings were run again after a change.
    void changed();
    // The error mark of `row` appeared or went.
    void errorMarkChanged(int row);

private:
    explicit ScheduleFindings(ProjectDocument *document);
    void markStale();
    void ensureFresh();
    void publish();

    ProjectDocument *m_document;
    QTimer m_timer;
    bool m_stale = true;
    QList<Finding> m_findings;
    QList<bool> m_errorRows;
    QList<bool> m_publishedRows;
};

} // namespace horalis
