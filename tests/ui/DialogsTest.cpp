// The properties, commentary and title dialogs: what they give back, what
// they refuse as it is typed, and how they present themselves.

#include "MainWindowFixture.h"

#include "ui/UiLanguage.h"
#include "ui/dialogs/PropertiesDialog.h"
#include "ui/dialogs/CommentaryDialog.h"
#include "ui/dialogs/TitleDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace horalis {
namespace {

// Sends only key presses, each carrying one character as its text, so the widget applies its own
// length limit and character filter as it would for typing. A '\n' also carries Key_Return so that
// a plain text edit breaks the line; every other character carries key code 0.
void typeText(QWidget *w, const QString &text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c == QLatin1Char('\n') ? Qt::Key_Return : 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

// Looks the child up by object name. A miss records a failing expectation naming the object and
// returns null to the caller.
template <typename W>
W *child(QWidget *parent, const char *name)
{
    W *w = parent->findChild<W *>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The name is 77 bytes, more than the 64 the name field lets a user type, so the round trip below
// shows whether stored bytes survive a field that could not hold them. The empty date and the
// empty middle comment line check that blanks are kept.
ProjectProperties sampleProject()
{
    ProjectProperties g;
    g.ProjectName = "Caf\xE9 \x80 " + QByteArray(70, 'n'); // longer than the field takes
    g.Subject = "Subject";
    g.Author = "Au\x81thor"; // a byte Windows-1252 leaves undefined
    g.Copyright = "(c)";
    g.Customer = "Customer";
    g.CreationDate = "01/02/2026";
    g.DiffusionDate = "";
    g.Comments = {"one", "", "three"};
    return g;
}

// Untouched fields must come back byte for byte. Typed fields are limited and filtered: 70 x's
// stop at 64, and the characters in the author and memo that Windows-1252 cannot hold are dropped.
// ResetForNewProject must then give exactly the new-project defaults.
TEST(PropertiesDialog, GivesBackWhatItWasGivenAndWhatWasTyped)
{
    PropertiesDialog dialog;
    const ProjectProperties original = sampleProject();
    dialog.LoadFrom(original);
    ProjectProperties out;
    dialog.TransferInto(out);
    EXPECT_EQ(out, original) << "untouched fields keep their bytes, a long name included";

    auto *name = child<QLineEdit>(&dialog, "Edit1");
    name->clear();
    typeText(name, QString(70, QLatin1Char('x')));
    EXPECT_EQ(name->text().size(), PropertiesDialog::kNameLength) << "a 65th character is refused";
    auto *author = child<QLineEdit>(&dialog, "Edit3");
    author->clear();
    typeText(author, QStringLiteral("Jos\u00e9 \u0416\u4e2d!"));
    auto *memo = child<QPlainTextEdit>(&dialog, "Memo1");
    memo->clear();
    typeText(memo, QStringLiteral("a\u2603\nb"));
    dialog.TransferInto(out);
    EXPECT_EQ(out.ProjectName, QByteArray(64, 'x'));
    // The two characters after "José " are refused as they are typed, which leaves only the space
    // and the '!'.
    EXPECT_EQ(out.Author, "Jos\xE9 !");
    EXPECT_EQ(out.Subject, "Subject");
    // The snowman is dropped and the Return splits the text into two lines.
    EXPECT_EQ(out.Comments, (TextLines{"a", "b"}));

    dialog.ResetForNewProject();
    dialog.TransferInto(out);
    EXPECT_EQ(out, ProjectProperties::NewProject());
}

// The UI language is global, so the test sets it back to English at the end. The dialog is shown
// and made the active window before focusWidget is read.
TEST(PropertiesDialog, CaptionsAndFocusOnShow)
{
    setUiLanguage(kFrench);
    PropertiesDialog dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Propri\u00e9t\u00e9s du Projet"));
    EXPECT_EQ(child<QLabel>(&dialog, "Label7")->text(), QStringLiteral(" Nom du Projet :"));
    EXPECT_EQ(child<QLabel>(&dialog, "Label2")->text(), QStringLiteral(" Commentaires :"));
    EXPECT_EQ(child<QPushButton>(&dialog, "Button2")->text(), QStringLiteral("Annuler"));
    EXPECT_EQ(dialog.focusWidget(), child<QLineEdit>(&dialog, "Edit1"));
    setUiLanguage(kEnglish);
}

TEST(CommentaryDialog, LimitsLengthAndRefusesWhatCannotBeStored)
{
    CommentaryDialog dialog;
    auto *memo = child<QPlainTextEdit>(&dialog, "Memo2");

    // With the memo untouched, lines() gives back exactly what setLines stored, including a single
    // empty line. Once the memo is cleared, it gives an empty list, not one empty line.
    dialog.setLines({""});
    EXPECT_EQ(dialog.lines(), TextLines{""}) << "an untouched memo gives back its lines";
    dialog.setLines({"x"});
    memo->clear();
    EXPECT_TRUE(dialog.lines().isEmpty());

    // Typed: stops at 512 characters, line breaks included.
    typeText(memo, QString(300, QLatin1Char('a')) + QLatin1Char('\n') + QString(300, QLatin1Char('b')));
    EXPECT_EQ(memo->toPlainText().size(), CommentaryDialog::kMaxLength);
    // 300 a's, 1 line break and 211 b's make 512, so the break counts as one character toward
    // kMaxLength.
    EXPECT_EQ(dialog.lines(), (TextLines{QByteArray(300, 'a'), QByteArray(211, 'b')}));

    // Pasted: what Windows-1252 cannot hold is dropped, the rest cut to the room left.
    memo->clear();
    QApplication::clipboard()->setText(QStringLiteral("\u00c0 la \u0430 ligne\r\n\r\nsuite\u263a"));
    memo->paste();
    // The letter between the two spaces and the trailing symbol are dropped. Each "\r\n" ends a
    // line, so the blank line between the two pairs is kept as an empty entry.
    EXPECT_EQ(dialog.lines(), (TextLines{"\xC0 la  ligne", "", "suite"}));
    // Selecting everything first makes the paste replace the text, so the full 512 characters are
    // free and 600 z's are cut to 512.
    memo->selectAll();
    QApplication::clipboard()->setText(QString(600, QLatin1Char('z')));
    memo->paste();
    EXPECT_EQ(memo->toPlainText(), QString(512, QLatin1Char('z')));
}

TEST(CommentaryAndTitleDialogs, CaptionsSelectionAndFocusOnShow)
{
    CommentaryDialog commentary;
    commentary.setLines({"first", "second"});
    commentary.show();
    QApplication::setActiveWindow(&commentary);
    auto *memo = child<QPlainTextEdit>(&commentary, "Memo2");
    EXPECT_EQ(commentary.windowTitle(), QStringLiteral("Comments :"));
    // QTextCursor::selectedText reports a line break as U+2029, so this is the whole memo
    // selected.
    EXPECT_EQ(memo->textCursor().selectedText(), QStringLiteral("first\u2029second"));
    EXPECT_EQ(commentary.focusWidget(), memo);
    EXPECT_EQ(child<QPushButton>(&commentary, "Button1")->text(), QStringLiteral("Ok"));

    TitleDialog title;
    title.setTitle("Morning");
    title.show();
    QApplication::setActiveWindow(&title);
    auto *edit = child<QLineEdit>(&title, "Edit2");
    EXPECT_EQ(title.windowTitle(), QStringLiteral("Title : "));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("Morning"));
    EXPECT_EQ(title.focusWidget(), edit);
    EXPECT_EQ(title.title(), "Morning");
}

// Project Properties from the main window: Cancel after editing every field
// changes nothing; OK with a new name renames the window and the project.
TEST_F(MainWindowTest, PropertiesCancelChangesNothingAndOkRenames)
{
    MainWindow &w = start();
    const ProjectProperties before = doc().project();
    const QString title = w.windowTitle();
    // Fills every edit, Edit1 to Edit7, and the memo, so Cancel is checked against a dialog in
    // which every field was changed.
    const auto editAll = [](QDialog *d) {
        for (int i = 1; i <= 7; ++i) {
            auto *edit = d->findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(i));
            edit->clear();
            typeText(edit, QStringLiteral("changed"));
        }
        d->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->setPlainText(QStringLiteral("changed"));
    };
    // The scripted handler receives the dialog, edits it and returns the result the dialog ends
    // with. Rejected must leave the project, the window title and the modified flag untouched.
    prompts.dialogs.push_back([&](QDialog *d) {
        editAll(d);
        return int(QDialog::Rejected);
    });
    trigger("Property1");
    EXPECT_EQ(doc().project(), before);
    EXPECT_EQ(w.windowTitle(), title);
    EXPECT_FALSE(doc().isModified());

    prompts.dialogs.push_back([&](QDialog *d) {
        editAll(d);
        return int(QDialog::Accepted);
    });
    trigger("Property1");
    EXPECT_EQ(doc().project().ProjectName, "changed");
    EXPECT_EQ(doc().project().Comments, TextLines{"changed"});
    // "[*]" is Qt's placeholder for the window-modified marker. It follows the project name, which
    // here is the typed "changed".
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Orvik Horalis Programmer Lite : changed[*]"));
    EXPECT_TRUE(doc().isModified());
}

} // namespace
} // namespace horalis
