#pragma once
// "Week at a glance": the week holding a chosen day, as marks in seven day
// columns and, on a second tab, as the agenda of that week in time order. A
// window of its own over the open document: it recomputes on every change the
// document announces, and a click on a mark or an agenda row names the program.
// The player's flags count from today at 00:00 (the schedule taken as loaded
// then), and the window says so.

#include "schedule/Agenda.h"

#include <QWidget>

class QAbstractItemModel;
class QLabel;
class QTabWidget;
class QTableView;
class QToolButton;

namespace horalis {

class AgendaModel;
class ProjectDocument;
class WeekView;

class WeekWindow : public QWidget {
    Q_OBJECT
public:
    explicit WeekWindow(ProjectDocument *document, QWidget *parent = nullptr);

    // Shows the week that holds `day`; the week starts on the locale's first day.
    void showWeekOf(QDate day);
    void previousWeek();
    void nextWeek();
    void thisWeek();
    QDate firstDay() const { return m_firstDay; }
    // The first day of the week holding `day` when weeks start on `firstDayOfWeek`.
    static QDate WeekStart(QDate day, Qt::DayOfWeek firstDayOfWeek);

    const Agenda &agenda() const { return m_agenda; }
    WeekView *weekView() const { return m_view; }
    QTableView *agendaTable() const { return m_table; }
    QTabWidget *tabs() const { return m_tabs; }

    // Captions and the words of the agenda in the editor's language.
    void ApplyLanguage();

signals:
    void programActivated(int row);

protected:
    // Re-captions itself when the window announces a new language.
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Recomputes now when visible; otherwise on the next show.
    void documentChanged();
    void recompute();

    ProjectDocument *m_document;
    QDate m_firstDay;
    Agenda m_agenda;
    bool m_stale = true;
    QToolButton *m_previous, *m_today, *m_next;
    QLabel *m_range, *m_stateFrom, *m_note, *m_count;
    QTabWidget *m_tabs;
    WeekView *m_view;
    QTableView *m_table;
    AgendaModel *m_model;
};

} // namespace horalis
