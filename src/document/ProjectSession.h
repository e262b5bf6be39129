#pragma once
// The open project as the editor and the command-line tool work on it: the
// document, the file it came from, the current program, the program
// clipboard, and every change as a step of an undo stack.
//
// The undo stack is Qt's QUndoStack, which lives in Qt Gui; this library is
// the one core library that links Qt Gui (never Widgets). Keeping the stack
// here rather than in the window means every change, whoever makes it, is one
// undoable step, and the rules of each step (what New, Paste or a colour-group
// delete change, and what they select) are tested without a window.
//
// The window asks the user its questions, calls one operation, and shows the
// returned result; the views follow the document's signals and currentChanged.

#include "document/DocumentTexts.h"
#include "model/ActionRules.h"
#include "model/ProjectDocument.h"
#include "storage/LocaleFormats.h"
#include "storage/ProjectFile.h"
#include "storage/ScheduleFile.h"
#include "text/LanguageManager.h"

#include <QObject>
#include <functional>

class QUndoStack;

namespace horalis {

// The field that an edit of one program changes. Consecutive edits of the same
// field of the same program merge into one undo step where the field is typed
// or spun (schedule, title, commentary); the others are one step each.
enum class ProgramField : quint8 {
    Other,
    Active,
    Priority,
    OnOff,
    TimerMode,
    Time,
    Minute,
    Date,
    WeekDay,
    Title,
    Commentary,
    Number,
    Color,
    Actions,
    ActionValue,
    RepairActions,
};

// True for the fields whose consecutive edits merge.
bool MergesEdits(ProgramField field);

// What an operation did, for the window to show.
struct SessionResult {
    enum class Status : quint8 {
        Done,          // changed what it was asked to
        Nothing,       // nothing to do (no such row, empty clipboard, nothing to repair...)
        Failed,        // `message` is the error box's text
        NeedsFileName, // Save without a file to save to: ask for a name, then saveAs
        Full,          // 255 programs already: `message` is the warning
    };
    Status status = Status::Done;
    // Failed: the error; Full: the program limit warning; Done: the notice the
    // window shows after an export or an import; empty otherwise.
    QString message;
    // The current row once the operation is over (-1: none).
    int select = -1;

    bool ok() const { return status == Status::Done; }
};

// (value, total) after each step of a long operation; `value` is what the
// progress caption shows (see each operation).
using StepProgress = std::function<void(int value, int total)>;

inline constexpr int kUndoLimit = 1000;

class ProjectSession : public QObject {
    Q_OBJECT
public:
    // The session words its messages and steps in the language `languages`
    // holds, and follows its changes; without one it keeps a language of its own.
    explicit ProjectSession(QObject *parent = nullptr);
    explicit ProjectSession(LanguageManager *languages, QObject *parent = nullptr);
    ~ProjectSession() override;

    ProjectDocument *document() const { return m_document; }
    QUndoStack *undoStack() const { return m_stack; }

    // The project file; empty when the project was never saved or opened.
    QString fileName() const { return m_fileName; }
    // For the start-up, which takes the last project's name from the settings.
    void setFileName(const QString &fileName);
    // The directory of the last export.
    QString exportPath() const { return m_exportPath; }
    void setExportPath(const QString &path) { m_exportPath = path; }
    const DateFormat &dateFormat() const { return m_dateFormat; }
    void setDateFormat(const DateFormat &format) { m_dateFormat = format; }
    // The language of the results' messages and of the undo steps' names.
    Language language() const { return m_languages->language(); }
    void setLanguage(Language language);
    LanguageManager *languages() const { return m_languages; }

    // Differs from the saved copy (undoing back to the save point makes it false again).
    bool isModified() const { return m_modified; }

    // The current program: one row, or -1.
    int current() const { return m_current; }
    // The user's choice of the current program (-1: none). A program whose
    // action slots are not sound is repaired at once, as one named step
    // ("Repair Actions of Program 012"): every program made current by an
    // operation of the session is repaired the same way, while an undo or a
    // redo brings back the program as it was.
    void setCurrent(int row);

    // The program clipboard: survives New, Open and Import.
    const ProgramList &clipboard() const { return m_clipboard; }
    // Copies the program at `row` (without its number); false for no such row.
    bool copyProgram(int row);
    // Several programs at once (Copy with several selected).
    void setClipboard(const ProgramList &programs);

    // --- Project lifecycle. New, Open, Import and Clear empty the undo stack.

    // Removes every program from the end, `progress`(programs left, total)
    // after each; fresh properties, no file, a save point.
    SessionResult clearProject(const StepProgress &progress = {});
    // A cleared project with these properties; a save point.
    SessionResult newProject(const ProjectProperties &properties);
    // The file read into a cleared project. On success the file is the
    // project's and a save point is set after the repair of the first
    // program, so that a project just opened is never modified; on failure the programs read so far
    // stay, the project names no file (Save must not overwrite the file with
    // part of it), and it counts as modified. Selects the first program.
    // `otherOrder` as ReadProjectFile has it: a file from a machine with
    // another date order, for the caller to tell the user.
    SessionResult open(const QString &path, const ReadProgress &progress = {},
                       std::optional<DateFormat> *otherOrder = nullptr);
    // Writes to fileName(); NeedsFileName when there is none or it no longer exists.
    SessionResult save();
    // The project takes the name even when the write fails (it then stays modified).
    SessionResult saveAs(const QString &path);
    // The schedule file's programs into a cleared project; the programs read
    // before a failure stay. Not a save point. Selects the first program.
    SessionResult importSchedule(const QString &path, const SlotProgress &progress = {});
    // Writes horal.hls into `directory`, which becomes exportPath(). With
    // `readBack`, the written file is then read back and compared byte for
    // byte (ExportScheduleVerified); a difference does not fail the export:
    // the caller tells the operator.
    SessionResult exportSchedule(const QString &directory, const SlotProgress &progress = {},
                                 QStringList *verification = nullptr, ReadBackCheck *readBack = nullptr);
    // Runs between the export's write and its read-back; tests alter the
    // written file there, as a failing card would.
    void setBeforeReadBack(BeforeReadBack hook) { m_beforeReadBack = std::move(hook); }

    // --- Receiving from the player. The programs are gathered as they arrive
    // and taken in by number at endReceive, as one undo step: a received
    // program replaces the project's program of that number in place, keeping
    // its title, colour and commentary (the player holds none of them); a
    // number the project lacks is appended, in number order. Appending them
    // all instead would give each number twice after a second receive, and a
    // transmit would then send only the last copy of each.
    void beginReceive();
    // False, taking nothing, when the program's number is new to the project
    // and the project would then hold more than 255 programs.
    bool receiveProgram(const TimerProgram &program);
    // Done with the current row on the last program received; Nothing when
    // nothing arrived.
    SessionResult endReceive();
    SessionResult receive(const ProgramList &programs);
    // Programs taken by the last receive (replaced and appended).
    int lastReceiveCount() const { return m_lastReceiveCount; }

    // --- List commands, each one undo step.
    SessionResult newProgram();
    // Removes the program; selects the one that takes its place, or the one
    // above when it was the last, or none.
    SessionResult deleteProgram(int row);
    // copyProgram, then deleteProgram, as one step named "Cut".
    SessionResult cutProgram(int row);
    // Appends each clipboard program with the lowest free number while fewer
    // than 255 are held (the others are skipped silently); selects the last pasted.
    SessionResult paste();
    SessionResult moveUp(int row);
    SessionResult moveDown(int row);
    // Removes every program of colour group 1..26 from the end of the list,
    // `progress`(step, total) after each; selects the first program.
    SessionResult deleteColorGroup(int group, const StepProgress &progress = {});
    // Removes every program (properties and file stay).
    SessionResult clearPrograms();
    // Appends programs planned elsewhere (the switch programs of a holiday
    // period) as one step named `name`; Full, adding nothing, when they would
    // not all fit. Selects the last of them, as Paste does.
    SessionResult addPrograms(const ProgramList &programs, const OwnText &name);
    SessionResult setProperties(const ProjectProperties &properties);

    // --- Edits of one program, each one undo step (merged as MergesEdits says).
    // An edit that throws (a date setter) keeps what it changed before the
    // throw, as one step, and the exception goes on to the caller.
    SessionResult editProgram(int row, ProgramField field, const std::function<void(TimerProgram &)> &edit);
    SessionResult setNumber(int row, quint8 number);
    SessionResult setColorGroup(int row, int group);
    SessionResult setTitle(int row, const Text &title);
    SessionResult setCommentary(int row, const TextLines &lines);
    SessionResult chooseAction(int row, int slot, ActionCode code, quint8 param);
    SessionResult removeActionsFrom(int row, int slot);
    SessionResult setActionValue(int row, int slot, quint8 value);
    // The repair of NormalizeActions as a visible step; Nothing when the slots are sound.
    SessionResult normalizeActions(int row);

    // "&Undo Delete Program 012" / "&Undo" in language(); the same for Redo.
    QString undoCaption() const;
    QString redoCaption() const;

signals:
    void fileNameChanged(const QString &fileName);
    void modifiedChanged(bool modified);
    void currentChanged(int row);
    void clipboardChanged();

private:
    friend class DocumentCommand;
    // Names every step of the stack anew in `language`.
    void retranslateSteps(Language language);
    // Makes `row` current without the repair: the undo steps restore the
    // selection this way.
    void settleCurrent(int row);
    // The repair of the current program's action slots, when they need it.
    void repairCurrent();
    void takeSavePoint();
    void updateModified();
    SessionResult removeRows(const QList<int> &rows, const OwnText &name, int nameArgument, int select,
                             const StepProgress &progress);
    SessionResult appendPrograms(const ProgramList &programs, const OwnText &name);
    SessionResult setProgram(int row, ProgramField field, const TimerProgram &after);
    bool validRow(int row) const { return row >= 0 && row < m_document->count(); }

    ProjectDocument *m_document;
    QUndoStack *m_stack;
    QString m_fileName;
    QString m_exportPath;
    BeforeReadBack m_beforeReadBack;
    DateFormat m_dateFormat = DateFormat::system();
    LanguageManager *m_languages;
    bool m_modified = false;
    int m_current = -1;
    ProgramList m_clipboard;
    bool m_receiving = false;
    int m_receiveCurrent = -1;
    ProgramList m_received;
    // Numbers of received programs that the project lacks (each counted once).
    QList<quint8> m_receivedNew;
    int m_lastReceiveCount = 0;
};

} // namespace horalis
