#include "document/ProjectSession.h"

#include "document/UndoCommands.h"
#include "model/Palette.h"
#include "model/ReceiveMerge.h"
#include "text/Catalogue.h"

#include <QFileInfo>
#include <QUndoStack>

#include <numeric>
#include <utility>

namespace horalis {
namespace {

// Exact sameness: an edit that changes only the seconds of a time is still an edit.
bool same(const TimerProgram &a, const TimerProgram &b) { return a == b && a.Time == b.Time && a.Date == b.Date; }

QString tooManyPrograms(Language language) { return T(text::Limit::TooManyPrograms, language); }
QString exportDone(Language language) { return T(text::Message::ExportDone, language); }
QString importDone(Language language) { return T(text::Message::ImportDone, language); }
// A file failure in words: the program limit in the operator's language, as
// New Program words it; the rest as the storage layer gives it.
QString fileMessage(const FileResult &read, Language language)
{
    return read.reason == FileResult::Reason::TooManyPrograms ? tooManyPrograms(language) : read.describe(language);
}

SessionResult result(SessionResult::Status status, int select, const QString &message = {})
{
    return SessionResult{status, message, select};
}

} // namespace

bool MergesEdits(ProgramField field)
{
    switch (field) {
    case ProgramField::Time:
    case ProgramField::Minute:
    case ProgramField::Date:
    case ProgramField::Title:
    case ProgramField::Commentary: return true;
    default: return false;
    }
}

ProjectSession::ProjectSession(QObject *parent) : ProjectSession(nullptr, parent) {}

ProjectSession::ProjectSession(LanguageManager *languages, QObject *parent)
    : QObject(parent)
    , m_document(new ProjectDocument(this))
    , m_stack(new QUndoStack(this))
    , m_languages(languages ? languages : new LanguageManager(this))
{
    m_stack->setUndoLimit(kUndoLimit);
    m_document->takeSavedCopy();
    connect(m_languages, &LanguageManager::languageChanged, this, &ProjectSession::retranslateSteps);
}

ProjectSession::~ProjectSession()
{
    // The steps refer to the session: they go before it does.
    m_stack->blockSignals(true);
    m_stack->clear();
}

void ProjectSession::setFileName(const QString &fileName)
{
    if (fileName == m_fileName)
        return;
    m_fileName = fileName;
    emit fileNameChanged(m_fileName);
}

void ProjectSession::setLanguage(Language language)
{
    const Language before = m_languages->language();
    m_languages->setLanguage(language);
    // Unchanged, the manager stays silent; a step pushed onto the stack from
    // outside the session still gets its name.
    if (m_languages->language() == before)
        retranslateSteps(before);
}

void ProjectSession::retranslateSteps(Language language)
{
    for (int i = 0; i < m_stack->count(); ++i)
        if (auto *step = dynamic_cast<DocumentCommand *>(const_cast<QUndoCommand *>(m_stack->command(i))))
            step->retranslate(language);
}

void ProjectSession::setCurrent(int row)
{
    if (!validRow(row))
        row = -1;
    if (row == m_current)
        return;
    m_current = row;
    emit currentChanged(row);
}

bool ProjectSession::copyProgram(int row)
{
    if (!validRow(row))
        return false;
    TimerProgram copy;
    copy.Assign(m_document->program(row), false);
    m_clipboard = {copy};
    emit clipboardChanged();
    return true;
}

void ProjectSession::setClipboard(const ProgramList &programs)
{
    m_clipboard = programs;
    emit clipboardChanged();
}

void ProjectSession::updateModified()
{
    const bool modified = m_document->isModified();
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void ProjectSession::takeSavePoint()
{
    m_document->takeSavedCopy();
    m_stack->setClean();
    updateModified();
}

// ---------------------------------------------------------------------------
// Project lifecycle

SessionResult ProjectSession::clearProject(const StepProgress &progress)
{
    m_stack->clear();
    setCurrent(-1);
    const int total = m_document->count();
    while (m_document->count() > 0) {
        m_document->removeProgram(m_document->count() - 1);
        if (progress)
            progress(m_document->count(), total);
    }
    m_document->setProject(ProjectProperties::NewProject());
    setFileName(QString());
    takeSavePoint();
    return result(SessionResult::Status::Done, -1);
}

SessionResult ProjectSession::newProject(const ProjectProperties &properties)
{
    clearProject();
    m_document->setProject(properties);
    takeSavePoint();
    return result(SessionResult::Status::Done, -1);
}

SessionResult ProjectSession::open(const QString &path, const ReadProgress &progress,
                                   std::optional<DateFormat> *otherOrder)
{
    clearProject();
    ProjectData data;
    const FileResult read = ReadProjectFile(path, data, m_dateFormat, progress, otherOrder);
    // The programs read before a failure stay.
    m_document->replaceAll(data);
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
    if (m_fileName.isEmpty() || !QFileInfo::exists(m_fileName))
        return result(SessionResult::Status::NeedsFileName, m_current);
    return saveAs(m_fileName);
}

SessionResult ProjectSession::saveAs(const QString &path)
{
    setFileName(path);
    const FileResult written =
        WriteProjectFile(path, ProjectData{m_document->project(), m_document->programs()}, m_dateFormat);
    if (!written.ok)
        return result(SessionResult::Status::Failed, m_current, written.describe(language()));
    takeSavePoint();
    return result(SessionResult::Status::Done, m_current);
}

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
    m_exportPath = directory;
    const FileResult written =
        readBack ? ExportScheduleVerified(m_document->programs(), directory, m_dateFormat, *readBack, progress,
                                          verification, m_beforeReadBack)
                 : ExportSchedule(m_document->programs(), directory, m_dateFormat, progress, verification);
    if (!written.ok)
        return result(SessionResult::Status::Failed, m_current, written.describe(language()));
    return result(SessionResult::Status::Done, m_current, exportDone(language()));
}

// ---------------------------------------------------------------------------
// Receiving

void ProjectSession::beginReceive()
{
    m_receiving = true;
    m_receiveCurrent = m_current;
    m_received.clear();
    m_receivedNew.clear();
}

bool ProjectSession::receiveProgram(const TimerProgram &program)
{
    if (!m_receiving)
        beginReceive();
    const bool known = m_document->findProgByNumber(program.Number) > 0 || m_receivedNew.contains(program.Number);
    if (!known) {
        if (m_document->count() + int(m_receivedNew.size()) >= kMaxPrograms)
            return false;
        m_receivedNew.append(program.Number);
    }
    m_received.append(program);
    return true;
}

SessionResult ProjectSession::endReceive()
{
    if (!std::exchange(m_receiving, false) || m_received.isEmpty()) {
        m_lastReceiveCount = 0;
        return result(SessionResult::Status::Nothing, m_current);
    }
    const ProgramList before = m_document->programs();
    ProgramList after = before;
    MergeReceived(after, m_received);
    m_lastReceiveCount = int(m_received.size());
    const int current = FindProgByNumber(after, m_received.last().Number) - 1;
    m_received.clear();
    m_receivedNew.clear();
    if (after == before) { // the player holds what the project holds: no step to undo
        setCurrent(current);
        return result(SessionResult::Status::Done, m_current);
    }
    auto *step = new ReplaceProgramsCommand(this, before, after, DocumentText::ReceivePrograms, m_receiveCurrent, current);
    step->retranslate(language());
    m_stack->push(step);
    return result(SessionResult::Status::Done, m_current);
}

SessionResult ProjectSession::receive(const ProgramList &programs)
{
    beginReceive();
    bool refused = false;
    for (const TimerProgram &p : programs)
        if (!receiveProgram(p)) {
            refused = true;
            break;
        }
    SessionResult done = endReceive();
    if (refused)
        return result(SessionResult::Status::Full, m_current, tooManyPrograms(language()));
    return done;
}

// ---------------------------------------------------------------------------
// List commands

SessionResult ProjectSession::appendPrograms(const ProgramList &programs, DocumentText name)
{
    auto *step = new InsertProgramsCommand(this, m_document->count(), programs, name, m_current, false);
    step->retranslate(language());
    m_stack->push(step);
    return result(SessionResult::Status::Done, m_current);
}

SessionResult ProjectSession::addPrograms(const ProgramList &programs, DocumentText name)
{
    if (programs.isEmpty())
        return result(SessionResult::Status::Nothing, m_current);
    if (m_document->count() + programs.size() > kMaxPrograms)
        return result(SessionResult::Status::Full, m_current, tooManyPrograms(language()));
    return appendPrograms(programs, name);
}

SessionResult ProjectSession::newProgram()
{
    if (m_document->isFull())
        return result(SessionResult::Status::Full, m_current, tooManyPrograms(language()));
    TimerProgram program;
    program.Number = m_document->lowestFreeNumber();
    return appendPrograms({program}, DocumentText::NewProgram);
}

SessionResult ProjectSession::removeRows(const QList<int> &rows, DocumentText name, int nameArgument, int select,
                                         const StepProgress &progress)
{
    ProgramList programs;
    programs.reserve(rows.size());
    for (int row : rows)
        programs.append(m_document->program(row));
    const int before = m_current;
    // Removed here, from the last row up, so that a long removal shows its progress.
    const int total = int(rows.size());
    for (int i = total - 1; i >= 0; --i) {
        m_document->removeProgram(rows[i]);
        if (progress)
            progress(total - i, total);
    }
    auto *step = new RemoveProgramsCommand(this, rows, programs, name, nameArgument, before, select, true);
    step->retranslate(language());
    m_stack->push(step);
    return result(SessionResult::Status::Done, m_current);
}

SessionResult ProjectSession::deleteProgram(int row)
{
    if (!validRow(row))
        return result(SessionResult::Status::Nothing, m_current);
    const int count = m_document->count();
    const int select = count == 1 ? -1 : (row == count - 1 ? row - 1 : row);
    return removeRows({row}, DocumentText::DeleteProgram, m_document->program(row).Number, select, {});
}

SessionResult ProjectSession::cutProgram(int row)
{
    if (!copyProgram(row))
        return result(SessionResult::Status::Nothing, m_current);
    const int count = m_document->count();
    const int select = count == 1 ? -1 : (row == count - 1 ? row - 1 : row);
    return removeRows({row}, DocumentText::CutProgram, m_document->program(row).Number, select, {});
}

SessionResult ProjectSession::paste()
{
    ProgramList all = m_document->programs();
    ProgramList pasted;
    for (const TimerProgram &copied : std::as_const(m_clipboard)) {
        if (all.size() >= kMaxPrograms)
            continue;
        TimerProgram program;
        program.Number = LowestFreeNumber(all);
        program.Assign(copied, false);
        all.append(program);
        pasted.append(program);
    }
    if (pasted.isEmpty())
        return result(SessionResult::Status::Nothing, m_current);
    return appendPrograms(pasted, DocumentText::Paste);
}

SessionResult ProjectSession::moveUp(int row)
{
    if (!validRow(row) || row == 0)
        return result(SessionResult::Status::Nothing, m_current);
    auto *step = new SwapProgramsCommand(this, row - 1, DocumentText::MoveProgramUp, m_document->program(row).Number,
                                         m_current, row - 1);
    step->retranslate(language());
    m_stack->push(step);
    return result(SessionResult::Status::Done, m_current);
}

SessionResult ProjectSession::moveDown(int row)
{
    if (!validRow(row) || row == m_document->count() - 1)
        return result(SessionResult::Status::Nothing, m_current);
    auto *step = new SwapProgramsCommand(this, row, DocumentText::MoveProgramDown, m_document->program(row).Number,
                                         m_current, row + 1);
    step->retranslate(language());
    m_stack->push(step);
    return result(SessionResult::Status::Done, m_current);
}

SessionResult ProjectSession::deleteColorGroup(int group, const StepProgress &progress)
{
    if (group < 1 || group > kColorGroupCount)
        return result(SessionResult::Status::Nothing, m_current);
    const quint32 color = PaletteColor(group);
    QList<int> rows;
    for (int row = 0; row < m_document->count(); ++row)
        if (m_document->program(row).Color == color)
            rows.append(row);
    if (rows.isEmpty()) {
        // Nothing goes, and the first program becomes current all the same.
        setCurrent(m_document->count() > 0 ? 0 : -1);
        return result(SessionResult::Status::Nothing, m_current);
    }
    const int select = m_document->count() > rows.size() ? 0 : -1;
    return removeRows(rows, DocumentText::DeleteColorGroup, group, select, progress);
}

SessionResult ProjectSession::clearPrograms()
{
    if (m_document->count() == 0)
        return result(SessionResult::Status::Nothing, m_current);
    QList<int> rows(m_document->count());
    std::iota(rows.begin(), rows.end(), 0);
    return removeRows(rows, DocumentText::ClearPrograms, 0, -1, {});
}

SessionResult ProjectSession::setProperties(const ProjectProperties &properties)
{
    if (properties == m_document->project())
        return result(SessionResult::Status::Nothing, m_current);
    auto *step = new PropertiesCommand(this, m_document->project(), properties);
    step->retranslate(language());
    m_stack->push(step);
    return result(SessionResult::Status::Done, m_current);
}

// ---------------------------------------------------------------------------
// Edits of one program

SessionResult ProjectSession::setProgram(int row, ProgramField field, const TimerProgram &after)
{
    const TimerProgram &before = m_document->program(row);
    if (same(before, after))
        return result(SessionResult::Status::Nothing, m_current);
    auto *step = new EditProgramCommand(this, row, field, before, after);
    step->retranslate(language());
    m_stack->push(step);
    return result(SessionResult::Status::Done, m_current);
}

SessionResult ProjectSession::editProgram(int row, ProgramField field, const std::function<void(TimerProgram &)> &edit)
{
    if (!validRow(row))
        return result(SessionResult::Status::Nothing, m_current);
    TimerProgram after = m_document->program(row);
    try {
        edit(after);
    } catch (...) {
        setProgram(row, field, after);
        throw;
    }
    return setProgram(row, field, after);
}

SessionResult ProjectSession::setNumber(int row, quint8 number)
{
    // Numbers stay unique: a number another program holds is refused.
    const int holder = m_document->findProgByNumber(number);
    if (number < 1 || (holder != 0 && holder - 1 != row))
        return result(SessionResult::Status::Nothing, m_current);
    return editProgram(row, ProgramField::Number, [number](TimerProgram &p) { p.Number = number; });
}

SessionResult ProjectSession::setColorGroup(int row, int group)
{
    if (group < 1 || group > kColorGroupCount)
        return result(SessionResult::Status::Nothing, m_current);
    const quint32 color = PaletteColor(group);
    return editProgram(row, ProgramField::Color, [color](TimerProgram &p) { p.Color = color; });
}

SessionResult ProjectSession::setTitle(int row, const Text &title)
{
    return editProgram(row, ProgramField::Title, [&title](TimerProgram &p) { p.Title = title; });
}

SessionResult ProjectSession::setCommentary(int row, const TextLines &lines)
{
    return editProgram(row, ProgramField::Commentary, [&lines](TimerProgram &p) { p.Commentary = lines; });
}

SessionResult ProjectSession::chooseAction(int row, int slot, ActionCode code, quint8 param)
{
    if (slot < 1 || slot > kActionSlots)
        return result(SessionResult::Status::Nothing, m_current);
    return editProgram(row, ProgramField::Actions,
                       [slot, code, param](TimerProgram &p) { StoreActionChoice(p, slot, code, param); });
}

SessionResult ProjectSession::removeActionsFrom(int row, int slot)
{
    if (slot < 1 || slot > kActionSlots)
        return result(SessionResult::Status::Nothing, m_current);
    return editProgram(row, ProgramField::Actions, [slot](TimerProgram &p) { RemoveActionsFrom(p, slot); });
}

SessionResult ProjectSession::setActionValue(int row, int slot, quint8 value)
{
    if (slot < 1 || slot > kActionSlots)
        return result(SessionResult::Status::Nothing, m_current);
    return editProgram(row, ProgramField::ActionValue,
                       [slot, value](TimerProgram &p) { p.ActionValue[std::size_t(slot - 1)] = value; });
}

SessionResult ProjectSession::normalizeActions(int row)
{
    return editProgram(row, ProgramField::RepairActions, [](TimerProgram &p) { NormalizeActions(p); });
}

// ---------------------------------------------------------------------------

QString ProjectSession::undoCaption() const
{
    return m_stack->canUndo() ? Tr(DocumentText::Undo, language()).arg(m_stack->undoText())
                              : Tr(DocumentText::UndoNothing, language());
}

QString ProjectSession::redoCaption() const
{
    return m_stack->canRedo() ? Tr(DocumentText::Redo, language()).arg(m_stack->redoText())
                              : Tr(DocumentText::RedoNothing, language());
}

} // namespace horalis
