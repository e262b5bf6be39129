/*
 * Runs the two holiday commands of the Edit menu. Each gets its periods from a dialog, lets
 * offerToSilenceReactivating widen the silenced programs, plans again against the document's
 * programs as they are now, and stops with a warning when the plan has a problem. add then puts
 * the planned programs in: through the session as one undo step when the object was built with a
 * session, otherwise straight into the document with AppendPlannedPrograms. Either way
 * programsAdded reports the first new row and the count.
 */
#include "ui/schedule/HolidayCommands.h"

#include "document/ProjectSession.h"
#include "model/ProjectDocument.h"
#include "schedule/Agenda.h"
#include "schedule/HolidayCalendar.h"
#include "schedule/HolidayPeriod.h"
#include "schedule/HolidayTexts.h"
#include "text/Cp1252.h"
#include "text/ProgramText.h"
#include "ui/Prompts.h"
#include "ui/UiLanguage.h"
#include "ui/schedule/HolidayCalendarDialog.h"
#include "ui/schedule/HolidayDialog.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include <bitset>

namespace horalis {
namespace {

using namespace holiday_text;

// Today's date from the program's clock, decoded into year, month and day.
QDate today()
{
    const DateParts d = DecodeDate(Now());
    return QDate(d.year, d.month, d.day);
}

} // namespace

HolidayCommands::HolidayCommands(QWidget *window, ProjectDocument *document, Prompts *prompts, QMenu *editMenu)
    : QObject(window)
    , m_window(window)
    , m_document(document)
    , m_prompts(prompts)
    , m_holiday(new QAction(this))
    , m_calendar(new QAction(this))
{
    m_holiday->setObjectName(QStringLiteral("HolidayPeriod1"));
    m_calendar->setObjectName(QStringLiteral("HolidayCalendar1"));
    connect(m_holiday, &QAction::triggered, this, &HolidayCommands::holidayPeriod);
    connect(m_calendar, &QAction::triggered, this, &HolidayCommands::holidayCalendar);
    editMenu->addSeparator();
    editMenu->addAction(m_holiday);
    editMenu->addAction(m_calendar);
    // Gives the actions their first captions.
    retranslate();
}

// m_session is set only here, after the delegated constructor; the other constructor leaves it
// null, which sends add down the direct path.
HolidayCommands::HolidayCommands(QWidget *window, ProjectSession *session, Prompts *prompts, QMenu *editMenu)
    : HolidayCommands(window, session->document(), prompts, editMenu)
{
    m_session = session;
}

void HolidayCommands::retranslate()
{
    m_holiday->setText(Tr(kMenu, uiLanguage()));
    m_calendar->setText(Tr(kCalendarMenu, uiLanguage()));
}

void HolidayCommands::holidayPeriod()
{
    // Taken once so the dialog, the reactivation check and the plan all count from the same day.
    const QDate day = today();
    HolidayDialog dialog(m_window, m_document->programs(), day);
    if (m_prompts->execDialog(&dialog) != QDialog::Accepted)
        return;
    // A list of one, so the reactivation check shared with the calendar command applies unchanged.
    QList<HolidayPeriod> periods{dialog.period()};
    offerToSilenceReactivating(periods, day);
    // Planned again on the list as it is now, whatever the dialog showed.
    const HolidayPlan plan = PlanHolidayPeriod(m_document->programs(), periods.constFirst(), day, uiLanguage());
    if (plan.problem != HolidayProblem::None) {
        m_prompts->warn(m_window, HolidaySummary(plan, periods.constFirst(), uiLanguage()));
        return;
    }
    add(plan, document_text::kHolidayPeriod);
}

void HolidayCommands::holidayCalendar()
{
    // An empty path ends the command without a message.
    const QString path = m_prompts->openFile(m_window, Tr(kCalendarFilter, uiLanguage()), QDir::homePath());
    if (path.isEmpty())
        return;
    const QDate day = today();
    // A failed read and a calendar without periods each get their own warning before any dialog
    // opens.
    const CalendarReading reading = ReadCalendarFile(path, day);
    if (!reading.ok()) {
        m_prompts->warn(m_window, CalendarProblemText(reading, path, uiLanguage()));
        return;
    }
    if (reading.periods.isEmpty()) {
        m_prompts->warn(m_window, Tr(kCalendarEmpty, uiLanguage()));
        return;
    }
    HolidayCalendarDialog dialog(m_window, m_document->programs(), reading.periods, day,
                                 QFileInfo(path).fileName());
    if (m_prompts->execDialog(&dialog) != QDialog::Accepted)
        return;
    QList<HolidayPeriod> periods = dialog.periods();
    // Nothing to add when no period is checked.
    if (periods.isEmpty())
        return;
    offerToSilenceReactivating(periods, day);
    const HolidayPlan plan = PlanHolidayPeriods(m_document->programs(), periods, day, uiLanguage());
    if (plan.problem != HolidayProblem::None) {
        m_prompts->warn(m_window, HolidaySummary(plan, periods.constFirst(), uiLanguage()));
        return;
    }
    add(plan, document_text::kHolidayPeriods);
}

void HolidayCommands::offerToSilenceReactivating(QList<HolidayPeriod> &periods, QDate day)
{
    // Silencing one may leave another that switches it on: ask again until none is left or the answer is no.
    for (int round = 0; round < kMaxPrograms; ++round) {
        // Union over all periods, by program number.
        std::bitset<256> found;
        for (const HolidayPeriod &p : periods)
            for (quint8 n : ReactivatingPrograms(m_document->programs(), p, day))
                found.set(n);
        if (found.none())
            return;
        // For each program number, the row of the program that counts for it, negative when there
        // is none.
        const std::array<int, 256> rows = CountingRows(m_document->programs());
        QStringList names;
        QList<quint8> numbers;
        for (int n = 1; n <= kMaxPrograms; ++n) {
            if (!found.test(std::size_t(n)))
                continue;
            numbers.append(quint8(n));
            // The number in three digits (7 reads 007), followed by the simplified title when that
            // program has one.
            QString name = ZeroPadded(n, 3);
            if (rows[n] >= 0 && !m_document->program(rows[n]).Title.isEmpty())
                name += QLatin1Char(' ') + cp1252::toUnicode(m_document->program(rows[n]).Title).simplified();
            names << name;
        }
        // A no leaves the periods as they are; a yes adds the same numbers to every period's
        // silenced list.
        if (!m_prompts->askYesNo(m_window, Tr(kReactivationQuestion, uiLanguage()).arg(names.join(QStringLiteral(", ")))))
            return;
        for (HolidayPeriod &p : periods)
            p.silenced.append(numbers);
    }
}

void HolidayCommands::add(const HolidayPlan &plan, const OwnText &step)
{
    if (m_session) {
        // Taken before adding, so it is the row of the first new program.
        const int first = m_document->count();
        const SessionResult added = m_session->addPrograms(plan.programs, step);
        if (!added.ok()) {
            m_prompts->warn(m_window, added.message);
            return;
        }
        emit programsAdded(first, int(plan.programs.size()));
        return;
    }
    // Without a session the programs go straight in, with no undo step.
    const int first = AppendPlannedPrograms(*m_document, plan);
    emit programsAdded(first, int(plan.programs.size()));
}

int AppendPlannedPrograms(ProjectDocument &document, const HolidayPlan &plan)
{
    // The first new row; returned even when the loop stops early.
    const int first = document.count();
    for (const TimerProgram &program : plan.programs) {
        // A negative row means the document took no new program.
        const int row = document.appendNewProgram();
        if (row < 0)
            break; // the plan counted the room; a full list is never reached
        // Overwrites the fresh program with the planned one as a whole.
        document.modifyProgram(row, [&program](TimerProgram &p) { p = program; });
    }
    return first;
}

} // namespace horalis
