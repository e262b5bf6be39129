#pragma once
// Asks which week's grid the printed schedule shows: any day of that week.

#include <QDate>
#include <QDialog>

class QDateEdit;
class QLabel;

namespace horalis {

class WeekDialog : public QDialog {
    Q_OBJECT
public:
    explicit WeekDialog(QWidget *parent, QDate day);
    QDate day() const;
    void setDay(QDate day);

private:
    QLabel *m_label;
    QDateEdit *m_date;
};

} // namespace horalis
