#pragma once
// The title dialog: one line, the title of the selected program.

#include "model/TimerProgram.h"

#include "ui/dialogs/DialogButtons.h"

#include <QDialog>


namespace horalis {

class Cp1252Edit;

class TitleDialog : public QDialog {
    Q_OBJECT
public:
    explicit TitleDialog(QWidget *parent = nullptr);
    ~TitleDialog() override;

    void setTitle(const Text &title);
    Text title() const;

protected:
    // Caption in the current language; the whole text selected and focused.
    void showEvent(QShowEvent *event) override;

private:
    Cp1252Edit *m_edit;
    OkCancelButtons m_buttons;
};

} // namespace horalis
