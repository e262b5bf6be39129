/*
 * Tests ProjectSession end to end: every kind of edit done, undone and redone exactly, step
 * captions in four languages, the modified state tracked against the save point, typed edits
 * merging into one step, the selection after deletes, action repair when a program becomes
 * current, paste and receive numbering at the 255-program limit, and open, save, export and import
 * results. The Session fixture fixes the clock, date format and language, so written files and
 * captions are the same on every machine. Its fill writes a real project file and opens it, so
 * each case starts at a save point with an empty stack.
 */
#include "document/ProjectSession.h"
#include "document/UndoCommands.h"

#include "model/Palette.h"
#include "text/Catalogue.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <gtest/gtest.h>

using namespace horalis;

namespace {

// 7 December 2026, 14:05.
const TDateTime kMoment = 46363.0 + (14 * 3600 + 5 * 60) / 86400.0;

// Exact: the order, every field, the seconds of Time and the time of day in Date.
bool sameList(const ProgramList &a, const ProgramList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i]) || a[i].Time != b[i].Time || a[i].Date != b[i].Date)
            return false;
    return true;
}

// Day-month-year with '/', so the written fixture and the session read dates the same way whatever
// the locale.
DateFormat fixedFormat()
{
    DateFormat f;
    f.order = DateFormat::Order::DMY;
    f.separator = '/';
    return f;
}

class Session : public ::testing::Test {
protected:
    Session()
    {
        session.setDateFormat(fixedFormat());
        session.setLanguage(kEnglish);
    }

    // `count` programs numbered from 10 (past 255 from 1), colours cycling through groups 1..3,
    // titles P0, P1...; then a save point (no file) and an empty stack.
    void fill(int count, std::function<int(int)> groupOf = [](int i) { return 1 + i % 3; })
    {
        ProjectData data;
        for (int i = 0; i < count; ++i) {
            TimerProgram p;
            // Row i gets number 10 + i up to 255, then wraps to 1. So fill(255) uses every number
            // once, and fill(254) leaves only 9 free.
            p.Number = quint8(1 + (i + 9) % 255);
            p.Color = PaletteColor(groupOf(i));
            p.Title = "P" + QByteArray::number(i);
            p.SetHour(i % 24);
            p.ActionCount = 3;
            p.ActionCode = {3, 9, 10, 1, 1, 1};
            // The second and third parameters differ per row, so a mix-up between programs shows
            // in the exact comparison.
            p.ActionParam = {1, quint8(i + 1), quint8(i + 2), 0, 0, 0};
            data.Programs.append(p);
        }
        data.Project.ProjectName = "Fixture";
        const QString path = dir.filePath(QStringLiteral("fixture.prg"));
        // ASSERT in a helper returns only from fill; a failed write or open still lets the test
        // body run.
        ASSERT_TRUE(WriteProjectFile(path, data, fixedFormat()).ok);
        ASSERT_TRUE(session.open(path).ok());
    }

    const ProgramList &programs() const { return session.document()->programs(); }
    QUndoStack *stack() const { return session.undoStack(); }

    // Declared before the session so the session is built, and the fixture written, under the
    // fixed clock.
    ScopedClock clock{kMoment};
    QTemporaryDir dir;
    ProjectSession session;
};

} // namespace

TEST(DocumentTexts, EveryStepIsNamedInFourLanguages)
{
    EXPECT_TRUE(IsComplete(document_text::kAll));
}

// Every kind of change, done, undone and redone over one fixture: undo gives
// back exactly the list and properties from before, redo exactly those after,
// and the current program follows.
TEST_F(Session, EachKindOfChangeUndoesAndRedoesExactly)
{
    struct Case {
        const char *name;
        std::function<SessionResult(ProjectSession &)> change;
        const char *stepName;
    };
    // Each change runs on a fresh fill(8) with row 3 current. Row i holds program 10 + i, so row 2
    // is "012". New and pasted programs get 001, the lowest free number.
    const Case cases[] = {
        {"new program", [](ProjectSession &s) { return s.newProgram(); }, "New Program 001"},
        {"delete", [](ProjectSession &s) { return s.deleteProgram(2); }, "Delete Program 012"},
        {"cut", [](ProjectSession &s) { return s.cutProgram(5); }, "Cut Program 015"},
        {"paste", [](ProjectSession &s) { s.copyProgram(1); return s.paste(); }, "Paste Program 001"},
        {"move up", [](ProjectSession &s) { return s.moveUp(3); }, "Move Program 013 Up"},
        {"move down", [](ProjectSession &s) { return s.moveDown(0); }, "Move Program 010 Down"},
        {"renumber", [](ProjectSession &s) { return s.setNumber(4, 200); }, "Renumber Program 014 to 200"},
        {"colour", [](ProjectSession &s) { return s.setColorGroup(4, 26); }, "Change Color of Program 014"},
        {"title", [](ProjectSession &s) { return s.setTitle(1, "Morning bell"); }, "Change Title of Program 011"},
        {"commentary", [](ProjectSession &s) { return s.setCommentary(1, {"a", "b"}); },
         "Change Commentary of Program 011"},
        {"schedule", [](ProjectSession &s) { return s.editProgram(0, ProgramField::Minute, [](TimerProgram &p) { p.SetMinute(42); }); },
         "Change Schedule of Program 010"},
        {"action choice", [](ProjectSession &s) { return s.chooseAction(0, 4, ActionCode::Activate, 12); },
         "Change Actions of Program 010"},
        {"no action", [](ProjectSession &s) { return s.removeActionsFrom(0, 2); }, "Change Actions of Program 010"},
        {"value", [](ProjectSession &s) { return s.setActionValue(0, 1, 128); }, "Change Actions of Program 010"},
        {"active", [](ProjectSession &s) { return s.editProgram(3, ProgramField::Active, [](TimerProgram &p) { p.Active = 0; }); },
         "Edit Program 013"},
        {"colour group", [](ProjectSession &s) { return s.deleteColorGroup(2); }, "Delete Color Group 002"},
        {"clear programs", [](ProjectSession &s) { return s.clearPrograms(); }, "Clear Programs"},
        {"receive", [](ProjectSession &s) {
             TimerProgram a, b;
             a.Number = 2;
             b.Number = 5;
             return s.receive({a, b});
         }, "Receive Programs"},
        {"properties", [](ProjectSession &s) {
             ProjectProperties g = s.document()->project();
             g.Author = "Someone";
             g.Comments = {"one", "two"};
             return s.setProperties(g);
         }, "Project Properties"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fill(8);
        session.setCurrent(3);
        const ProgramList before = programs();
        const ProjectProperties projectBefore = session.document()->project();
        ASSERT_TRUE(c.change(session).ok());
        const ProgramList after = programs();
        const ProjectProperties projectAfter = session.document()->project();
        const int currentAfter = session.current();
        // The change must alter the list or the project properties, or it would test nothing.
        EXPECT_TRUE(!sameList(before, after) || !(projectBefore == projectAfter));
        EXPECT_TRUE(session.isModified());
        EXPECT_EQ(stack()->undoText(), QString::fromUtf8(c.stepName));

        // Everything on the stack is undone, so the list is checked against the fixture however
        // many steps the change pushed.
        while (stack()->canUndo())
            stack()->undo();
        EXPECT_TRUE(sameList(programs(), before));
        EXPECT_EQ(session.document()->project(), projectBefore);
        // The open set the save point at the empty stack.
        EXPECT_FALSE(session.isModified()) << "back at the save point";

        while (stack()->canRedo())
            stack()->redo();
        EXPECT_TRUE(sameList(programs(), after));
        EXPECT_EQ(session.document()->project(), projectAfter);
        // The current row after the redo must equal the current row right after the change.
        EXPECT_EQ(session.current(), currentAfter);
        EXPECT_TRUE(session.isModified());
    }
}

TEST_F(Session, DeleteSelectsTheProgramThatTakesItsPlace)
{
    struct Case {
        int count, row, select;
    };
    // Deleting the middle row selects the program that moved into it, deleting the last row
    // selects the one before, and deleting the only program leaves no current row (-1).
    for (const Case c : {Case{5, 2, 2}, Case{5, 4, 3}, Case{5, 0, 0}, Case{1, 0, -1}}) {
        fill(c.count);
        session.setCurrent(c.row);
        const SessionResult r = session.deleteProgram(c.row);
        EXPECT_EQ(r.select, c.select) << c.count << " " << c.row;
        EXPECT_EQ(session.current(), c.select);
        stack()->undo();
        EXPECT_EQ(session.current(), c.row) << "undo selects the program again";
    }
    // After the last case the list holds one program, so row 7 is out of range.
    EXPECT_EQ(session.deleteProgram(7).status, SessionResult::Status::Nothing);
}

TEST_F(Session, UndoingBackToTheSavePointMakesTheProjectUnmodified)
{
    fill(4);
    QSignalSpy modified(&session, &ProjectSession::modifiedChanged);
    session.setTitle(0, "x");
    session.moveDown(1);
    // Two edits emit modifiedChanged once, on the change from unmodified to modified.
    ASSERT_EQ(modified.count(), 1);
    EXPECT_TRUE(session.isModified());

    const QString path = dir.filePath(QStringLiteral("saved.prg"));
    ASSERT_TRUE(session.saveAs(path).ok());
    EXPECT_FALSE(session.isModified());
    EXPECT_EQ(session.fileName(), path);
    session.deleteProgram(0);
    EXPECT_TRUE(session.isModified());
    stack()->undo();
    EXPECT_FALSE(session.isModified()) << "back at the new save point";
    stack()->undo();
    EXPECT_TRUE(session.isModified()) << "before the save point";
    stack()->redo();
    EXPECT_FALSE(session.isModified());
    // Emissions so far: the first edit, saveAs, delete, undo, undo and redo each flip the state
    // once, giving 6.
    EXPECT_EQ(modified.count(), 6);

    // A change and its reverse by hand also end clean: the saved copy decides.
    session.moveUp(2);
    session.moveDown(1);
    EXPECT_FALSE(session.isModified());
}

TEST_F(Session, UndoOfALargeColourGroupDeleteRestoresOrderNumbersAndSelection)
{
    // 255 programs, 200 of them in group 3 spread through the list.
    fill(255, [](int i) { return i % 5 == 0 || i >= 250 ? 1 : 3; });
    ASSERT_EQ(session.document()->countOfColor(PaletteColor(3)), 200);
    session.setCurrent(77);
    const ProgramList before = programs();
    QList<int> progress;
    // The callback runs once per deleted program with step 1..200 and the same total.
    const SessionResult r = session.deleteColorGroup(3, [&progress](int step, int total) {
        EXPECT_EQ(total, 200);
        progress.append(step);
    });
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(progress.size(), 200);
    EXPECT_EQ(progress.front(), 1);
    EXPECT_EQ(progress.back(), 200);
    EXPECT_EQ(session.document()->count(), 55);
    // Row 77 was in group 3 and is gone, so the first program becomes current.
    EXPECT_EQ(session.current(), 0);
    EXPECT_EQ(session.document()->countOfColor(PaletteColor(3)), 0);

    stack()->undo();
    EXPECT_TRUE(sameList(programs(), before));
    EXPECT_EQ(session.current(), 77);
    EXPECT_FALSE(session.isModified());
    stack()->redo();
    EXPECT_EQ(session.document()->count(), 55);
    EXPECT_EQ(session.current(), 0);

    // A group without programs deletes nothing and pushes no step, but the first program becomes current.
    session.setCurrent(5);
    EXPECT_EQ(session.deleteColorGroup(20).status, SessionResult::Status::Nothing);
    EXPECT_EQ(session.current(), 0);
    EXPECT_EQ(stack()->count(), 1);
}

TEST_F(Session, NewOpenAndImportStartAnEmptyStack)
{
    const QString project = dir.filePath(QStringLiteral("p.prg"));
    fill(3);
    ASSERT_TRUE(session.saveAs(project).ok());
    ASSERT_TRUE(session.exportSchedule(dir.path()).ok());

    struct Case {
        const char *name;
        std::function<SessionResult()> start;
        int count;
        bool modified;
    };
    ProjectProperties props = ProjectProperties::NewProject();
    props.ProjectName = "Fresh";
    // Each case first edits so the stack is not empty. A new project is empty and unmodified, an
    // open is unmodified, and an import is modified because nothing was saved yet. The current row
    // is 0, or -1 for an empty list.
    const Case cases[] = {
        {"new", [&] { return session.newProject(props); }, 0, false},
        {"open", [&] { return session.open(project); }, 3, false},
        {"import", [&] { return session.importSchedule(ScheduleFilePath(dir.path())); }, 3, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        session.newProgram();
        session.setTitle(0, "edited");
        ASSERT_GT(stack()->count(), 0);
        ASSERT_TRUE(c.start().ok());
        EXPECT_EQ(stack()->count(), 0);
        EXPECT_FALSE(stack()->canUndo());
        EXPECT_EQ(session.document()->count(), c.count);
        EXPECT_EQ(session.isModified(), c.modified);
        EXPECT_EQ(session.current(), c.count > 0 ? 0 : -1);
    }
    EXPECT_EQ(session.fileName(), QString()) << "an imported project names no file";
}

TEST_F(Session, TypingIntoOneFieldOfOneProgramIsOneStep)
{
    fill(3);
    const Text original = programs()[1].Title;
    const QByteArray typed = "Bell 08:00";
    // Ten calls with the growing prefixes "B", "Be" and so on merge into one step.
    for (int n = 1; n <= typed.size(); ++n)
        session.setTitle(1, typed.left(n));
    EXPECT_EQ(stack()->count(), 1);
    EXPECT_EQ(programs()[1].Title, typed);
    stack()->undo();
    EXPECT_EQ(programs()[1].Title, original);
    stack()->redo();
    EXPECT_EQ(programs()[1].Title, typed);

    // Another field, another program or a save point start a new step.
    session.setTitle(2, "x");
    session.setTitle(2, "xy");
    session.setCommentary(2, {"c"});
    session.setTitle(2, "xyz");
    // Steps: row 1's title, row 2's title ("x" and "xy" merged), the commentary, then "xyz", which
    // cannot merge across the commentary.
    EXPECT_EQ(stack()->count(), 4);
    ASSERT_TRUE(session.saveAs(dir.filePath(QStringLiteral("t.prg"))).ok());
    session.setTitle(2, "xyzw");
    EXPECT_EQ(stack()->count(), 5);
    stack()->undo();
    EXPECT_FALSE(session.isModified());
    // Menu choices never merge.
    session.setColorGroup(0, 4);
    session.setColorGroup(0, 5);
    // Pushing after an undo drops the undone step, so the count goes back to 5 and the second
    // colour change makes 6.
    EXPECT_EQ(stack()->count(), 6);
}

TEST_F(Session, AnEditThatThrowsKeepsWhatItChangedAsOneStep)
{
    fill(2);
    // Sets 10 April 2026 as a step of its own.
    session.editProgram(0, ProgramField::Date, [](TimerProgram &p) { p.SetDate(EncodeDate(2026, 4, 10)); });
    EXPECT_THROW(session.editProgram(0, ProgramField::Other,
                                     [](TimerProgram &p) {
                                         p.SetMonth(6);
                                         p.SetDay(31); // no 31 June
                                     }),
                 EncodeError);
    // The month set before the throw stays and the day keeps its old value, and this partial
    // change is a second step that undo reverts to April.
    EXPECT_EQ(programs()[0].GetMonth(), 6);
    EXPECT_EQ(programs()[0].GetDay(), 10);
    EXPECT_EQ(stack()->count(), 2);
    stack()->undo();
    EXPECT_EQ(programs()[0].GetMonth(), 4);
}

TEST_F(Session, PasteAppendsWithTheLowestFreeNumbersUpToTheLimit)
{
    fill(3); // numbers 10, 11, 12
    // Nothing is on the clipboard yet.
    EXPECT_EQ(session.paste().status, SessionResult::Status::Nothing) << "empty clipboard";
    QSignalSpy clip(&session, &ProjectSession::clipboardChanged);
    ASSERT_TRUE(session.copyProgram(2));
    EXPECT_EQ(clip.count(), 1);
    session.setCurrent(0);
    ASSERT_TRUE(session.paste().ok());
    ASSERT_TRUE(session.paste().ok());
    ASSERT_EQ(session.document()->count(), 5);
    // The fixture uses 10..12, so the two pastes get 1 then 2, keep row 2's title, and the last
    // pasted row becomes current.
    EXPECT_EQ(programs()[3].Number, 1);
    EXPECT_EQ(programs()[4].Number, 2);
    EXPECT_EQ(programs()[4].Title, "P2");
    EXPECT_EQ(session.current(), 4);

    fill(255);
    session.copyProgram(0);
    EXPECT_EQ(session.paste().status, SessionResult::Status::Nothing) << "a full list skips silently";
    const SessionResult full = session.newProgram();
    EXPECT_EQ(full.status, SessionResult::Status::Full);
    EXPECT_EQ(full.message, QStringLiteral("You cannot create more than 255 programs!"));
    // fill reopened the file, so neither refusal pushed a step.
    EXPECT_EQ(stack()->count(), 0);
}

TEST_F(Session, NumbersStayUniqueAndNormalizeIsAVisibleStep)
{
    fill(3);
    // 11 belongs to row 1, so the number stays unique by refusing it.
    EXPECT_EQ(session.setNumber(0, 11).status, SessionResult::Status::Nothing);
    EXPECT_EQ(session.setNumber(0, 10).status, SessionResult::Status::Nothing) << "its own number: no change";
    EXPECT_TRUE(session.setNumber(0, 99).ok());

    // The fixture's action codes need no repair.
    EXPECT_EQ(session.normalizeActions(1).status, SessionResult::Status::Nothing);
    session.editProgram(1, ProgramField::Other, [](TimerProgram &p) {
        p.ActionCode = {3, 2, 9, 9, 1, 1};
    });
    ASSERT_TRUE(session.normalizeActions(1).ok());
    EXPECT_EQ(stack()->undoText(), QStringLiteral("Repair Actions of Program 011"));
    EXPECT_EQ(programs()[1].ActionCode[2], 1);
    // Only the third slot changes, to 1.
    EXPECT_EQ(programs()[1].ActionCount, 3) << "the count is kept";
}

// Sleep in slot 2 while the count reaches slot 3: the repair makes slot 3 a
// filler. Each program is repaired when it becomes current, at once and as a
// step of its own; an undo brings the program back as it was.
TEST_F(Session, AProgramIsRepairedAsItBecomesCurrentAndOpeningLeavesNothingModified)
{
    ProjectData data;
    for (int i = 0; i < 4; ++i) {
        TimerProgram p;
        p.Number = quint8(i + 1);
        p.ActionCount = 3;
        p.ActionCode = {3, 2, 9, 1, 1, 1};
        data.Programs.append(p);
    }
    const QString path = dir.filePath(QStringLiteral("broken.prg"));
    ASSERT_TRUE(WriteProjectFile(path, data, fixedFormat()).ok);
    auto slot3 = [this](int row) { return int(programs()[row].ActionCode[2]); };

    // Opening repairs the current row at once and pushes its step, yet neither the session nor the
    // document counts as modified.
    ASSERT_TRUE(session.open(path).ok());
    EXPECT_EQ(slot3(0), 1) << "the first program is current and repaired without waiting";
    EXPECT_EQ(slot3(1), 9) << "the others wait until they are chosen";
    EXPECT_EQ(stack()->undoText(), QStringLiteral("Repair Actions of Program 001"));
    EXPECT_FALSE(session.isModified());
    EXPECT_FALSE(session.document()->isModified());

    session.setCurrent(1);
    EXPECT_EQ(slot3(1), 1);
    EXPECT_EQ(stack()->undoText(), QStringLiteral("Repair Actions of Program 002"));
    EXPECT_TRUE(session.isModified());
    // The undo leaves the same program current without repairing it again, and its redo stays
    // available.
    stack()->undo();
    EXPECT_EQ(slot3(1), 9) << "the undo is not repaired away";
    EXPECT_EQ(session.current(), 1);
    EXPECT_TRUE(stack()->canRedo());

    // A program made current by an operation is repaired as the user's choice is.
    ASSERT_TRUE(session.deleteProgram(1).ok());
    EXPECT_EQ(session.current(), 1);
    EXPECT_EQ(slot3(1), 1) << "program 003 took the place of the deleted one";
    EXPECT_EQ(stack()->undoText(), QStringLiteral("Repair Actions of Program 003"));
    stack()->undo();
    EXPECT_EQ(stack()->undoText(), QStringLiteral("Delete Program 002"));
}

TEST_F(Session, OpenFailureKeepsWhatWasReadAndNamesNoFile)
{
    fill(3);
    const QString good = dir.filePath(QStringLiteral("fixture.prg"));
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    const QString bad = dir.filePath(QStringLiteral("cut.prg"));
    QFile out(bad);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Only the first two thirds of the valid file are written, so the read stops partway.
    out.write(bytes.left(bytes.size() * 2 / 3));
    out.close();

    QSignalSpy names(&session, &ProjectSession::fileNameChanged);
    const SessionResult r = session.open(bad);
    EXPECT_EQ(r.status, SessionResult::Status::Failed);
    EXPECT_FALSE(r.message.isEmpty());
    // The programs read before the failure stay in the document, and with no file name, save asks
    // for one.
    EXPECT_GT(session.document()->count(), 0);
    EXPECT_TRUE(session.fileName().isEmpty());
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.last().at(0).toString(), QString());
    EXPECT_TRUE(session.isModified());
    EXPECT_EQ(session.save().status, SessionResult::Status::NeedsFileName);

    EXPECT_EQ(session.open(dir.filePath(QStringLiteral("none.prg"))).status, SessionResult::Status::Failed);
    ASSERT_TRUE(session.open(good).ok());
    session.setTitle(0, "changed");
    const SessionResult written = session.saveAs(dir.filePath(QStringLiteral("no/such/dir/x.prg")));
    EXPECT_EQ(written.status, SessionResult::Status::Failed);
    EXPECT_TRUE(session.isModified()) << "a failed write is no save point";
    EXPECT_FALSE(session.fileName().isEmpty()) << "the project keeps the chosen name";
}

TEST_F(Session, UndoCaptionsNameTheStepInTheLanguage)
{
    fill(13);
    // With no step the caption is the bare menu label.
    EXPECT_EQ(session.undoCaption(), QStringLiteral("&Undo"));
    session.deleteProgram(2);
    EXPECT_EQ(session.undoCaption(), QStringLiteral("&Undo Delete Program 012"));
    session.setLanguage(kFrench);
    EXPECT_EQ(session.undoCaption(), QStringLiteral("&Annuler Supprimer le programme 012"));
    stack()->undo();
    EXPECT_EQ(session.redoCaption(), QStringLiteral("&Rétablir Supprimer le programme 012"));
    session.setLanguage(kGerman);
    // German puts the accelerator word after the step name.
    EXPECT_EQ(session.redoCaption(), QStringLiteral("Programm 012 löschen &wiederherstellen"));
    EXPECT_EQ(session.undoCaption(), QStringLiteral("&Rückgängig"));
}

// The editor's sessions share the program's language: changing it there
// renames every step, whoever made the change.
TEST(SessionLanguage, FollowsTheLanguageItIsGiven)
{
    LanguageManager languages;
    // This session follows the shared LanguageManager and sets its language back; own keeps the
    // default English.
    ProjectSession session(&languages);
    ProjectSession own;
    ASSERT_TRUE(session.newProgram().ok());
    languages.setLanguage(kSpanish);
    EXPECT_EQ(session.language(), kSpanish);
    EXPECT_EQ(session.undoCaption(), QStringLiteral("&Deshacer Nuevo programa 001"));
    session.setLanguage(kGerman);
    EXPECT_EQ(languages.language(), kGerman);
    EXPECT_EQ(own.language(), kEnglish); // a session of its own is not touched
}

TEST_F(Session, ExportAndImportReportTheirNotices)
{
    fill(2);
    session.setLanguage(kFrench);
    const SessionResult exported = session.exportSchedule(dir.path());
    ASSERT_TRUE(exported.ok());
    // The notice is the catalogue's French text.
    EXPECT_EQ(exported.message, T(text::Message::ExportDone, kFrench));
    EXPECT_EQ(session.exportPath(), dir.path());
    const SessionResult imported = session.importSchedule(ScheduleFilePath(dir.path()));
    ASSERT_TRUE(imported.ok());
    EXPECT_EQ(imported.message, T(text::Message::ImportDone, kFrench));
    // The import sets the project name to kNewProjectName instead of keeping "Fixture".
    EXPECT_EQ(session.document()->project().ProjectName, QByteArray(kNewProjectName));
    EXPECT_EQ(session.exportSchedule(dir.filePath(QStringLiteral("missing"))).status, SessionResult::Status::Failed);
}

TEST_F(Session, ReceiveTakesProgramsInByNumberAsOneStep)
{
    fill(5); // numbers 10..14, titles P0..P4
    const ProgramList before = programs();
    ProgramList fromPlayer;
    // 12, 13 and 14 match rows 2..4; 15, 16 and 17 are new and go in by number after 14, while 10
    // and 11 are left alone.
    for (int n : {17, 12, 13, 14, 15, 16}) { // the player's own order need not be the list's
        TimerProgram p;
        p.Number = quint8(n);
        p.Title = "...";
        p.SetHour(23);
        fromPlayer.append(p);
    }

    ASSERT_TRUE(session.receive(fromPlayer).ok());
    QList<int> numbers;
    for (const TimerProgram &p : programs())
        numbers.append(p.Number);
    EXPECT_EQ(numbers, (QList<int>{10, 11, 12, 13, 14, 15, 16, 17}));
    for (int row = 2; row <= 4; ++row) {
        EXPECT_EQ(programs()[row].Title, before[row].Title) << "the player holds no titles";
        EXPECT_EQ(programs()[row].Color, before[row].Color);
        EXPECT_EQ(programs()[row].GetHour(), 23) << "the schedule comes from the player";
    }
    EXPECT_EQ(programs()[0].GetHour(), before[0].GetHour());
    // Counts every program received, known and new.
    EXPECT_EQ(session.lastReceiveCount(), 6);
    EXPECT_EQ(programs()[session.current()].Number, 16) << "the last program received is current";
    EXPECT_EQ(stack()->count(), 1);

    // A second receive of the same programs changes nothing and adds no step.
    const ProgramList once = programs();
    ASSERT_TRUE(session.receive(fromPlayer).ok());
    EXPECT_TRUE(sameList(programs(), once));
    EXPECT_EQ(stack()->count(), 1);

    stack()->undo();
    EXPECT_TRUE(sameList(programs(), before));
    EXPECT_FALSE(session.isModified());
    stack()->redo();
    EXPECT_TRUE(sameList(programs(), once));
}

TEST_F(Session, ReceiveIntoAFullProjectTakesKnownNumbersAndRefusesNewOnes)
{
    // All 255 numbers are used, so only a known number can be taken in.
    fill(255); // every number 1..255 once
    TimerProgram known;
    known.Number = 40;
    known.SetHour(5);
    ASSERT_TRUE(session.receive({known}).ok());
    EXPECT_EQ(session.document()->count(), 255);
    // findProgByNumber gives the row plus one, and 0 when the number is absent.
    EXPECT_EQ(programs()[session.document()->findProgByNumber(40) - 1].GetHour(), 5);

    fill(254); // numbers 10..255 and 1..8: 9 is free
    TimerProgram a, b;
    a.Number = 9;
    b.Number = 9; // the same new number twice needs one place only
    EXPECT_TRUE(session.receive({a, b}).ok());
    EXPECT_EQ(session.document()->count(), 255);

    // 255 programs with a number given twice leave 10 free, and no room for it.
    fill(255);
    // Row 0 goes from 10 to 11, so 11 appears twice and 10 is free, but with 255 programs there is
    // no room for it.
    session.editProgram(0, ProgramField::Other, [](TimerProgram &p) { p.Number = 11; });
    TimerProgram c;
    c.Number = 10;
    const SessionResult full = session.receive({known, c});
    EXPECT_EQ(full.status, SessionResult::Status::Full);
    EXPECT_EQ(session.document()->findProgByNumber(10), 0);
    EXPECT_EQ(programs()[session.document()->findProgByNumber(40) - 1].GetHour(), 5) << "what came before the refusal stays";
}

TEST_F(Session, PasteNamesWhatItTakesBackInEachLanguage)
{
    fill(3);
    session.copyProgram(1);
    ASSERT_TRUE(session.paste().ok());
    // A clipboard of several programs, as one step.
    ProgramList three(3);
    for (int i = 0; i < 3; ++i)
        three[i].Number = quint8(100 + i);
    // Pushed directly to get a multi-program paste step: three programs numbered 100..102 at the
    // end under the kPaste caption.
    stack()->push(new InsertProgramsCommand(&session, int(programs().size()), three, document_text::kPaste,
                                            session.current(), false));
    ASSERT_EQ(programs().size(), 7);

    const struct {
        Language language;
        const char *several, *one;
    } cases[] = {
        {kEnglish, "Paste 3 Programs", "Paste Program 001"},
        {kFrench, "Coller 3 programmes", "Coller le programme 001"},
        {kSpanish, "Pegar 3 programas", "Pegar programa 001"},
        {kGerman, "3 Programme einfügen", "Programm 001 einfügen"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.one);
        // Changing the language renames the steps already on the stack.
        session.setLanguage(c.language);
        EXPECT_EQ(stack()->undoText(), QString::fromUtf8(c.several));
        // The step below the top is the single paste of program 001.
        EXPECT_EQ(stack()->text(stack()->count() - 2), QString::fromUtf8(c.one));
    }
}
