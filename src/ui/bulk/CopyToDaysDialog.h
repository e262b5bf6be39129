#pragma once
// Copy to Days...: the weekdays that get a weekly copy of the current program.

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace horalis {

class CopyToDaysDialog : public QDialog {
    Q_OBJECT
public:
    // `number`: the program copied, for the caption.
    explicit CopyToDaysDialog(int number, QWidget *parent = nullptr);
    // 1 = Monday ... 7 = Sunday.
    QList<int> weekdays() const;
    void setWeekdays(const QList<int> &days);
    QPushButton *workingDaysButton() const { return m_workingDays; }
    QCheckBox *dayBox(int day) const { return m_days[std::size_t(day - 1)]; }

private:
    std::array<QCheckBox *, 7> m_days{};
    QPushButton *m_workingDays;
    QPushButton *m_weekend;
    QPushButton *m_none;
};

} // namespace horalis
