/*
 * Builds the week window: a navigation bar, one tab with the WeekView grid in a scroll area and
 * one with a table over AgendaModel, both fed from the same agenda. recompute builds that agenda
 * from the document's programs for the seven days from m_firstDay, hands it to the view and the
 * model, then rewrites the labels. The week buttons recompute at once. Document signals and
 * language changes only mark the agenda stale while the window is hidden, and showEvent recomputes
 * it then. Clicks or Enter on a mark or a row re-emit programActivated with the program's list
 * row.
 */
#include "ui/schedule/WeekWindow.h"

#include "model/Palette.h"
#include "model/ProjectDocument.h"
#include "schedule/AgendaTexts.h"
#include "text/Cp1252.h"
#include "text/DateText.h"
#include "text/ProgramText.h"
#include "ui/UiLanguage.h"
#include "ui/WindowPlacement.h"
#include "ui/schedule/WeekView.h"

#include <QEvent>
#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace horalis {

// The firings of the week as rows: time, number, title, actions.
class AgendaModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setAgenda(const Agenda &agenda, const ProgramList &programs)
    {
        // The model keeps its own copies; the reset makes attached views read every row again.
        beginResetModel();
        m_agenda = agenda;
        m_programs = programs;
        endResetModel();
    }
    // A reset with unchanged data, so views read again the texts that depend on the editor's
    // language.
    void refresh()
    {
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_agenda.firings.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 4; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        // Rows map one to one onto the agenda's firings, and the firing's row picks its program.
        const Firing &f = m_agenda.firings[index.row()];
        const TimerProgram &p = m_programs[f.row];
        switch (role) {
        case Qt::DisplayRole:
            switch (index.column()) {
            case 0: {
                const QDateTime t = m_agenda.timeOf(f);
                // Day and date in the editor's language, then the time: the same shape of text
                // that recompute measures for this column's width.
                return DayAndDateText(t.date(), QLocale(), uiLanguage()) + QStringLiteral("  ") +
                       t.toString(QStringLiteral("HH:mm"));
            }
            case 1: return ZeroPadded(f.number, 3);
            case 2: return cp1252::toUnicode(p.Title);
            default: return ActionsInWords(p, uiLanguage()).join(QStringLiteral(" ; "));
            }
        case Qt::DecorationRole:
            // The number column carries a swatch of the program's colour.
            return index.column() == 1 ? QVariant(QColor::fromRgb(ToRgb(p.Color))) : QVariant();
        case Qt::UserRole:
            return f.row;
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        // Captions are looked up on each call, so they follow the current editor language.
        static const OwnText *const columns[] = {&agenda_text::kTimeColumn, &agenda_text::kNumberColumn,
                                                 &agenda_text::kTitleColumn, &agenda_text::kActionsColumn};
        return section >= 0 && section < 4 ? Tr(*columns[section], uiLanguage()) : QVariant();
    }

private:
    Agenda m_agenda;
    ProgramList m_programs;
};

namespace {

QToolButton *button(QWidget *parent, const char *name, Qt::ArrowType arrow = Qt::NoArrow)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    // A button without an arrow shows text only; one with an arrow shows the arrow beside the
    // text.
    b->setToolButtonStyle(arrow == Qt::NoArrow ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    if (arrow != Qt::NoArrow)
        b->setArrowType(arrow);
    b->setAutoRaise(true);
    return b;
}

QDate today()
{
    // Today comes from the program's own clock through DecodeDate(Now()).
    const DateParts d = DecodeDate(Now());
    return QDate(d.year, d.month, d.day);
}

} // namespace

WeekWindow::WeekWindow(ProjectDocument *document, QWidget *parent)
    : QWidget(parent, Qt::Window), m_document(document)
{
    setObjectName(QStringLiteral("WeekWindow"));
    resize(980, 720);
    KeepOnScreen(this);

    m_previous = button(this, "PreviousWeek", Qt::LeftArrow);
    m_today = button(this, "ThisWeek");
    m_next = button(this, "NextWeek", Qt::RightArrow);
    m_range = new QLabel(this);
    m_range->setObjectName(QStringLiteral("WeekRange"));
    QFont bold = m_range->font();
    bold.setBold(true);
    m_range->setFont(bold);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("FiringCount"));
    m_stateFrom = new QLabel(this);
    m_stateFrom->setObjectName(QStringLiteral("StateFrom"));
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("AsStated"));
    m_note->setWordWrap(true);
    m_note->setForegroundRole(QPalette::PlaceholderText);

    auto *bar = new QHBoxLayout;
    bar->addWidget(m_previous);
    bar->addWidget(m_today);
    bar->addWidget(m_next);
    bar->addSpacing(12);
    bar->addWidget(m_range);
    bar->addSpacing(12);
    bar->addWidget(m_stateFrom);
    bar->addStretch(1);
    bar->addWidget(m_count);

    m_view = new WeekView;
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("WeekScroll"));
    // The scroll area resizes the grid to its viewport, so WeekView lays its marks out for the
    // visible width.
    scroll->setWidgetResizable(true);
    // The grid inside takes the focus; the frame around it is no stop of its own.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(m_view);

    m_model = new AgendaModel(this);
    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("AgendaTable"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Column 0 is sized in recompute, and the last column stretches.
    m_table->setColumnWidth(1, 70);
    m_table->setColumnWidth(2, 220);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("WeekTabs"));
    // Tab 0 is the grid and tab 1 the table; the tab-change handler and ApplyLanguage rely on
    // these indices.
    m_tabs->addTab(scroll, QString());
    m_tabs->addTab(m_table, QString());

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_note);
    layout->addWidget(m_tabs, 1);

    connect(m_previous, &QToolButton::clicked, this, &WeekWindow::previousWeek);
    connect(m_next, &QToolButton::clicked, this, &WeekWindow::nextWeek);
    connect(m_today, &QToolButton::clicked, this, &WeekWindow::thisWeek);
    connect(m_view, &WeekView::programActivated, this, &WeekWindow::programActivated);
    // Shared by click and Enter: it emits the program's list row stored under Qt::UserRole.
    const auto rowActivated = [this](const QModelIndex &index) {
        emit programActivated(index.data(Qt::UserRole).toInt());
    };
    connect(m_table, &QTableView::clicked, this, rowActivated);
    // Enter on a row, as a click on it.
    connect(m_table, &QTableView::activated, this, rowActivated);
    // The grid takes the focus as the tab opens, so the arrows reach its marks.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        // The focus moves only when the tab bar has it or the window is active, so a tab change
        // made while the window is in the background takes no focus.
        if (!m_tabs->hasFocus() && !isActiveWindow())
            return;
        (tab == 0 ? static_cast<QWidget *>(m_view) : m_table)->setFocus(Qt::TabFocusReason);
        // The agenda shows where the keyboard stands: a whole row, not a faint cell.
        if (tab == 1 && m_model->rowCount() > 0 && !m_table->selectionModel()->hasSelection())
            m_table->selectRow(std::max(0, m_table->currentIndex().row()));
    });

    // All four program signals go through one loop to documentChanged; resetDone is connected on
    // its own.
    for (auto signal : {&ProjectDocument::programInserted, &ProjectDocument::programRemoved,
                        &ProjectDocument::programsSwapped, &ProjectDocument::programChanged})
        connect(m_document, signal, this, &WeekWindow::documentChanged);
    connect(m_document, &ProjectDocument::resetDone, this, &WeekWindow::documentChanged);

    // The first day is set before ApplyLanguage, whose recompute reads it. A hidden window stays
    // stale until it is first shown.
    m_firstDay = WeekStart(today(), QLocale().firstDayOfWeek());
    ApplyLanguage();
}

QDate WeekWindow::WeekStart(QDate day, Qt::DayOfWeek firstDayOfWeek)
{
    // Steps back by the days elapsed since the week's first day, wrapped with % 7. Example: a
    // Wednesday (3) with Monday (1) first goes back 2 days; with Sunday (7) first, (3 - 7 + 7) % 7
    // = 3 days.
    return day.addDays(-((day.dayOfWeek() - int(firstDayOfWeek) + 7) % 7));
}

void WeekWindow::showWeekOf(QDate day)
{
    // An invalid day is ignored; otherwise the new week is computed at once, visible or not.
    if (!day.isValid())
        return;
    m_firstDay = WeekStart(day, QLocale().firstDayOfWeek());
    m_stale = true;
    recompute();
}

void WeekWindow::previousWeek() { showWeekOf(m_firstDay.addDays(-7)); }
void WeekWindow::nextWeek() { showWeekOf(m_firstDay.addDays(7)); }
void WeekWindow::thisWeek() { showWeekOf(today()); }

void WeekWindow::documentChanged()
{
    m_stale = true;
    if (isVisible())
        recompute();
}

void WeekWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_stale)
        recompute();
}

void WeekWindow::recompute()
{
    m_stale = false;
    const ProgramList &programs = m_document->programs();
    // The player holds its flags from the day the schedule is loaded: today,
    // as far as the editor knows; a week already past counts from its own
    // first day, and one too far ahead for the agenda from its first day too.
    QDate since = DefaultAgendaStart(m_firstDay);
    if (!AgendaStartAllowed(since, m_firstDay, 7))
        since = m_firstDay;
    m_agenda = ComputeAgenda(programs, m_firstDay, 7, since);
    // The view and the model get the same agenda and program list, and the view also gets today to
    // tint its column.
    m_view->setAgenda(m_agenda, programs, today());
    m_model->setAgenda(m_agenda, programs);
    const Language language = uiLanguage();
    const QLocale user;
    m_range->setText(Tr(agenda_text::kWeekRange, language)
                         .arg(ShortDateText(m_firstDay, user, language),
                              ShortDateText(m_firstDay.addDays(6), user, language)));
    // Names the day the player's flags count from, the same `since` that was passed to
    // ComputeAgenda.
    m_stateFrom->setText(Tr(agenda_text::kStateFrom, language).arg(ShortDateText(since, user, language)));
    // The time column as wide as this week's longest day and date in this language.
    int timeWidth = 0;
    for (int day = 0; day < 7; ++day)
        timeWidth = std::max(timeWidth, m_table->fontMetrics().horizontalAdvance(
                                            DayAndDateText(m_firstDay.addDays(day), user, language) +
                                            QStringLiteral("  00:00")));
    // Adds the header margin on both sides and 12 px more to the widest text measured above.
    m_table->setColumnWidth(0, timeWidth + 2 * m_table->style()->pixelMetric(QStyle::PM_HeaderMargin) + 12);
    // An empty week shows its own sentence instead of a count of zero.
    m_count->setText(m_agenda.firings.isEmpty()
                         ? Tr(agenda_text::kNothingFires, language)
                         : Tr(agenda_text::kFiringCount, language).arg(m_agenda.firings.size()));
}

void WeekWindow::ApplyLanguage()
{
    const Language language = uiLanguage();
    setWindowTitle(Tr(agenda_text::kWeekAtAGlance, language));
    m_previous->setText(Tr(agenda_text::kPreviousWeek, language));
    m_previous->setToolTip(m_previous->text());
    m_today->setText(Tr(agenda_text::kThisWeek, language));
    m_next->setText(Tr(agenda_text::kNextWeek, language));
    m_next->setToolTip(m_next->text());
    m_note->setText(Tr(agenda_text::kAsStated, language));
    m_tabs->setTabText(0, Tr(agenda_text::kWeekTab, language));
    m_tabs->setTabText(1, Tr(agenda_text::kAgendaTab, language));
    m_view->setLanguage(language);
    // refresh makes the table read its language-dependent texts again; recompute then redoes the
    // labels, now if the window is visible and otherwise at the next show.
    m_model->refresh();
    m_stale = true;
    if (isVisible())
        recompute();
}

void WeekWindow::keyPressEvent(QKeyEvent *event)
{
    // A window beside the editor: Escape puts it away, as its close box does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Escape counts only without modifiers, so Escape combined with a modifier still goes on
        // to QWidget.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void WeekWindow::changeEvent(QEvent *event)
{
    // The captions are redone before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        ApplyLanguage();
    QWidget::changeEvent(event);
}

} // namespace horalis
