// The project's lifecycle through the session: New, Open, Save, Import and
// Export, each on the files of the storage library.

#include "document/ProjectSession.h"

#include "document/SessionSteps.h"

#include <QFileInfo>
#include <QUndoStack>

namespace horalis {

using namespace session_steps;

// ---------------------------------------------------------------------------
// Project lifecycle

SessionResult ProjectSession::clearProject(const StepProgress &progress)
{
    // The stack is emptied first, so no undo step can refer to rows that are about to vanish.
    // settleCurrent drops the selection without running the action repair.
    m_stack->clear();
    settleCurrent(-1);
    const int total = m_document->count();
    // The rows are removed directly on the document, last row first, so no undo steps are made.
    // With 3 programs, progress reports (2,3), then (1,3), then (0,3).
    while (m_document->count() > 0) {
        m_document->removeProgram(m_document->count() - 1);
        if (progress)
            progress(m_document->count(), total);
    }
    // The project gets fresh properties and no file name, and the save point makes the emptied
    // project count as unmodified.
    m_document->setProject(ProjectProperties::NewProject());
    setFileName(QString());
    takeSavePoint();
    return result(SessionResult::Status::Done, -1);
}

SessionResult ProjectSession::newProject(const ProjectProperties &properties)
{
    // The save point is taken again after setProject. The one clearProject took came before the
    // properties changed.
    clearProject();
    m_document->setProject(properties);
    takeSavePoint();
    return result(SessionResult::Status::Done, -1);
}

SessionResult ProjectSession::open(const QString &path, const ReadProgress &progress,
                                   std::optional<DateFormat> *otherOrder)
{
    // ReadProjectFile fills `data` even when it fails, and replaceAll takes in whatever it read.
    // The file name stays empty from clearProject until the read succeeds.
    clearProject();
    ProjectData data;
    const FileResult read = ReadProjectFile(path, data, m_dateFormat, progress, otherOrder);
    // The programs read before a failure stay.
    m_document->replaceAll(data);
    // setCurrent repairs the first program and may push a repair step. On success the save point
    // that follows covers that repair. On failure updateModified runs, and no file name is set, so
    // Save asks for one.
    setCurrent(m_document->count() > 0 ? 0 : -1);
    if (!read.ok) {
        updateModified();
        return result(SessionResult::Status::Failed, m_current, fileMessage(read, language()));
    }
    setFileName(path);
    takeSavePoint();
    return result(SessionResult::Status::Done, m_current);
}

SessionResult ProjectSession::save()
{
    // A file that has been deleted or moved since it was opened also gives NeedsFileName, so Save
    // never writes to a path that no longer exists.
    if (m_fileName.isEmpty() || !QFileInfo::exists(m_fileName))
        return result(SessionResult::Status::NeedsFileName, m_current);
    return saveAs(m_fileName);
}

SessionResult ProjectSession::saveAs(const QString &path)
{
    // The name is taken before the write, so a failed Save As still leaves the project named.
    // Without a new save point it stays modified.
    setFileName(path);
    const FileResult written =
        WriteProjectFile(path, ProjectData{m_document->project(), m_document->programs()}, m_dateFormat);
    if (!written.ok)
        return result(SessionResult::Status::Failed, m_current, written.describe(language()));
    takeSavePoint();
    return result(SessionResult::Status::Done, m_current);
}

// Unlike open, import sets no file name and no save point. updateModified decides whether the
// imported programs count as a change.
SessionResult ProjectSession::importSchedule(const QString &path, const SlotProgress &progress)
{
    clearProject();
    ProgramList programs;
    const FileResult read = ImportSchedule(path, programs, progress);
    m_document->replacePrograms(programs);
    setCurrent(m_document->count() > 0 ? 0 : -1);
    updateModified();
    if (!read.ok)
        return result(SessionResult::Status::Failed, m_current, fileMessage(read, language()));
    return result(SessionResult::Status::Done, m_current, importDone(language()));
}

SessionResult ProjectSession::exportSchedule(const QString &directory, const SlotProgress &progress,
                                             QStringList *verification, ReadBackCheck *readBack)
{
    // The export directory is recorded even when the write then fails.
    m_exportPath = directory;
    // A readBack check selects the verified export, which runs m_beforeReadBack between the write
    // and the read-back. Without one, a plain export runs.
    const FileResult written =
        readBack ? ExportScheduleVerified(m_document->programs(), directory, m_dateFormat, *readBack, progress,
                                          verification, m_beforeReadBack)
                 : ExportSchedule(m_document->programs(), directory, m_dateFormat, progress, verification);
    if (!written.ok)
        return result(SessionResult::Status::Failed, m_current, written.describe(language()));
    return result(SessionResult::Status::Done, m_current, exportDone(language()));
}

} // namespace horalis
