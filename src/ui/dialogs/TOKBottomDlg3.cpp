/*
 * Edits the comment lines of a project in a fixed-size dialog: a code page 1252 multi-line field
 * above the OK and Cancel row. setLines fills the field before the dialog is shown, lines reads it
 * back after it closes, and showEvent sets the captions in the current language and selects the
 * whole text.
 */
#include "ui/dialogs/TOKBottomDlg3.h"

#include "ui/dialogs/DialogButtons.h"
#include "text/Cp1252.h"
#include "text/Catalogue.h"
#include "ui/UiLanguage.h"

#include <QApplication>
#include <QVBoxLayout>

namespace horalis {

namespace {

} // namespace

TOKBottomDlg3::TOKBottomDlg3(QWidget *parent)
    : QDialog(parent, kFixedDialogFlags)
    , Memo2(new Cp1252Memo(this))
    , m_buttons(MakeOkCancel(this))
{
    setObjectName(QStringLiteral("OKBottomDlg3"));
    setWindowTitle(QStringLiteral("Commentary"));
    Memo2->setObjectName(QStringLiteral("Memo2"));
    // The field refuses text beyond kMaxLength.
    Memo2->setMaxLength(kMaxLength);
    // Tab moves the focus to the buttons instead of entering a tab character.
    Memo2->setTabChangesFocus(true);
    Memo2->setMinimumSize(400, 200);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Memo2);
    layout->addLayout(m_buttons.row);
    // The dialog takes its layout's size and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TOKBottomDlg3::~TOKBottomDlg3() = default;

void TOKBottomDlg3::setLines(const TextLines &lines) { Memo2->setLines(lines); }

TextLines TOKBottomDlg3::lines() const { return Memo2->lines(); }

void TOKBottomDlg3::showEvent(QShowEvent *event)
{
    setWindowTitle(Tr(text::Panel::Comments));
    CaptionOkCancel(m_buttons);
    QDialog::showEvent(event);
    // With everything selected, typing replaces the old comment.
    Memo2->selectAll();
    Memo2->setFocus(Qt::OtherFocusReason);
}

} // namespace horalis
