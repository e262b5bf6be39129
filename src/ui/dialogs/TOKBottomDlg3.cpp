#include "ui/dialogs/TOKBottomDlg3.h"

#include "text/Cp1252.h"
#include "ui/UiLanguage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

namespace horalis {

namespace {
constexpr int kDialogTexts = 2; // Ok / Cancel
constexpr int kPanelLabels = 17;
} // namespace

QValidator::State Cp1252Validator::validate(QString &input, int &) const
{
    return cp1252::canEncode(input) ? Acceptable : Invalid;
}

Cp1252Edit::Cp1252Edit(QWidget *parent)
    : QLineEdit(parent)
{
    setValidator(new Cp1252Validator(this));
}

void Cp1252Edit::setBytes(const Text &bytes)
{
    m_original = bytes;
    setText(cp1252::toUnicode(bytes));
    m_loaded = text();
}

Text Cp1252Edit::bytes() const
{
    if (text() == m_loaded)
        return m_original;
    return cp1252::fromUnicode(text());
}

Cp1252Memo::Cp1252Memo(QWidget *parent)
    : QPlainTextEdit(parent)
{
}

void Cp1252Memo::setLines(const TextLines &lines)
{
    m_original = lines;
    QStringList text;
    text.reserve(lines.size());
    for (const Text &line : lines)
        text << cp1252::toUnicode(line);
    setPlainText(text.join(QLatin1Char('\n')));
    m_loaded = toPlainText();
}

TextLines Cp1252Memo::lines() const
{
    const QString text = toPlainText();
    if (text == m_loaded)
        return m_original;
    TextLines result;
    if (text.isEmpty())
        return result;
    QStringList parts = text.split(QLatin1Char('\n'));
    if (parts.size() > 1 && parts.last().isEmpty())
        parts.removeLast();
    result.reserve(parts.size());
    for (const QString &part : parts)
        result << cp1252::fromUnicode(part);
    return result;
}

QString Cp1252Memo::admissible(const QString &text) const
{
    QString source = text;
    source.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QString kept;
    kept.reserve(source.size());
    for (QChar c : std::as_const(source)) {
        // Line breaks of any platform become one line break.
        if (c == QLatin1Char('\r') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
        if (c == QLatin1Char('\n') || cp1252::canEncode(c))
            kept.append(c);
    }
    if (m_maxLength > 0) {
        const int selected = int(textCursor().selectedText().size());
        const int room = qMax(0, m_maxLength - (int(toPlainText().size()) - selected));
        kept.truncate(room);
    }
    return kept;
}

void Cp1252Memo::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    const bool inserts = !typed.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        && (typed.at(0).isPrint() || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
            || event->key() == Qt::Key_Tab);
    if (inserts) {
        const QString wanted = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            ? QStringLiteral("\n")
            : typed;
        if (admissible(wanted) != wanted) {
            QApplication::beep();
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void Cp1252Memo::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    if (!commit.isEmpty()) {
        const QString kept = admissible(commit);
        if (kept != commit) {
            QInputMethodEvent filtered(event->preeditString(), event->attributes());
            filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
            QPlainTextEdit::inputMethodEvent(&filtered);
            return;
        }
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void Cp1252Memo::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    const QString kept = admissible(source->text());
    if (!kept.isEmpty())
        insertPlainText(kept);
}

TOKBottomDlg3::TOKBottomDlg3(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , Memo2(new Cp1252Memo(this))
    , Button1(new QPushButton(QStringLiteral("Ok"), this))
    , Button2(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("OKBottomDlg3"));
    setWindowTitle(QStringLiteral("Commentary"));
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setMaxLength(kMaxLength);
    Memo2->setTabChangesFocus(true);
    Memo2->setMinimumSize(400, 200);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Memo2);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

TOKBottomDlg3::~TOKBottomDlg3() = default;

void TOKBottomDlg3::setLines(const TextLines &lines) { Memo2->setLines(lines); }

TextLines TOKBottomDlg3::lines() const { return Memo2->lines(); }

void TOKBottomDlg3::showEvent(QShowEvent *event)
{
    setWindowTitle(Tr(kPanelLabels, 2));
    Button1->setText(Tr(kDialogTexts, 9));
    Button2->setText(Tr(kDialogTexts, 10));
    QDialog::showEvent(event);
    Memo2->selectAll();
    Memo2->setFocus(Qt::OtherFocusReason);
}

} // namespace horalis
