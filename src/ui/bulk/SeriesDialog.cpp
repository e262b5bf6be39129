/*
 * Lets the user choose a first time, a last time and a step in minutes for copies of one program.
 * Every change calls PlanSeries on the dialog's own program list and row. The resulting SeriesPlan
 * fills the preview and summary and decides whether OK is enabled. The caller reads the outcome
 * through plan(). Times pass between the edits and PlanSeries as minutes since midnight.
 */
#include "ui/bulk/SeriesDialog.h"

#include "document/BulkTexts.h"
#include "text/ProgramText.h"
#include "ui/UiLanguage.h"
#include "ui/dialogs/DialogButtons.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace horalis {
namespace {

// Minutes since midnight, with seconds dropped; 13:45 gives 825.
int minuteOf(const QTimeEdit *edit) { return edit->time().hour() * 60 + edit->time().minute(); }
// The inverse of minuteOf for 0 to 1439: 825 gives 13:45.
QTime timeOf(int minute) { return QTime(minute / 60, minute % 60); }

} // namespace

SeriesDialog::SeriesDialog(const ProgramList &programs, int row, QWidget *parent)
    : QDialog(parent, kFixedDialogFlags)
    , m_programs(programs)
    , m_row(row)
    , m_first(new QTimeEdit)
    , m_last(new QTimeEdit)
    , m_every(new QSpinBox)
    , m_preview(new QTableWidget(0, 2))
    , m_summary(new QLabel)
{
    setObjectName(QStringLiteral("SeriesDialog"));
    // The program number is added only when row is a valid index; any other row gives the plain
    // title.
    setWindowTitle(Tr(bulk_text::kSeriesTitle)
                   + (row >= 0 && row < programs.size() ? QStringLiteral(" - ") + ZeroPadded(programs[row].Number, 3)
                                                        : QString()));
    for (QTimeEdit *edit : {m_first, m_last})
        edit->setDisplayFormat(QStringLiteral("HH:mm"));
    m_first->setObjectName(QStringLiteral("SeriesFirst"));
    m_last->setObjectName(QStringLiteral("SeriesLast"));
    m_every->setObjectName(QStringLiteral("SeriesEvery"));
    // The step ranges from 1 minute to 1439, one minute short of a whole day.
    m_every->setRange(1, 24 * 60 - 1);
    auto *form = new QFormLayout;
    form->addRow(Tr(bulk_text::kSeriesFirst), m_first);
    form->addRow(Tr(bulk_text::kSeriesLast), m_last);
    form->addRow(Tr(bulk_text::kSeriesEvery), m_every);

    m_preview->setObjectName(QStringLiteral("SeriesPreview"));
    m_preview->setHorizontalHeaderLabels({Tr(bulk_text::kPreviewTime), Tr(bulk_text::kPreviewNumber)});
    m_preview->verticalHeader()->hide();
    m_preview->horizontalHeader()->setStretchLastSection(true);
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->setSelectionMode(QAbstractItemView::NoSelection);
    m_preview->setMinimumHeight(220);
    m_summary->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_preview);
    layout->addWidget(m_summary);
    const OkCancelButtons buttons = MakeOkCancel(this);
    CaptionOkCancel(buttons);
    m_ok = buttons.ok;
    layout->addLayout(buttons.row);

    // The program's own time starts the series; an hour apart is the usual step.
    int start = 8 * 60;
    if (row >= 0 && row < programs.size())
        start = programs[row].GetHour() * 60 + programs[row].GetMinute();
    // The last time is capped at 23:59. A program at 21:30 starts at 1290, and the last time is
    // min(1770, 1439) = 1439; without a valid row the series runs 08:00 to 16:00.
    setSeries(start, qMin(start + 8 * 60, 24 * 60 - 1), 60);
    // Signals are connected after setSeries, which calls updatePreview itself anyway.
    for (QTimeEdit *edit : {m_first, m_last})
        connect(edit, &QTimeEdit::timeChanged, this, &SeriesDialog::updatePreview);
    connect(m_every, &QSpinBox::valueChanged, this, &SeriesDialog::updatePreview);
}

int SeriesDialog::firstMinute() const { return minuteOf(m_first); }
int SeriesDialog::lastMinute() const { return minuteOf(m_last); }
int SeriesDialog::interval() const { return m_every->value(); }

void SeriesDialog::setSeries(int firstMinute, int lastMinute, int interval)
{
    // Blocking keeps each setter from rebuilding the preview with half-set values; one
    // updatePreview runs at the end.
    const QSignalBlocker a(m_first), b(m_last), c(m_every);
    m_first->setTime(timeOf(firstMinute));
    m_last->setTime(timeOf(lastMinute));
    m_every->setValue(interval);
    updatePreview();
}

void SeriesDialog::updatePreview()
{
    // The plan is recomputed from scratch on every change, and m_plan always holds the plan for
    // the values now shown.
    m_plan = PlanSeries(m_programs, m_row, firstMinute(), lastMinute(), interval());
    m_preview->setRowCount(int(m_plan.copies.size()));
    for (int i = 0; i < m_plan.copies.size(); ++i) {
        const TimerProgram &p = m_plan.copies[i];
        m_preview->setItem(i, 0, new QTableWidgetItem(ZeroPadded(p.GetHour(), 2) + QLatin1Char(':')
                                                      + ZeroPadded(p.GetMinute(), 2)));
        m_preview->setItem(i, 1, new QTableWidgetItem(ZeroPadded(p.Number, 3)));
    }
    // The summary has three cases: nothing wanted, more copies wanted than numbers available (both
    // counts go to the message), or the count of copies.
    if (m_plan.wanted == 0)
        m_summary->setText(Tr(bulk_text::kNothingToCopy));
    else if (!m_plan.ok())
        m_summary->setText(NumbersShortMessage(m_plan.wanted, m_plan.available, uiLanguage()));
    else
        m_summary->setText(Tr(bulk_text::kSeriesCount).arg(m_plan.wanted));
    // OK follows the same ok() test as the summary, so a plan that is short of numbers cannot be
    // accepted.
    m_ok->setEnabled(m_plan.ok());
}

} // namespace horalis
