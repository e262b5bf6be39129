#pragma once
// The open project: its properties, its ordered programs and the saved copy
// that the modified check compares against. Every change goes through here,
// so views are told exactly what changed and never drift from the data.

#include "model/ProgramList.h"

#include <QObject>
#include <functional>

namespace horalis {

class ProjectDocument : public QObject {
    Q_OBJECT
public:
    explicit ProjectDocument(QObject *parent = nullptr);

    const ProjectProperties &project() const { return m_project; }
    void setProject(const ProjectProperties &project);

    const ProgramList &programs() const { return m_programs; }
    int count() const { return int(m_programs.size()); }
    bool isFull() const { return count() >= kMaxPrograms; }
    const TimerProgram &program(int row) const { return m_programs.at(row); }

    // Appends a new program with the lowest free number; returns its row, or
    // -1 when the project already holds 255 programs.
    int appendNewProgram();
    // Applies `edit` to the program at `row` and tells the views. An edit that
    // throws (a date setter) leaves what it had already changed, and still notifies.
    void modifyProgram(int row, const std::function<void(TimerProgram &)> &edit);
    void removeProgram(int row);
    // Exchanges the programs at `row` and `row + 1`.
    void swapWithNext(int row);
    void clearPrograms();
    // Puts `program` at `row` (0..count), moving the rows from there down by one.
    void insertProgram(int row, const TimerProgram &program);
    // Replaces the program at `row` whole.
    void setProgram(int row, const TimerProgram &program);
    // Replaces every program at once, properties untouched (one reset for the views).
    void replacePrograms(const ProgramList &programs);
    // Replaces properties and programs at once (a file read, an import).
    void replaceAll(const ProjectData &data);

    quint8 lowestFreeNumber() const { return LowestFreeNumber(m_programs); }
    int findProgByNumber(int number) const { return FindProgByNumber(m_programs, number); }
    quint8 countOfColor(quint32 color) const { return CountOfColor(m_programs, color); }
    quint8 lastPositionOfColor(quint32 color) const { return LastPositionOfColor(m_programs, color); }

    void takeSavedCopy();
    bool isModified() const;
    const ProjectProperties &savedProject() const { return m_savedProject; }
    const ProgramList &savedPrograms() const { return m_savedPrograms; }

signals:
    void propertiesChanged();
    void programAboutToBeInserted(int row);
    void programInserted(int row);
    void programAboutToBeRemoved(int row);
    void programRemoved(int row);
    void programsAboutToBeSwapped(int row);
    void programsSwapped(int row);
    void programChanged(int row);
    void aboutToReset();
    void resetDone();

private:
    ProjectProperties m_project = ProjectProperties::NewProject();
    ProjectProperties m_savedProject = ProjectProperties::NewProject();
    ProgramList m_programs;
    ProgramList m_savedPrograms;
};

} // namespace horalis
