/*
 * Asks for one signed number of minutes to shift by. A spin box holds it and limits it to a day
 * either way; minutes() reads it back and setMinutes() presets it, and QSpinBox clamps any value
 * outside the range.
 */
#include "ui/bulk/ShiftDialog.h"

#include "document/BulkTexts.h"
#include "ui/UiLanguage.h"
#include "ui/dialogs/DialogButtons.h"

#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace horalis {

ShiftDialog::ShiftDialog(QWidget *parent)
    : QDialog(parent, kFixedDialogFlags)
    , m_label(new QLabel)
    , m_minutes(new QSpinBox)
{
    setObjectName(QStringLiteral("ShiftDialog"));
    setWindowTitle(Tr(bulk_text::kShiftTitle));
    m_label->setText(Tr(bulk_text::kShiftBy));
    // The buddy lets the label's access key, when its text has one, move the focus to the spin
    // box.
    m_label->setBuddy(m_minutes);
    // A whole day either way: beyond, a shift is a change of day better made by hand.
    m_minutes->setRange(-24 * 60, 24 * 60);
    m_minutes->setObjectName(QStringLiteral("ShiftMinutes"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_minutes);
    const OkCancelButtons buttons = MakeOkCancel(this);
    CaptionOkCancel(buttons);
    layout->addLayout(buttons.row);
}

int ShiftDialog::minutes() const { return m_minutes->value(); }
void ShiftDialog::setMinutes(int minutes) { m_minutes->setValue(minutes); }

} // namespace horalis
