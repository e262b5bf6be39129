/*
 * Drives the holiday-period import from a calendar. Each period read from the file gets a
 * checkable row; a switch time, the program checklist shared with HolidayDialog and a colour group
 * apply to every period. Checking or unchecking a period runs precheck, which checks the programs
 * firing within any checked period and then runs updateNumbers; changing the time or the checklist
 * runs only updateNumbers. periods() turns the checked rows into HolidayPeriods that share the
 * chosen time, programs and colour. plan() hands them to PlanHolidayPeriods, and updateNumbers
 * shows the result and enables OK only when nothing stands in the way.
 */
#include "ui/schedule/HolidayCalendarDialog.h"

#include "schedule/HolidayTexts.h"
#include "text/ProgramText.h"
#include "ui/DateFields.h"
#include "ui/UiLanguage.h"
#include "ui/WindowPlacement.h"
#include "ui/dialogs/DialogButtons.h"
#include "ui/main/MainIcons.h"
#include "ui/schedule/HolidayDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <bitset>

namespace horalis {
namespace {

using namespace holiday_text;

// Translates one of the holiday texts into the current interface language.
QString say(const OwnText &text) { return Tr(text, uiLanguage()); }

} // namespace

HolidayCalendarDialog::HolidayCalendarDialog(QWidget *parent, const ProgramList &programs,
                                             const QList<CalendarPeriod> &periods, QDate today,
                                             const QString &calendarName)
    : QDialog(parent)
    , m_programs(programs)
    , m_calendar(periods)
    , m_today(today)
{
    setObjectName(QStringLiteral("HolidayCalendarDialog"));
    setWindowTitle(say(kCalendarTitle));

    auto *file = new QLabel(calendarName, this);
    file->setObjectName(QStringLiteral("HolidayCalendarFile"));
    file->setTextInteractionFlags(Qt::TextSelectableByMouse);

    const QString pattern = DateFieldFormat();
    m_periods = new QTreeWidget(this);
    m_periods->setObjectName(QStringLiteral("HolidayCalendarPeriods"));
    m_periods->setRootIsDecorated(false);
    m_periods->setHeaderLabels({say(kColumnFirst), say(kColumnLast), say(kColumnSummary)});
    for (int i = 0; i < periods.size(); ++i) {
        const CalendarPeriod &p = periods[i];
        auto *item = new QTreeWidgetItem(m_periods, {p.first.toString(pattern), p.last.toString(pattern), p.summary});
        // The row keeps its index into `periods`, so periods() looks the CalendarPeriod up in
        // m_calendar from the item and not from where the row sits.
        item->setData(0, Qt::UserRole, i);
        // Enabled and checkable but not selectable; every period starts checked, so OK first
        // offers the whole calendar.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Checked);
    }
    m_periods->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_periods->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

    m_time = new QTimeEdit(QTime(0, 0), this);
    m_time->setObjectName(QStringLiteral("HolidayCalendarSwitchTime"));
    m_time->setDisplayFormat(QStringLiteral("HH:mm"));

    m_list = NewProgramChecklist(this, programs);
    m_list->setObjectName(QStringLiteral("HolidayCalendarPrograms"));
    auto *hint = new QLabel(say(kCalendarFiringHint), this);
    hint->setWordWrap(true);

    m_color = new QComboBox(this);
    m_color->setObjectName(QStringLiteral("HolidayCalendarColorGroup"));
    for (int group = 1; group <= kColorGroupCount; ++group)
        m_color->addItem(ColorSwatchIcon(PaletteColor(group)), ZeroPadded(group, 2), group);
    // FreeColorGroup counts groups from 1 while group g was added at index g - 1: group 3 selects
    // index 2.
    m_color->setCurrentIndex(FreeColorGroup(programs) - 1);

    m_numbers = new QLabel(this);
    m_numbers->setObjectName(QStringLiteral("HolidayCalendarNumbers"));
    m_numbers->setWordWrap(true);
    // Reserves two lines for the status text.
    m_numbers->setMinimumHeight(m_numbers->fontMetrics().lineSpacing() * 2);

    const OkCancelButtons buttons = MakeOkCancel(this);
    CaptionOkCancel(buttons);
    m_ok = buttons.ok;

    auto *form = new QFormLayout;
    form->addRow(say(kCalendarFile), file);
    form->addRow(say(kSwitchTime), m_time);
    form->addRow(say(kColorGroup), m_color);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    // Each list is named by the caption above it.
    auto *periodsCaption = new QLabel(say(kCalendarPeriods), this);
    periodsCaption->setBuddy(m_periods);
    auto *listCaption = new QLabel(say(kProgramsToSilence), this);
    listCaption->setBuddy(m_list);
    layout->addWidget(periodsCaption);
    layout->addWidget(m_periods, 1);
    layout->addWidget(listCaption);
    layout->addWidget(m_list, 1);
    layout->addWidget(hint);
    layout->addWidget(m_numbers);
    layout->addLayout(buttons.row);
    resize(640, 640);
    MakeRoomForTitle(this);
    // Tab follows the eye: the form, the periods, the programs, then OK and Cancel.
    const QList<QWidget *> order{m_time, m_color, m_periods, m_list, buttons.ok, buttons.cancel};
    // Chains neighbouring pairs: m_time to m_color, m_color to m_periods, and so on down to OK
    // then Cancel.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Only the period check boxes rerun precheck, which replaces the program checks; the time and
    // the checklist only recount, so checks the user set by hand survive those edits.
    connect(m_periods, &QTreeWidget::itemChanged, this, &HolidayCalendarDialog::precheck);
    connect(m_time, &QTimeEdit::timeChanged, this, &HolidayCalendarDialog::updateNumbers);
    connect(m_list, &QListWidget::itemChanged, this, &HolidayCalendarDialog::updateNumbers);
    // Sets the first program checks, the status line and the OK state before the dialog is shown.
    precheck();
}

void HolidayCalendarDialog::precheck()
{
    // Indexed by program number (a quint8, so 0 to 255): a program firing in two checked periods
    // is set once.
    std::bitset<256> firing;
    for (const HolidayPeriod &p : periods())
        for (quint8 n : ProgramsFiringWithin(m_programs, p.first, p.last, m_today))
            firing.set(n);
    QList<quint8> numbers;
    // Starts at 1, so number 0 never gets checked; the numbers come out ascending.
    for (int n = 1; n < 256; ++n)
        if (firing.test(std::size_t(n)))
            numbers.append(quint8(n));
    // CheckPrograms blocks the list's signals, so the status line must be refreshed here.
    CheckPrograms(m_list, numbers);
    updateNumbers();
}

QList<HolidayPeriod> HolidayCalendarDialog::periods() const
{
    QList<HolidayPeriod> out;
    // Read once: every checked period silences the same programs.
    const QList<quint8> silenced = CheckedPrograms(m_list);
    for (int i = 0; i < m_periods->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = m_periods->topLevelItem(i);
        if (item->checkState(0) != Qt::Checked)
            continue;
        // The index stored in the constructor.
        const CalendarPeriod &c = m_calendar[item->data(0, Qt::UserRole).toInt()];
        // Rebuilt from hour and minute alone, so any seconds in the editor's time are dropped.
        out.append({c.first, c.last, QTime(m_time->time().hour(), m_time->time().minute()), silenced,
                    PaletteColor(m_color->currentData().toInt())});
    }
    return out;
}

HolidayPlan HolidayCalendarDialog::plan() const
{
    return PlanHolidayPeriods(m_programs, periods(), m_today, uiLanguage());
}

void HolidayCalendarDialog::updateNumbers()
{
    const QList<HolidayPeriod> chosen = periods();
    const HolidayPlan p = plan();
    QString text;
    bool ok = false;
    // The first case that holds decides the text; only the last one, a plan without problem,
    // enables OK.
    if (m_calendar.isEmpty())
        text = say(kCalendarEmpty);
    else if (chosen.isEmpty())
        text = say(kCalendarNoPeriod);
    else if (p.problem != HolidayProblem::None)
        text = HolidaySummary(p, chosen.constFirst(), uiLanguage(), DateFieldFormat());
    else {
        // QString::arg fills the placeholders lowest first with the numbers needed, the count of
        // checked periods and those left free: 40 available and 6 needed leaves 34.
        text = say(kCalendarNumbers).arg(p.needed).arg(chosen.size()).arg(p.available - p.needed);
        ok = true;
    }
    m_numbers->setText(text);
    // A problem reads in red; OK stays off until it is solved.
    m_numbers->setStyleSheet(ok ? QString() : QStringLiteral("color: #b00000;"));
    m_ok->setEnabled(ok);
}

} // namespace horalis
