#pragma once
// Edit > "Holiday Period...": the first and last day, the minute of the
// switch, the programs to silence (pre-checked with the active programs that
// would fire during the period) and a colour group; a sentence says what OK
// will create before it is done.

#include "schedule/HolidayPeriod.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QTimeEdit;

namespace horalis {

// The first colour group no program uses, so the new programs stand out; group 1 when all are taken.
int FreeColorGroup(const ProgramList &programs);
// A list with a check box per program number (the program that counts for it), by number.
QListWidget *NewProgramChecklist(QWidget *parent, const ProgramList &programs);
// Checks exactly `numbers`, without signalling each item.
void CheckPrograms(QListWidget *list, const QList<quint8> &numbers);
QList<quint8> CheckedPrograms(const QListWidget *list);

class HolidayDialog : public QDialog {
    Q_OBJECT
public:
    // `first` is today: the period starts there, and the agenda counts from there.
    HolidayDialog(QWidget *parent, const ProgramList &programs, QDate first);

    HolidayPeriod period() const;
    // The plan OK would carry out (its problem when there is one).
    HolidayPlan plan() const;

    // For the tests and the window: the fields as a user fills them.
    QDateEdit *firstDay() const { return m_first; }
    QDateEdit *lastDay() const { return m_last; }
    QTimeEdit *switchTime() const { return m_time; }
    QListWidget *programList() const { return m_list; }
    QComboBox *colorGroup() const { return m_color; }
    QLabel *summary() const { return m_summary; }
    QPushButton *okButton() const { return m_ok; }

private:
    // The dates changed: check the programs that would fire in the new period.
    void precheck();
    void updateSummary();
    void checkAll(bool checked);

    ProgramList m_programs;
    QDate m_today;
    QDateEdit *m_first;
    QDateEdit *m_last;
    QTimeEdit *m_time;
    QListWidget *m_list;
    QComboBox *m_color;
    QLabel *m_summary;
    QPushButton *m_ok;
};

} // namespace horalis
