// Leaving a modified project: the save question can call the leaving off,
// and so does a save that did not happen.

#include "MainWindowFixture.h"

#include "text/Catalogue.h"

#include <QFileInfo>
#include <QUndoStack>

#include "document/ProjectSession.h"

using namespace horalis;

namespace {

// Each path pairs a name for the failure trace with a call that tries to leave the current
// project, so one loop can drive every way out.
struct LeavingPath {
    const char *name;
    std::function<void(MainWindow &)> leave;
};

// The actions are looked up by object name on the window passed in, because each pass of the test
// below works on a newly started window.
const LeavingPath kPaths[] = {
    {"File > Exit", [](MainWindow &w) { w.findChild<QAction *>(QStringLiteral("Exit1"))->trigger(); }},
    {"close box", [](MainWindow &w) { w.close(); }},
    {"New Project", [](MainWindow &w) { w.findChild<QAction *>(QStringLiteral("New2"))->trigger(); }},
    {"Open", [](MainWindow &w) { w.findChild<QAction *>(QStringLiteral("Open1"))->trigger(); }},
    {"Import", [](MainWindow &w) { w.findChild<QAction *>(QStringLiteral("Import1"))->trigger(); }},
};

} // namespace

TEST_F(MainWindowTest, EveryWayOfLeavingAModifiedProjectCanBeCalledOff)
{
    // A refusal scripts the answers the prompts will give and lists the prompts logged after the
    // save question: none for Cancel, one "save" for the Save path.
    struct Refusal {
        const char *name;
        std::function<void(ScriptedPrompts &)> answer;
        QStringList asked; // after the save question
    } refusals[] = {
        {"Cancel", [](ScriptedPrompts &p) { p.saveAnswers.push_back(SaveAnswer::Cancel); }, {}},
        {"Yes, then the Save as dialog cancelled",
         [](ScriptedPrompts &p) {
             p.saveAnswers.push_back(SaveAnswer::Save);
             // An empty file name from the Save as dialog means nothing was saved, so the leaving
             // must stop just as it does for Cancel.
             p.files.push_back(QString());
         },
         {QStringLiteral("save")}},
    };
    // Five paths by two refusals make ten passes, each starting its own window and ending with
    // window.reset().
    for (const LeavingPath &path : kPaths)
        for (const Refusal &refusal : refusals) {
            SCOPED_TRACE(std::string(path.name) + ", " + refusal.name);
            start();
            // Closing writes the settings file: it must not come back while the window stays.
            ASSERT_TRUE(QFile::remove(settingsPath()));
            addPrograms(3);
            window->programSelection()->selectProgram(1);
            // Programs, title and the selected row 1 are taken here so the checks below prove the
            // refused leaving changed none of them.
            const ProgramList before = doc().programs();
            const QString titleBefore = window->windowTitle();
            prompts.log.clear();

            refusal.answer(prompts);
            path.leave(*window);

            EXPECT_EQ(prompts.log, QStringList{QStringLiteral("ask: ") + Tr(text::Message::AskSave)} + refusal.asked);
            EXPECT_TRUE(window->isVisible());
            EXPECT_TRUE(doc().programs() == before);
            EXPECT_EQ(window->session()->current(), 1);
            EXPECT_EQ(window->windowTitle(), titleBefore);
            EXPECT_TRUE(window->document()->isModified());
            // Three added programs make three undo steps, and a refused leaving must keep them
            // all.
            EXPECT_EQ(window->session()->undoStack()->count(), 3) << "the steps can still be undone";
            EXPECT_FALSE(QFile::exists(settingsPath()));
            prompts.expectAllUsed();

            // The next close asks again, and No then closes.
            prompts.log.clear();
            prompts.saveAnswers.push_back(SaveAnswer::Discard);
            window->close();
            // Only the save question is logged, because Discard closes without a file dialog.
            EXPECT_EQ(prompts.log.size(), 1);
            EXPECT_FALSE(window->isVisible());
            EXPECT_TRUE(QFile::exists(settingsPath()));
            window.reset();
        }
}

TEST_F(MainWindowTest, YesSavesAndThenLeaves)
{
    start();
    addPrograms(2);
    const QString file = path("saved.prg");
    // Save is answered with a real path, so Exit writes the file and the document is no longer
    // modified when the window closes.
    prompts.saveAnswers.push_back(SaveAnswer::Save);
    prompts.files.push_back(file);
    trigger("Exit1");
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_FALSE(window->document()->isModified());
}
