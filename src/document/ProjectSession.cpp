// The session itself: its language, the current program, the clipboard,
// the save point and the captions of Undo and Redo.

#include "document/ProjectSession.h"

#include "document/SessionSteps.h"
#include "document/UndoCommands.h"
#include "model/Palette.h"

#include <QUndoStack>

namespace horalis {

using namespace session_steps;

// Returns true only for Time, Minute, Date, Title and Commentary. Every other field, including any
// value not listed, returns false.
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

// With no manager given, the session creates one as its own child, so m_languages is never null.
ProjectSession::ProjectSession(LanguageManager *languages, QObject *parent)
    : QObject(parent)
    , m_document(new ProjectDocument(this))
    , m_stack(new QUndoStack(this))
    , m_languages(languages ? languages : new LanguageManager(this))
{
    // QUndoStack only accepts a limit while it is empty, so the limit is set here, before any step
    // is pushed.
    m_stack->setUndoLimit(kUndoLimit);
    // The starting document becomes the saved state, so isModified reports false until the first
    // edit.
    m_document->takeSavedCopy();
    connect(m_languages, &LanguageManager::languageChanged, this, &ProjectSession::retranslateSteps);
}

ProjectSession::~ProjectSession()
{
    // The steps refer to the session: they go before it does.
    m_stack->blockSignals(true);
    // The commands are deleted while the session still exists. With the stack's signals blocked,
    // the clearing sends nothing to slots during destruction.
    m_stack->clear();
}

void ProjectSession::setFileName(const QString &fileName)
{
    // Setting the same name again emits no fileNameChanged.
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
    // Only DocumentCommand steps get renamed; any other QUndoCommand keeps its text. The
    // const_cast is needed because command() returns a const pointer.
    for (int i = 0; i < m_stack->count(); ++i)
        if (auto *step = dynamic_cast<DocumentCommand *>(const_cast<QUndoCommand *>(m_stack->command(i))))
            step->retranslate(language);
}

void ProjectSession::setCurrent(int row)
{
    // The row is settled first, so repair only sees a valid row or -1. For example, row 50 in a
    // ten-program document becomes -1 and nothing is normalized. Repair runs even when the row did
    // not change.
    settleCurrent(row);
    repairCurrent();
}

void ProjectSession::settleCurrent(int row)
{
    if (!validRow(row))
        row = -1;
    if (row == m_current)
        return;
    m_current = row;
    emit currentChanged(row);
}

void ProjectSession::repairCurrent()
{
    if (validRow(m_current))
        normalizeActions(m_current);
}

bool ProjectSession::copyProgram(int row)
{
    if (!validRow(row))
        return false;
    TimerProgram copy;
    copy.Assign(m_document->program(row), false);
    // The clipboard is replaced, not extended, so it then holds exactly this one program.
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
    // modifiedChanged fires only when the state actually flips.
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void ProjectSession::takeSavePoint()
{
    // The saved copy is taken before updateModified compares against it, so m_modified becomes
    // false and the stack is marked clean at the same point.
    m_document->takeSavedCopy();
    m_stack->setClean();
    updateModified();
}

// ---------------------------------------------------------------------------
// Captions

QString ProjectSession::undoCaption() const
{
    // Picks the caption from canUndo. With a step to undo, its text fills %1, for example "&Undo
    // Delete Program 007"; with none, the bare caption is returned.
    return m_stack->canUndo() ? Tr(document_text::kUndo, language()).arg(m_stack->undoText())
                              : Tr(document_text::kUndoNothing, language());
}

QString ProjectSession::redoCaption() const
{
    return m_stack->canRedo() ? Tr(document_text::kRedo, language()).arg(m_stack->redoText())
                              : Tr(document_text::kRedoNothing, language());
}

} // namespace horalis
