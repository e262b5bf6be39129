#pragma once
// Seven day columns and 24 hour rows: each firing of the week is a short mark
// in its program's colour with its number. Paints a copy of the agenda it is
// given; the week window decides when that changes.

#include "schedule/Agenda.h"

#include <QStaticText>
#include <QWidget>

#include <array>
#include <vector>

namespace horalis {

class WeekView : public QWidget {
    Q_OBJECT
public:
    explicit WeekView(QWidget *parent = nullptr);

    // `agenda` covers seven days from its first day; `today` gets marked when it lies inside.
    void setAgenda(const Agenda &agenda, const ProgramList &programs, QDate today);
    void setLanguage(Language language);

    const Agenda &agenda() const { return m_agenda; }
    const ProgramList &programs() const { return m_programs; }
    Language language() const { return m_language; }
    // Where the mark of the agenda's firing `index` is drawn; empty when it
    // does not fit in its hour and is only counted in the cell's "+N".
    QRect markRect(int index) const;
    // Index of the firing whose mark is at `pos`, -1 for none.
    int firingAt(QPoint pos) const;
    QRect cellRect(int day, int hour) const;

    // The mark the keyboard is on (an index into the agenda's firings, in
    // time order), -1 when the week has none.
    int currentMark() const { return m_current; }
    void setCurrentMark(int index);
    // Names the program of firing `index`, as a click on its mark does.
    void activateMark(int index);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The list row of the program of a clicked mark.
    void programActivated(int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;

private:
    struct Cell {
        std::vector<int> firings; // agenda indices, in time order
        int shown = 0;            // how many have a mark; the rest make "+N"
    };
    void layoutMarks();
    int columnWidth() const;
    int rowTop(int hour) const;
    int marksPerLine() const;
    QString toolTipFor(int firing) const;
    // Where the keyboard's mark is drawn: its own place, or the cell whose "+N" holds it.
    QRect focusRect(int firing) const;

    Agenda m_agenda;
    ProgramList m_programs;
    QDate m_today;
    Language m_language = kEnglish;
    std::array<Cell, 7 * 24> m_cells;
    std::array<int, 25> m_rowTops{};
    std::vector<QRect> m_markRects;
    int m_current = -1;
    std::array<QStaticText, 256> m_numbers;
};

} // namespace horalis
