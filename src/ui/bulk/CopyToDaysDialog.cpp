/*
 * Builds a dialog of seven day check boxes and three quick-choice buttons above OK and Cancel. The
 * hint text names the copied program. weekdays() reads the ticked boxes back as numbers 1 to 7 and
 * setWeekdays() writes them. Both use the same mapping, box index d to weekday d + 1, and so does
 * each quick button, which goes through setWeekdays().
 */
#include "ui/bulk/CopyToDaysDialog.h"

#include "document/BulkTexts.h"
#include "text/ProgramText.h"
#include "ui/UiLanguage.h"
#include "ui/dialogs/DialogButtons.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace horalis {

CopyToDaysDialog::CopyToDaysDialog(int number, QWidget *parent)
    : QDialog(parent, kFixedDialogFlags)
    , m_workingDays(new QPushButton(Tr(bulk_text::kWorkingDays)))
    , m_weekend(new QPushButton(Tr(bulk_text::kWeekend)))
    , m_none(new QPushButton(Tr(bulk_text::kNoDays)))
{
    setObjectName(QStringLiteral("CopyToDaysDialog"));
    setWindowTitle(Tr(bulk_text::kCopyToDaysTitle));
    auto *layout = new QVBoxLayout(this);
    auto *hint = new QLabel(Tr(bulk_text::kCopyToDaysHint).arg(ZeroPadded(number, 3)));
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto *days = new QHBoxLayout;
    // Box index d (0 to 6) holds weekday d + 1: the day name is looked up with the 0-based index,
    // while the object name uses the 1-based one, so index 0 is "Day1".
    for (int d = 0; d < 7; ++d) {
        m_days[std::size_t(d)] = new QCheckBox(Tr(text::DayName(d)));
        m_days[std::size_t(d)]->setObjectName(QStringLiteral("Day%1").arg(d + 1));
        days->addWidget(m_days[std::size_t(d)]);
    }
    layout->addLayout(days);
    auto *quick = new QHBoxLayout;
    for (QPushButton *b : {m_workingDays, m_weekend, m_none}) {
        // With auto-default off, a quick button that has the focus does not become the dialog's
        // default button, so Enter still goes to OK.
        b->setAutoDefault(false);
        quick->addWidget(b);
    }
    quick->addStretch();
    layout->addLayout(quick);
    // Each quick button replaces the whole set rather than adding to it: Working Days ticks Monday
    // to Friday and clears Saturday and Sunday.
    connect(m_workingDays, &QPushButton::clicked, this, [this] { setWeekdays({1, 2, 3, 4, 5}); });
    connect(m_weekend, &QPushButton::clicked, this, [this] { setWeekdays({6, 7}); });
    connect(m_none, &QPushButton::clicked, this, [this] { setWeekdays({}); });
    const OkCancelButtons buttons = MakeOkCancel(this);
    CaptionOkCancel(buttons);
    layout->addLayout(buttons.row);
}

QList<int> CopyToDaysDialog::weekdays() const
{
    QList<int> days;
    // The days come out in ascending order, and the list is empty when nothing is ticked; with
    // Monday and Sunday ticked the result is {1, 7}.
    for (int d = 1; d <= 7; ++d)
        if (m_days[std::size_t(d - 1)]->isChecked())
            days.append(d);
    return days;
}

void CopyToDaysDialog::setWeekdays(const QList<int> &days)
{
    // Every box is set, so any day not in the list is cleared; values outside 1 to 7 are never
    // looked up and so have no effect.
    for (int d = 1; d <= 7; ++d)
        m_days[std::size_t(d - 1)]->setChecked(days.contains(d));
}

} // namespace horalis
