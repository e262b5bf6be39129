#pragma once
// Every modal question, message box, file dialog and popup menu of the editor
// goes through this interface, so that tests can script the answers and run
// every command headless.

#include <QPoint>
#include <QString>

class QWidget;
class QMenu;
class QAction;
class QDialog;

namespace horalis {

// The answers to the question asked before the project is left.
enum class SaveAnswer { Save, Discard, Cancel };

class Prompts {
public:
    virtual ~Prompts() = default;

    // Question box: title "Confirmation", buttons "&Oui" / "&Non". True for Yes.
    virtual bool askYesNo(QWidget *parent, const QString &text) = 0;
    // The same question where going on is the risky answer: Enter answers No.
    virtual bool askYesNoDefaultNo(QWidget *parent, const QString &text) { return askYesNo(parent, text); }
    // The question whether to save before the project is left: "&Oui",
    // "&Non" and "Annuler". Escape and the close box call the leaving off,
    // never No, which goes on without saving.
    virtual SaveAnswer askSaveChanges(QWidget *parent, const QString &text)
    {
        return askYesNo(parent, text) ? SaveAnswer::Save : SaveAnswer::Discard;
    }
    // Warning box: title "Avertissement", one button "OK".
    virtual void warn(QWidget *parent, const QString &text) = 0;
    // The runtime's error box for file and conversion errors.
    virtual void error(QWidget *parent, const QString &text) = 0;
    // File dialogs, opened in `directory`; an empty result means the user cancelled.
    virtual QString openFile(QWidget *parent, const QString &filter, const QString &directory) = 0;
    virtual QString saveFile(QWidget *parent, const QString &filter, const QString &defaultSuffix,
                             const QString &directory) = 0;
    // The export directory dialog, opened at `start`; empty when cancelled.
    virtual QString chooseDirectory(QWidget *parent, const QString &start) = 0;
    // Pops `menu` up at `globalPos` and returns the chosen action, or nullptr.
    virtual QAction *execMenu(QMenu *menu, const QPoint &globalPos) = 0;
    // Shows one of the editor's own modal dialogs (properties, commentary,
    // title...) and returns its QDialog result; tests fill the fields instead.
    virtual int execDialog(QDialog *dialog) = 0;
};

} // namespace horalis
