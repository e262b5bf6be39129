#include "ui/dialogs/VerificationWindow.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace horalis {

VerificationWindow::VerificationWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OKBottomDlg"));
    // The caption is the same in every language.
    setWindowTitle(QString::fromUtf8("Vérif"));
    setFixedSize(464, 436);

    m_trace = new QPlainTextEdit(this);
    m_trace->setObjectName(QStringLiteral("Memo1"));
    m_trace->setReadOnly(true);
    // One line per 24-byte block: columns only line up in a fixed-pitch font
    // and unwrapped lines.
    m_trace->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_trace->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_trace);
}

void VerificationWindow::setLines(const QStringList &lines)
{
    m_trace->setPlainText(lines.join(QLatin1Char('\n')));
}

void VerificationWindow::clearLines() { m_trace->clear(); }

QStringList VerificationWindow::lines() const
{
    // An empty memo holds no line (not one empty line).
    const QString text = m_trace->toPlainText();
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char('\n'));
}

} // namespace horalis
