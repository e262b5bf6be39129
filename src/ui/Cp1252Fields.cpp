/*
 * Checks what enters the Windows-1252 text fields as it is typed, composed or pasted, using
 * cp1252::canEncode, and refused text brings a beep and a tooltip. Each field keeps the bytes it
 * was given and the text it then showed. While the text still equals that shown text, bytes() and
 * lines() return the original bytes, so untouched data round-trips exactly. The memo also passes
 * inserts through admissible, which keeps its length limit.
 */
#include "ui/Cp1252Fields.h"

#include "text/Cp1252.h"
#include "ui/EditorTexts.h"
#include "ui/UiLanguage.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QToolTip>

namespace horalis {

namespace {

bool storable(const QString &text)
{
    // Line breaks of every kind pass here because admissible turns them into the memo's own break,
    // so they are never tested for encoding.
    for (QChar c : text)
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r') && c != QChar::ParagraphSeparator
            && c != QChar::LineSeparator && !cp1252::canEncode(c))
            return false;
    return true;
}

} // namespace

void RefuseUnstorable(QWidget *field, const QRect &at)
{
    QApplication::beep();
    QToolTip::showText(field->mapToGlobal(at.bottomLeft()), Tr(editor_text::kCannotBeStored), field);
}

QValidator::State Cp1252Validator::validate(QString &input, int &) const
{
    // The whole text is judged: one unencodable character makes the result Invalid, and QLineEdit
    // then refuses the change.
    return cp1252::canEncode(input) ? Acceptable : Invalid;
}

Cp1252Edit::Cp1252Edit(QWidget *parent)
    : QLineEdit(parent)
{
    setValidator(new Cp1252Validator(this));
}

void Cp1252Edit::keyPressEvent(QKeyEvent *event)
{
    // The validator alone would refuse in silence.
    const bool pasting = event->matches(QKeySequence::Paste);
    const QString incoming = pasting ? QGuiApplication::clipboard()->text() : event->text();
    if (!storable(incoming)) {
        RefuseUnstorable(this, cursorRect());
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void Cp1252Edit::inputMethodEvent(QInputMethodEvent *event)
{
    if (!storable(event->commitString())) {
        RefuseUnstorable(this, cursorRect());
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void Cp1252Edit::setBytes(const Text &bytes)
{
    m_original = bytes;
    setText(cp1252::toUnicode(bytes));
    // The text the field actually shows is stored, not the converted string, so the comparison in
    // bytes() matches even if setText altered it.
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
    // For a\n the split gives a and an empty part, which is dropped; a lone \n gives one empty
    // line, and empty text already returned no lines above.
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
        // Room counts what is left once the selection is replaced: a limit of 10, with 8
        // characters and 3 of them selected, leaves 5; text already over the limit leaves 0.
        const int room = qMax(0, m_maxLength - (int(toPlainText().size()) - selected));
        kept.truncate(room);
    }
    return kept;
}

void Cp1252Memo::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    // Only keys that insert text are checked; Control or Alt chords are shortcuts and go straight
    // to the base class.
    const bool inserts = !typed.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        && (typed.at(0).isPrint() || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
            || event->key() == Qt::Key_Tab);
    if (inserts) {
        const QString wanted = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            ? QStringLiteral("\n")
            : typed;
        if (!storable(wanted)) {
            RefuseUnstorable(this, cursorRect());
            event->accept();
            return;
        }
        // Text that passed the encoding check can still be cut at the limit here; the key is then
        // swallowed with a beep and no tooltip.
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
        // Unencodable characters are announced but the commit is not dropped: its admissible part
        // goes on in a copy of the event that keeps the preedit and the replacement range.
        if (!storable(commit))
            RefuseUnstorable(this, cursorRect());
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
    // This override covers both paste and drop; only the plain-text form is used, and nothing is
    // inserted when filtering leaves nothing.
    if (!source || !source->hasText())
        return;
    if (!storable(source->text()))
        RefuseUnstorable(this, cursorRect());
    const QString kept = admissible(source->text());
    if (!kept.isEmpty())
        insertPlainText(kept);
}

} // namespace horalis
