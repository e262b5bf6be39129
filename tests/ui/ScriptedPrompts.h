#pragma once
// Prompts with scripted answers: each question, file dialog, popup menu and
// dialog takes the next answer queued for it and records what was asked.

#include "ui/Prompts.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QStringList>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace horalis {

class ScriptedPrompts : public Prompts {
public:
    // What the editor showed, in order: "ask: text", "ask, default no: text", "warn: text", "error: text",
    // "open", "save", "dir: start", "menu: objectName", "dialog: objectName".
    QStringList log;

    std::deque<bool> yesNo;              // answers to askYesNo; an unexpected question answers No
    std::deque<SaveAnswer> saveAnswers;  // answers to the save question, before yesNo
    std::deque<QString> files;           // answers to openFile and saveFile ("" = cancel)
    QString fileDialogDirectory;         // where the last open or save dialog started
    std::deque<QString> directories;     // answers to chooseDirectory ("" = cancel)
    // Picks an action from the menu (return nullptr to close it without a choice).
    std::deque<std::function<QAction *(QMenu *)>> menus;
    // Fills the dialog as a user would and returns its result.
    std::deque<std::function<int(QDialog *)>> dialogs;

    bool askYesNo(QWidget *, const QString &text) override
    {
        log << QStringLiteral("ask: ") + text;
        return take(yesNo, false, "question");
    }
    // Logged apart, so a test sees that the risky answer is not the default.
    bool askYesNoDefaultNo(QWidget *, const QString &text) override
    {
        log << QStringLiteral("ask, default no: ") + text;
        return take(yesNo, false, "question");
    }
    // The save question takes its answer from saveAnswers, or else Yes or
    // No from yesNo, as the other questions do.
    SaveAnswer askSaveChanges(QWidget *, const QString &text) override
    {
        log << QStringLiteral("ask: ") + text;
        if (!saveAnswers.empty())
            return take(saveAnswers, SaveAnswer::Cancel, "save question");
        return take(yesNo, false, "question") ? SaveAnswer::Save : SaveAnswer::Discard;
    }
    void warn(QWidget *, const QString &text) override { log << QStringLiteral("warn: ") + text; }
    void error(QWidget *, const QString &text) override { log << QStringLiteral("error: ") + text; }
    QString openFile(QWidget *, const QString &, const QString &directory) override
    {
        log << QStringLiteral("open");
        fileDialogDirectory = directory;
        return take(files, QString(), "open dialog");
    }
    QString saveFile(QWidget *, const QString &, const QString &, const QString &directory) override
    {
        log << QStringLiteral("save");
        fileDialogDirectory = directory;
        return take(files, QString(), "save dialog");
    }
    QString chooseDirectory(QWidget *, const QString &start) override
    {
        log << QStringLiteral("dir: ") + start;
        return take(directories, QString(), "directory dialog");
    }
    QAction *execMenu(QMenu *menu, const QPoint &) override
    {
        log << QStringLiteral("menu: ") + menu->objectName();
        auto pick = take(menus, std::function<QAction *(QMenu *)>(), "menu");
        return pick ? pick(menu) : nullptr;
    }
    int execDialog(QDialog *dialog) override
    {
        log << QStringLiteral("dialog: ") + dialog->objectName();
        auto fill = take(dialogs, std::function<int(QDialog *)>(), "dialog");
        return fill ? fill(dialog) : int(QDialog::Rejected);
    }

    // Nothing scripted is left over at the end of a scenario.
    void expectAllUsed() const
    {
        EXPECT_TRUE(yesNo.empty()) << yesNo.size() << " unused answers";
        EXPECT_TRUE(saveAnswers.empty()) << saveAnswers.size() << " unused save answers";
        EXPECT_TRUE(files.empty()) << files.size() << " unused file names";
        EXPECT_TRUE(directories.empty());
        EXPECT_TRUE(menus.empty());
        EXPECT_TRUE(dialogs.empty());
    }

private:
    template <typename T>
    static T take(std::deque<T> &queue, T fallback, const char *what)
    {
        if (queue.empty()) {
            ADD_FAILURE() << "unexpected " << what;
            return fallback;
        }
        T value = std::move(queue.front());
        queue.pop_front();
        return value;
    }
};

} // namespace horalis
