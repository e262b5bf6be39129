#pragma once
// Series...: copies of the current program every N minutes from a first to a
// last time, with a preview of each time and the number it will take.

#include "document/BulkEdits.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimeEdit;

namespace horalis {

class SeriesDialog : public QDialog {
    Q_OBJECT
public:
    SeriesDialog(const ProgramList &programs, int row, QWidget *parent = nullptr);

    int firstMinute() const;
    int lastMinute() const;
    int interval() const;
    void setSeries(int firstMinute, int lastMinute, int interval);
    const SeriesPlan &plan() const { return m_plan; }
    QTableWidget *preview() const { return m_preview; }
    QPushButton *okButton() const { return m_ok; }
    QLabel *summary() const { return m_summary; }

private:
    void updatePreview();

    ProgramList m_programs;
    int m_row;
    SeriesPlan m_plan;
    QTimeEdit *m_first;
    QTimeEdit *m_last;
    QSpinBox *m_every;
    QTableWidget *m_preview;
    QLabel *m_summary;
    QPushButton *m_ok;
};

} // namespace horalis
