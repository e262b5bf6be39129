/*
 * Implements Prompts with real Qt dialogs. Message boxes are built with added buttons so that they
 * carry the fixed French captions and the chosen default and escape buttons. The file dialogs come
 * from QFileDialog. The directory dialog is built on first use, kept, reused and deleted by the
 * destructor, while execMenu and execDialog just run the given menu or dialog modally.
 */
#include "ui/QtPrompts.h"

#include "ui/dialogs/DialogButtons.h"
#include "ui/dialogs/DirectoryDialog.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace horalis {

namespace {

// The runtime shows its boxes in French whatever the interface language.
const QString kWarningTitle = QStringLiteral("Avertissement");
const QString kQuestionTitle = QStringLiteral("Confirmation");
const QString kYes = QStringLiteral("&Oui");
const QString kNo = QStringLiteral("&Non");
const QString kCancel = QStringLiteral("Annuler");
const QString kOk = QStringLiteral("OK");

void showOkBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    // With no standard buttons, the one added OK button serves as both default and escape, so
    // Enter and Escape both close the box through it.
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent, kFixedDialogFlags);
    QPushButton *ok = box.addButton(kOk, QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

} // namespace

QtPrompts::QtPrompts() = default;

// chooseDirectory builds the directory dialog lazily, and this object deletes it.
QtPrompts::~QtPrompts() { delete m_directoryDialog; }

namespace {

bool askQuestion(QWidget *parent, const QString &text, bool defaultYes)
{
    QMessageBox box(QMessageBox::Question, kQuestionTitle, text, QMessageBox::NoButton, parent, kFixedDialogFlags);
    QPushButton *yes = box.addButton(kYes, QMessageBox::YesRole);
    QPushButton *no = box.addButton(kNo, QMessageBox::NoRole);
    box.setDefaultButton(defaultYes ? yes : no);
    box.setEscapeButton(no);
    box.exec();
    // Yes is returned only when the Yes button was clicked or taken as the default; Escape and the
    // close box give No.
    return box.clickedButton() == yes;
}

} // namespace

bool QtPrompts::askYesNo(QWidget *parent, const QString &text) { return askQuestion(parent, text, true); }

bool QtPrompts::askYesNoDefaultNo(QWidget *parent, const QString &text) { return askQuestion(parent, text, false); }

SaveAnswer QtPrompts::askSaveChanges(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Question, kQuestionTitle, text, QMessageBox::NoButton, parent, kFixedDialogFlags);
    QPushButton *yes = box.addButton(kYes, QMessageBox::YesRole);
    QPushButton *no = box.addButton(kNo, QMessageBox::NoRole);
    QPushButton *cancel = box.addButton(kCancel, QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    // A reflexive Escape, or the close box, keeps the project open: No would
    // throw the changes away.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes)
        return SaveAnswer::Save;
    if (box.clickedButton() == no)
        return SaveAnswer::Discard;
    // Cancel, Escape and the close box all end here.
    return SaveAnswer::Cancel;
}

void QtPrompts::warn(QWidget *parent, const QString &text)
{
    showOkBox(parent, QMessageBox::Warning, kWarningTitle, text);
}

void QtPrompts::error(QWidget *parent, const QString &text)
{
    // The runtime's error box carries the application's name as its title.
    showOkBox(parent, QMessageBox::Critical, QApplication::applicationName(), text);
}

QString QtPrompts::openFile(QWidget *parent, const QString &filter, const QString &directory)
{
    // An empty string on cancel is what Prompts reads as cancelled.
    return QFileDialog::getOpenFileName(parent, QString(), directory, filter);
}

QString QtPrompts::saveFile(QWidget *parent, const QString &filter, const QString &defaultSuffix,
                            const QString &directory)
{
    // A dialog object is used rather than the static call so that a default suffix can be set: a
    // typed name plan with suffix txt comes back as plan.txt.
    QFileDialog dialog(parent, QString(), directory, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    // A cancelled dialog, or one accepted with no file, gives the empty string that means
    // cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtPrompts::chooseDirectory(QWidget *parent, const QString &start)
{
    // The dialog is built once, with the first caller's parent, and reused; each call moves it
    // back to `start`.
    if (!m_directoryDialog)
        m_directoryDialog = new DirectoryDialog(parent);
    m_directoryDialog->setSelectedPath(start);
    if (m_directoryDialog->exec() != QDialog::Accepted)
        return {};
    return m_directoryDialog->SelectedPath();
}

QAction *QtPrompts::execMenu(QMenu *menu, const QPoint &globalPos) { return menu->exec(globalPos); }

int QtPrompts::execDialog(QDialog *dialog) { return dialog->exec(); }

} // namespace horalis
