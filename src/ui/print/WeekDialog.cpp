/*
 * Asks for one day with a labelled date field and OK and Cancel buttons, starting on the given
 * day; the caller reads day() once the dialog is accepted. Its texts take the language current at
 * construction and are not changed later.
 */
#include "ui/print/WeekDialog.h"

#include "print/PrintTexts.h"
#include "ui/DateFields.h"
#include "ui/UiLanguage.h"
#include "ui/WindowPlacement.h"
#include "ui/dialogs/DialogButtons.h"

#include <QDateEdit>
#include <QLabel>
#include <QVBoxLayout>

namespace horalis {

WeekDialog::WeekDialog(QWidget *parent, QDate day)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PrintWeekDialog"));
    setWindowTitle(Tr(print_text::kWeekDialogTitle, uiLanguage()));
    m_label = new QLabel(Tr(print_text::kWeekDialogLabel, uiLanguage()), this);
    m_date = new QDateEdit(day, this);
    m_date->setObjectName(QStringLiteral("PrintWeekDate"));
    SetUpDateField(m_date, uiLanguage());
    // The buddy lets a mnemonic in the label's text move the focus to the date field.
    m_label->setBuddy(m_date);
    const OkCancelButtons buttons = MakeOkCancel(this);
    CaptionOkCancel(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_date);
    layout->addLayout(buttons.row);
    MakeRoomForTitle(this);
}

QDate WeekDialog::day() const { return m_date->date(); }
void WeekDialog::setDay(QDate day) { m_date->setDate(day); }

} // namespace horalis
