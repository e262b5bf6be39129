/*
 * Edits a program's title in a dialog sized by its layout, holding a single-line code page 1252
 * field and an OK and Cancel row. The caller loads the bytes with setTitle, runs the dialog and
 * reads them back with title; showEvent translates the captions on every show and selects the
 * whole text.
 */
#include "ui/dialogs/TitleDialog.h"

#include "ui/dialogs/DialogButtons.h"
#include "text/Catalogue.h"
#include "ui/UiLanguage.h"
#include "ui/Cp1252Fields.h"

#include <QVBoxLayout>

namespace horalis {

namespace {

} // namespace

TitleDialog::TitleDialog(QWidget *parent)
    : QDialog(parent, kFixedDialogFlags)
    , m_edit(new Cp1252Edit(this))
    , m_buttons(MakeOkCancel(this))
{
    setObjectName(QStringLiteral("OKBottomDlg4"));
    setWindowTitle(QStringLiteral("Title"));
    m_edit->setObjectName(QStringLiteral("Edit2"));
    // The field's minimum width is what gives the fixed-size dialog its width.
    m_edit->setMinimumWidth(360);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    layout->addLayout(m_buttons.row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TitleDialog::~TitleDialog() = default;

void TitleDialog::setTitle(const Text &title) { m_edit->setBytes(title); }

// Returns the field's bytes, edited or not.
Text TitleDialog::title() const { return m_edit->bytes(); }

void TitleDialog::showEvent(QShowEvent *event)
{
    setWindowTitle(Tr(text::Panel::Title));
    CaptionOkCancel(m_buttons);
    QDialog::showEvent(event);
    // Selecting all text means the first key typed replaces the old title.
    m_edit->selectAll();
    m_edit->setFocus(Qt::OtherFocusReason);
}

} // namespace horalis
