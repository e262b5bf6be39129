/*
 * Edits a project's commentary as lines of text in one memo above an Ok / Cancel row. The caller
 * fills it with setLines before showing it and reads lines() back once it is accepted.
 */
#include "ui/dialogs/CommentaryDialog.h"

#include "ui/dialogs/DialogButtons.h"
#include "text/Cp1252.h"
#include "text/Catalogue.h"
#include "ui/UiLanguage.h"

#include <QApplication>
#include <QVBoxLayout>

namespace horalis {

namespace {

} // namespace

// Tab moves the focus on to the buttons instead of typing a tab character, and the fixed-size
// constraint fits the dialog to the memo's 400 by 200 minimum plus the button row.
CommentaryDialog::CommentaryDialog(QWidget *parent)
    : QDialog(parent, kFixedDialogFlags)
    , m_text(new Cp1252Memo(this))
    , m_buttons(MakeOkCancel(this))
{
    setObjectName(QStringLiteral("OKBottomDlg3"));
    setWindowTitle(QStringLiteral("Commentary"));
    m_text->setObjectName(QStringLiteral("Memo2"));
    m_text->setMaxLength(kMaxLength);
    m_text->setTabChangesFocus(true);
    m_text->setMinimumSize(400, 200);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addLayout(m_buttons.row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

CommentaryDialog::~CommentaryDialog() = default;

void CommentaryDialog::setLines(const TextLines &lines) { m_text->setLines(lines); }

TextLines CommentaryDialog::lines() const { return m_text->lines(); }

void CommentaryDialog::showEvent(QShowEvent *event)
{
    setWindowTitle(Tr(text::Panel::Comments));
    CaptionOkCancel(m_buttons);
    QDialog::showEvent(event);
    // Selecting everything after the base show means the first keystroke replaces the old
    // commentary.
    m_text->selectAll();
    m_text->setFocus(Qt::OtherFocusReason);
}

} // namespace horalis
