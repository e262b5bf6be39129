#pragma once
// Selected Programs > Shift Times...: how many minutes later (or earlier).

#include <QDialog>

class QLabel;
class QSpinBox;

namespace horalis {

class ShiftDialog : public QDialog {
    Q_OBJECT
public:
    explicit ShiftDialog(QWidget *parent = nullptr);
    int minutes() const;
    void setMinutes(int minutes);
    QSpinBox *minutesBox() const { return m_minutes; }

private:
    QLabel *m_label;
    QSpinBox *m_minutes;
};

} // namespace horalis
