/*
 * Holds the helpers both holiday dialogs share and the single-period dialog itself. The helpers
 * pick a free colour group, build a checklist with one entry per program number, and set or read
 * its checks through the number kept on each entry. In HolidayDialog a date change runs precheck,
 * which checks the programs firing within the period and then updateSummary; the time, the
 * checklist, the colour and the two check buttons run only updateSummary. period() reads the
 * fields into one HolidayPeriod, plan() plans it against the program list copied at construction,
 * and updateSummary shows that plan and enables OK only when it has no problem.
 */
#include "ui/schedule/HolidayDialog.h"

#include "schedule/HolidayTexts.h"
#include "text/Cp1252.h"
#include "text/ProgramText.h"
#include "ui/DateFields.h"
#include "ui/UiLanguage.h"
#include "ui/WindowPlacement.h"
#include "ui/dialogs/DialogButtons.h"
#include "ui/main/MainIcons.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <bitset>

namespace horalis {
namespace {

using namespace holiday_text;

QString say(const OwnText &text) { return Tr(text, uiLanguage()); }

} // namespace

// Tries the groups in order and returns the first no program's colour matches: with groups 1 and 2
// in use it returns 3. The result counts from 1.
int FreeColorGroup(const ProgramList &programs)
{
    for (int group = 1; group <= kColorGroupCount; ++group) {
        bool used = false;
        for (const TimerProgram &p : programs)
            used = used || p.Color == PaletteColor(group);
        if (!used)
            return group;
    }
    return 1;
}

QListWidget *NewProgramChecklist(QWidget *parent, const ProgramList &programs)
{
    // One entry per program number: the program that counts for it (the last in the list).
    auto *list = new QListWidget(parent);
    std::bitset<256> listed;
    // Walking from the end makes the first program met for a number the one that counts; the
    // bitset skips earlier rows with the same number, and number 0 is never listed.
    for (qsizetype row = programs.size() - 1; row >= 0; --row) {
        const TimerProgram &p = programs[row];
        if (p.Number == 0 || listed.test(p.Number))
            continue;
        listed.set(p.Number);
        // The number leads the text in three digits, so sorting by text sorts by number: 009 comes
        // before 010, where "10" would come before "9".
        auto *item = new QListWidgetItem(ColorSwatchIcon(p.Color),
                                         ZeroPadded(p.Number, 3) + QStringLiteral("  ") + cp1252::toUnicode(p.Title)
                                             + QStringLiteral("  —  ") + ScheduleText(p, uiLanguage()).simplified());
        // The program number, which CheckPrograms and CheckedPrograms read back.
        item->setData(Qt::UserRole, int(p.Number));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        list->insertItem(0, item);
    }
    list->sortItems(); // by number, the three digits first
    return list;
}

void CheckPrograms(QListWidget *list, const QList<quint8> &numbers)
{
    std::bitset<256> checked;
    for (quint8 n : numbers)
        checked.set(n);
    // No itemChanged per item; callers refresh their summary themselves afterwards.
    const QSignalBlocker block(list);
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        // Numbers with no entry are ignored, and every entry not named is unchecked.
        item->setCheckState(checked.test(std::size_t(item->data(Qt::UserRole).toInt())) ? Qt::Checked
                                                                                        : Qt::Unchecked);
    }
}

QList<quint8> CheckedPrograms(const QListWidget *list)
{
    QList<quint8> numbers;
    // In list order, which is by number once the list is sorted.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            numbers.append(quint8(list->item(i)->data(Qt::UserRole).toInt()));
    return numbers;
}

HolidayDialog::HolidayDialog(QWidget *parent, const ProgramList &programs, QDate first)
    : QDialog(parent)
    , m_programs(programs)
    , m_today(first)
{
    setObjectName(QStringLiteral("HolidayDialog"));
    setWindowTitle(say(kDialogTitle));
    // The player keeps two digits of the year.
    const QDate earliest(2000, 1, 1);
    const QDate latest(2099, 12, 30);

    m_first = new QDateEdit(first, this);
    m_first->setObjectName(QStringLiteral("HolidayFirstDay"));
    // A two-week period by default, both ends included: a first day of 1 March gives 14 March.
    m_last = new QDateEdit(first.addDays(13), this);
    m_last->setObjectName(QStringLiteral("HolidayLastDay"));
    for (QDateEdit *edit : {m_first, m_last}) {
        SetUpDateField(edit, uiLanguage());
        edit->setDateRange(earliest, latest);
    }
    m_time = new QTimeEdit(QTime(0, 0), this);
    m_time->setObjectName(QStringLiteral("HolidaySwitchTime"));
    m_time->setDisplayFormat(QStringLiteral("HH:mm"));

    m_list = NewProgramChecklist(this, programs);
    m_list->setObjectName(QStringLiteral("HolidayPrograms"));
    auto *all = new QPushButton(say(kCheckAll), this);
    all->setObjectName(QStringLiteral("HolidayCheckAll"));
    auto *none = new QPushButton(say(kCheckNone), this);
    none->setObjectName(QStringLiteral("HolidayCheckNone"));
    auto *hint = new QLabel(say(kFiringHint), this);
    hint->setWordWrap(true);

    m_color = new QComboBox(this);
    m_color->setObjectName(QStringLiteral("HolidayColorGroup"));
    for (int group = 1; group <= kColorGroupCount; ++group)
        m_color->addItem(ColorSwatchIcon(PaletteColor(group)), ZeroPadded(group, 2), group);
    // Group g sits at index g - 1.
    m_color->setCurrentIndex(FreeColorGroup(programs) - 1);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("HolidaySummary"));
    m_summary->setWordWrap(true);
    // Reserves three lines for the summary.
    m_summary->setMinimumHeight(m_summary->fontMetrics().lineSpacing() * 3);

    const OkCancelButtons buttons = MakeOkCancel(this);
    CaptionOkCancel(buttons);
    m_ok = buttons.ok;

    auto *form = new QFormLayout;
    form->addRow(say(kFirstDay), m_first);
    form->addRow(say(kLastDay), m_last);
    form->addRow(say(kSwitchTime), m_time);
    form->addRow(say(kColorGroup), m_color);
    auto *checks = new QHBoxLayout;
    checks->addWidget(new QLabel(say(kProgramsToSilence), this), 1);
    checks->addWidget(all);
    checks->addWidget(none);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(checks);
    layout->addWidget(m_list, 1);
    layout->addWidget(hint);
    layout->addWidget(m_summary);
    layout->addLayout(buttons.row);
    resize(560, 520);
    MakeRoomForTitle(this);
    // Tab follows the eye: the form top to bottom, the check buttons, the list, then OK and Cancel.
    const QList<QWidget *> order{m_first, m_last, m_time, m_color, all, none, m_list, buttons.ok, buttons.cancel};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Setting the last day here emits its dateChanged, which runs precheck before the call below
    // runs it again.
    connect(m_first, &QDateEdit::dateChanged, this, [this](QDate day) {
        // Keep the period's length when the first day moves past the last.
        if (m_last->date() < day)
            m_last->setDate(day);
        precheck();
    });
    connect(m_last, &QDateEdit::dateChanged, this, &HolidayDialog::precheck);
    connect(m_time, &QTimeEdit::timeChanged, this, &HolidayDialog::updateSummary);
    connect(m_list, &QListWidget::itemChanged, this, &HolidayDialog::updateSummary);
    connect(m_color, &QComboBox::currentIndexChanged, this, &HolidayDialog::updateSummary);
    // Both buttons go through checkAll, which refreshes the summary once after all items change.
    connect(all, &QPushButton::clicked, this, [this] { checkAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { checkAll(false); });
    // Sets the first checks, the summary and the OK state before the dialog is shown.
    precheck();
}

void HolidayDialog::precheck()
{
    // Replaces every check, including those set by hand, with the programs firing between the two
    // dates.
    CheckPrograms(m_list, ProgramsFiringWithin(m_programs, m_first->date(), m_last->date(), m_today));
    updateSummary();
}

void HolidayDialog::checkAll(bool checked)
{
    {
        const QSignalBlocker block(m_list);
        for (int i = 0; i < m_list->count(); ++i)
            m_list->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    updateSummary();
}

HolidayPeriod HolidayDialog::period() const
{
    HolidayPeriod period;
    period.first = m_first->date();
    period.last = m_last->date();
    // Hour and minute only; any seconds in the editor's time are dropped.
    period.at = QTime(m_time->time().hour(), m_time->time().minute());
    period.silenced = CheckedPrograms(m_list);
    // The combo's data is the group number stored with each item.
    period.color = PaletteColor(m_color->currentData().toInt());
    return period;
}

// Plans against the copy of the programs taken at construction; HolidayCommands plans again on the
// document's list after OK.
HolidayPlan HolidayDialog::plan() const { return PlanHolidayPeriod(m_programs, period(), m_today, uiLanguage()); }

void HolidayDialog::updateSummary()
{
    const HolidayPlan p = plan();
    m_summary->setText(HolidaySummary(p, period(), uiLanguage(), DateFieldFormat()));
    // A problem reads in red; OK stays off until it is solved.
    m_summary->setStyleSheet(p.problem == HolidayProblem::None ? QString() : QStringLiteral("color: #b00000;"));
    m_ok->setEnabled(p.problem == HolidayProblem::None);
}

} // namespace horalis
