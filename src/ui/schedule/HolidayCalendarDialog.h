#pragma once
// Edit > "Holiday Periods from Calendar...": the periods read from an
// iCalendar file, each with a check box (first day, last day, summary); the
// minute of the switch, the programs to silence (pre-checked with the active
// programs that would fire during a checked period) and a colour group; a
// line says how many program numbers OK will use and how many stay free.

#include "schedule/HolidayCalendar.h"
#include "schedule/HolidayPeriod.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTimeEdit;
class QTreeWidget;

namespace horalis {

class HolidayCalendarDialog : public QDialog {
    Q_OBJECT
public:
    HolidayCalendarDialog(QWidget *parent, const ProgramList &programs, const QList<CalendarPeriod> &periods,
                          QDate today, const QString &calendarName);

    // The checked periods, each with the switch time, programs and colour chosen.
    QList<HolidayPeriod> periods() const;
    // The plan OK would carry out (its problem when there is one).
    HolidayPlan plan() const;

    // For the tests and the window: the fields as a user fills them.
    QTreeWidget *periodList() const { return m_periods; }
    QTimeEdit *switchTime() const { return m_time; }
    QListWidget *programList() const { return m_list; }
    QComboBox *colorGroup() const { return m_color; }
    QLabel *numbers() const { return m_numbers; }
    QPushButton *okButton() const { return m_ok; }

private:
    // The checked periods changed: check the programs that would fire in them.
    void precheck();
    void updateNumbers();

    ProgramList m_programs;
    QList<CalendarPeriod> m_calendar;
    QDate m_today;
    QTreeWidget *m_periods;
    QTimeEdit *m_time;
    QListWidget *m_list;
    QComboBox *m_color;
    QLabel *m_numbers;
    QPushButton *m_ok;
};

} // namespace horalis
