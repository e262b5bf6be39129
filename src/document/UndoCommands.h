#pragma once
// The steps of the undo stack. Each keeps only what it needs to go both ways:
// an edit the program before and after, a removal the rows and programs it
// took, an insertion the programs it added. Within this library only; the
// window works through ProjectSession.

#include "document/ProjectSession.h"

#include <QUndoCommand>

namespace horalis {

class DocumentCommand : public QUndoCommand {
public:
    // `applied`: the session has already made the change (with its progress
    // steps), so the first redo only settles the selection.
    DocumentCommand(ProjectSession *session, int currentBefore, int currentAfter, bool applied);

    void undo() final;
    void redo() final;

    virtual QString describe(Language language) const = 0;
    void retranslate(Language language) { setText(describe(language)); }

protected:
    virtual void redoChange() = 0;
    virtual void undoChange() = 0;
    ProjectDocument &document() const { return *m_session->document(); }

    ProjectSession *m_session;
    int m_currentBefore;
    int m_currentAfter;

private:
    void settle(int current);
    bool m_applied;
};

// One program replaced whole: every edit of the panel, the dialogs and the menus.
class EditProgramCommand : public DocumentCommand {
public:
    EditProgramCommand(ProjectSession *session, int row, ProgramField field, const TimerProgram &before,
                       const TimerProgram &after);
    QString describe(Language language) const override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

protected:
    void redoChange() override { document().setProgram(m_row, m_after); }
    void undoChange() override { document().setProgram(m_row, m_before); }

private:
    int m_row;
    ProgramField m_field;
    TimerProgram m_before;
    TimerProgram m_after;
};

// Programs added at `first` and after: New, Paste, Receive.
class InsertProgramsCommand : public DocumentCommand {
public:
    InsertProgramsCommand(ProjectSession *session, int first, const ProgramList &programs, const OwnText &name,
                          int currentBefore, bool applied);
    QString describe(Language language) const override;

protected:
    void redoChange() override;
    void undoChange() override;

private:
    int m_first;
    ProgramList m_programs;
    const OwnText *m_name;
};

// The whole list before and after: a receive, which replaces programs in place
// and appends others in one go.
class ReplaceProgramsCommand : public DocumentCommand {
public:
    ReplaceProgramsCommand(ProjectSession *session, const ProgramList &before, const ProgramList &after,
                           const OwnText &name, int currentBefore, int currentAfter);
    QString describe(Language language) const override;

protected:
    void redoChange() override { document().replacePrograms(m_after); }
    void undoChange() override { document().replacePrograms(m_before); }

private:
    ProgramList m_before;
    ProgramList m_after;
    const OwnText *m_name;
};

// Programs taken from the given rows (ascending): Delete, Cut, colour group, Clear.
class RemoveProgramsCommand : public DocumentCommand {
public:
    RemoveProgramsCommand(ProjectSession *session, const QList<int> &rows, const ProgramList &programs,
                          const OwnText &name, int nameArgument, int currentBefore, int currentAfter, bool applied);
    QString describe(Language language) const override;

protected:
    void redoChange() override;
    void undoChange() override;

private:
    QList<int> m_rows;
    ProgramList m_programs;
    const OwnText *m_name;
    int m_nameArgument;
};

// Rows `row` and `row + 1` exchanged: Move Up and Move Down.
class SwapProgramsCommand : public DocumentCommand {
public:
    SwapProgramsCommand(ProjectSession *session, int row, const OwnText &name, int number, int currentBefore,
                        int currentAfter);
    QString describe(Language language) const override;

protected:
    void redoChange() override { document().swapWithNext(m_row); }
    void undoChange() override { document().swapWithNext(m_row); }

private:
    int m_row;
    const OwnText *m_name;
    int m_number;
};

class PropertiesCommand : public DocumentCommand {
public:
    PropertiesCommand(ProjectSession *session, const ProjectProperties &before, const ProjectProperties &after);
    QString describe(Language language) const override;

protected:
    void redoChange() override { document().setProject(m_after); }
    void undoChange() override { document().setProject(m_before); }

private:
    ProjectProperties m_before;
    ProjectProperties m_after;
};

} // namespace horalis
