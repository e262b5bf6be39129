#include "ui/dialogs/TOKBottomDlg.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace horalis {

TOKBottomDlg::TOKBottomDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OKBottomDlg"));
    // The caption is the same in every language.
    setWindowTitle(QString::fromUtf8("Vérif"));
    setFixedSize(464, 436);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // One line per 24-byte block: columns only line up in a fixed-pitch font
    // and unwrapped lines.
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
}

void TOKBottomDlg::setLines(const QStringList &lines)
{
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

void TOKBottomDlg::clearLines() { Memo1->clear(); }

QStringList TOKBottomDlg::lines() const
{
    // An empty memo holds no line (not one empty line).
    const QString text = Memo1->toPlainText();
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char('\n'));
}

} // namespace horalis
