#pragma once
// Edit: undo and redo, the list commands, the colour-group delete, the
// schedule check and the holidays. Each command is one session step; the
// session says which program is current afterwards, and the list scrolls to
// it. Owns the Edit menu (other command objects may add to it), its items
// and their tool bar buttons, and enables them from the session's and the
// document's signals.

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

namespace horalis {

class BulkEditCommands;
class CommandContext;
class FindingsWindow;
class HolidayCommands;

class EditCommands : public QObject {
    Q_OBJECT
public:
    EditCommands(CommandContext *context, QMenuBar *menuBar);

    QMenu *menu() const { return m_menu; }
    // The buttons of the tool bar: New and Delete; Cut, Copy, Paste, Move Up and Move Down.
    QList<QAction *> programButtons() const { return {m_newProgramButton, m_deleteProgramButton}; }
    QList<QAction *> clipboardButtons() const
    {
        return {m_cutButton, m_copyButton, m_pasteButton, m_moveUpButton, m_moveDownButton};
    }
    HolidayCommands *holidayCommands() const { return m_holidays; }
    // The menu items that work on several selected programs: Cut, Copy,
    // Paste, Delete, Move Up and Move Down.
    QList<QAction *> listActions() const { return {m_cut, m_copy, m_paste, m_deleteProgram, m_moveUp, m_moveDown}; }
    // With several programs selected, the list commands go to these.
    void setBulkCommands(BulkEditCommands *bulk) { m_bulk = bulk; }
    // The findings window of Check Schedule; null until it is first opened.
    FindingsWindow *findingsWindow() const { return m_findingsWindow; }

    void retranslate();

public slots:
    void newProgram();
    void deleteProgram(); // with its question
    void cutPrograms();
    void copyPrograms();
    void pastePrograms();
    void moveProgramUp();
    void moveProgramDown();
    void deleteColorGroup(int group); // colour group 1..26, with its question
    void undo();
    void redo();
    // The findings window beside the main window.
    void checkSchedule();

private:
    void updateStates();
    void updateUndoCaptions();

    CommandContext *m_context;
    BulkEditCommands *m_bulk = nullptr;
    QMenu *m_menu;
    QMenu *m_deleteColorGroupMenu;
    HolidayCommands *m_holidays;
    FindingsWindow *m_findingsWindow = nullptr;
    QAction *m_undo, *m_redo, *m_newProgram, *m_deleteProgram, *m_cut, *m_copy, *m_paste, *m_moveUp, *m_moveDown,
        *m_checkSchedule;
    QAction *m_newProgramButton, *m_deleteProgramButton, *m_cutButton, *m_copyButton, *m_pasteButton, *m_moveUpButton,
        *m_moveDownButton;
};

} // namespace horalis
