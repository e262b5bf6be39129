/*
 * Implements ProjectDocument's mutators, each wrapping a change to m_programs or m_project in
 * signals that views follow. Row insertions, removals and swaps are bracketed by an about-to
 * signal and a done signal; whole replacements use aboutToReset/resetDone; in-place edits use
 * programChanged. Callers must pass rows in range, because the list calls receive them directly.
 * The copy made by takeSavedCopy is what isModified compares against.
 */
#include "model/ProjectDocument.h"

namespace horalis {

ProjectDocument::ProjectDocument(QObject *parent)
    : QObject(parent)
{
}

void ProjectDocument::setProject(const ProjectProperties &project)
{
    m_project = project;
    emit propertiesChanged();
}

int ProjectDocument::appendNewProgram()
{
    if (isFull())
        return -1;
    // The count before appending is the row where AppendNewProgram puts the program.
    const int row = count();
    emit programAboutToBeInserted(row);
    AppendNewProgram(m_programs);
    emit programInserted(row);
    return row;
}

void ProjectDocument::modifyProgram(int row, const std::function<void(TimerProgram &)> &edit)
{
    // The destructor emits programChanged even when edit throws, during unwinding.
    struct Notify {
        ProjectDocument *doc;
        int row;
        ~Notify() { emit doc->programChanged(row); }
    } notify{this, row};
    edit(m_programs[row]);
}

void ProjectDocument::removeProgram(int row)
{
    emit programAboutToBeRemoved(row);
    m_programs.removeAt(row);
    emit programRemoved(row);
}

void ProjectDocument::swapWithNext(int row)
{
    emit programsAboutToBeSwapped(row);
    // Requires row + 1 to exist.
    m_programs.swapItemsAt(row, row + 1);
    emit programsSwapped(row);
}

void ProjectDocument::clearPrograms()
{
    emit aboutToReset();
    m_programs.clear();
    emit resetDone();
}

void ProjectDocument::insertProgram(int row, const TimerProgram &program)
{
    emit programAboutToBeInserted(row);
    m_programs.insert(row, program);
    emit programInserted(row);
}

void ProjectDocument::setProgram(int row, const TimerProgram &program)
{
    m_programs[row] = program;
    emit programChanged(row);
}

void ProjectDocument::replacePrograms(const ProgramList &programs)
{
    emit aboutToReset();
    m_programs = programs;
    emit resetDone();
}

void ProjectDocument::replaceAll(const ProjectData &data)
{
    emit aboutToReset();
    m_project = data.Project;
    m_programs = data.Programs;
    emit resetDone();
    // propertiesChanged follows resetDone, so views see the new programs before the new
    // properties.
    emit propertiesChanged();
}

void ProjectDocument::takeSavedCopy()
{
    m_savedProject = m_project;
    m_savedPrograms.clear();
    m_savedPrograms.reserve(m_programs.size());
    for (const TimerProgram &p : m_programs) {
        TimerProgram copy;
        // Each program is copied through Assign instead of a plain copy.
        copy.Assign(p);
        m_savedPrograms.append(std::move(copy));
    }
}

bool ProjectDocument::isModified() const
{
    return IsModified(m_project, m_savedProject, m_programs, m_savedPrograms);
}

} // namespace horalis
