#pragma once
// The commentary dialog.

#include "ui/Cp1252Fields.h"

#include "ui/dialogs/DialogButtons.h"

#include <QDialog>


namespace horalis {

class CommentaryDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 512;

    explicit CommentaryDialog(QWidget *parent = nullptr);
    ~CommentaryDialog() override;

    void setLines(const TextLines &lines);
    TextLines lines() const;

protected:
    // Caption in the current language; the whole text selected and focused.
    void showEvent(QShowEvent *event) override;

private:
    Cp1252Memo *m_text;
    OkCancelButtons m_buttons;
};

} // namespace horalis
