/*
 * Keeps one findings set per document. markStale, connected to every document change, starts a
 * zero-interval single-shot timer, so a burst of changes leads to one publish. findings() and
 * hasError run the checks at once when stale. publish emits errorMarkChanged for each row whose
 * error mark differs from the last published set, then changed.
 */
#include "ui/schedule/ScheduleFindings.h"

#include "model/ProjectDocument.h"
#include "ui/UiLanguage.h"

namespace horalis {

ScheduleFindings *ScheduleFindings::of(ProjectDocument *document)
{
    // Only a direct child counts; the new object is owned by the document as its parent.
    if (auto *existing = document->findChild<ScheduleFindings *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new ScheduleFindings(document);
}

ScheduleFindings::ScheduleFindings(ProjectDocument *document)
    : QObject(document)
    , m_document(document)
{
    m_timer.setSingleShot(true);
    // Fires once control is back in the event loop; starting it again while pending restarts it,
    // so repeated markStale calls end in one publish.
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &ScheduleFindings::publish);
    // A change to one program can clear or raise findings of others (a number
    // taken twice, a target deleted), so any change runs the whole check.
    for (auto signal : {&ProjectDocument::programInserted, &ProjectDocument::programRemoved,
                        &ProjectDocument::programsSwapped, &ProjectDocument::programChanged})
        connect(document, signal, this, &ScheduleFindings::markStale);
    connect(document, &ProjectDocument::resetDone, this, &ScheduleFindings::markStale);
}

const QList<Finding> &ScheduleFindings::findings()
{
    ensureFresh();
    return m_findings;
}

bool ScheduleFindings::hasError(int row)
{
    ensureFresh();
    // A row outside the last run reads as no error.
    return row >= 0 && row < m_errorRows.size() && m_errorRows[row];
}

void ScheduleFindings::refresh()
{
    m_stale = true;
    // Publishes at once instead of waiting for the timer.
    publish();
}

void ScheduleFindings::markStale()
{
    m_stale = true;
    m_timer.start();
}

void ScheduleFindings::ensureFresh()
{
    if (!m_stale)
        return;
    m_stale = false;
    m_findings = CheckSchedule(m_document->programs(), Now(), uiLanguage());
    m_errorRows = RowsWithErrors(m_document->programs(), m_findings);
}

void ScheduleFindings::publish()
{
    // Stops a pending run so it does not publish twice.
    m_timer.stop();
    ensureFresh();
    const qsizetype rows = std::max(m_errorRows.size(), m_publishedRows.size());
    for (qsizetype row = 0; row < rows; ++row)
        if (m_errorRows.value(row) != m_publishedRows.value(row) && row < m_errorRows.size())
            emit errorMarkChanged(int(row));
    m_publishedRows = m_errorRows;
    emit changed();
}

} // namespace horalis
