#pragma once
// The verification window: a decimal trace of the blocks of the last export.

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;

namespace horalis {

class VerificationWindow : public QDialog {
    Q_OBJECT
public:
    explicit VerificationWindow(QWidget *parent = nullptr);

    void setLines(const QStringList &lines);
    void clearLines();
    QStringList lines() const;

private:
    QPlainTextEdit *m_trace;
};

} // namespace horalis
