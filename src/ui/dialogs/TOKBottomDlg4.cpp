/*
 * Edits the title of one program: a code page 1252 single-line field above an OK and Cancel row,
 * in a dialog sized by its layout. setTitle loads the bytes before the dialog opens, title reads
 * them back, and each show sets the captions in the current language and selects the whole text.
 */
#include "ui/dialogs/TOKBottomDlg4.h"

#include "ui/dialogs/DialogButtons.h"
#include "text/Catalogue.h"
#include "ui/UiLanguage.h"
#include "ui/Cp1252Fields.h"

#include <QVBoxLayout>

namespace horalis {

namespace {

} // namespace

TOKBottomDlg4::TOKBottomDlg4(QWidget *parent)
    : QDialog(parent, kFixedDialogFlags)
    , Edit2(new Cp1252Edit(this))
    , m_buttons(MakeOkCancel(this))
{
    setObjectName(QStringLiteral("OKBottomDlg4"));
    setWindowTitle(QStringLiteral("Title"));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    // The width of the field sets the dialog's width, since the layout fixes the size.
    Edit2->setMinimumWidth(360);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Edit2);
    layout->addLayout(m_buttons.row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TOKBottomDlg4::~TOKBottomDlg4() = default;

// The title is passed as bytes, not converted text.
void TOKBottomDlg4::setTitle(const Text &title) { Edit2->setBytes(title); }

Text TOKBottomDlg4::title() const { return Edit2->bytes(); }

void TOKBottomDlg4::showEvent(QShowEvent *event)
{
    setWindowTitle(Tr(text::Panel::Title));
    CaptionOkCancel(m_buttons);
    QDialog::showEvent(event);
    // Selected so that typing replaces the whole title.
    Edit2->selectAll();
    Edit2->setFocus(Qt::OtherFocusReason);
}

} // namespace horalis
