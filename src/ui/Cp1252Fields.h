#pragma once
// The text fields of every free-text dialog of the editor.
//
// Texts are stored as Windows-1252 bytes. The fields refuse, as they are
// typed or pasted, characters that Windows-1252 cannot hold, so that nothing
// is silently changed on the way to the file; and a field that the user did
// not change gives back the very bytes it was given.

#include "model/TimerProgram.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

namespace horalis {

// A short beep and a tooltip at `at` (in the field's coordinates) saying that
// what was typed or pasted cannot be stored.
void RefuseUnstorable(QWidget *field, const QRect &at);

// Accepts only text that Windows-1252 can hold.
class Cp1252Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};

// A one-line field over Windows-1252 bytes.
class Cp1252Edit : public QLineEdit {
public:
    explicit Cp1252Edit(QWidget *parent = nullptr);
    void setBytes(const Text &bytes);
    // The text as bytes; the bytes given to setBytes when the text is unchanged.
    Text bytes() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    Text m_original;
    QString m_loaded;
};

// A multi-line field over Windows-1252 lines, with an optional length limit
// (line breaks count one character each).
class Cp1252Memo : public QPlainTextEdit {
public:
    explicit Cp1252Memo(QWidget *parent = nullptr);
    void setMaxLength(int length) { m_maxLength = length; } // 0: no limit
    int maxLength() const { return m_maxLength; }

    void setLines(const TextLines &lines);
    // The lines as bytes: none for an empty text, no empty line for a final
    // line break; the lines given to setLines when the text is unchanged.
    TextLines lines() const;

    // The part of `text` that may be inserted in place of the selection:
    // characters Windows-1252 cannot hold are dropped, and the rest is cut to
    // the room left under the limit.
    QString admissible(const QString &text) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    int m_maxLength = 0;
    TextLines m_original;
    QString m_loaded;
};

} // namespace horalis
