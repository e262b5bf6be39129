#pragma once
// The title dialog: one line, the title of the selected program.

#include "model/OrvikProg.h"

#include "ui/dialogs/DialogButtons.h"

#include <QDialog>


namespace horalis {

class Cp1252Edit;

class TOKBottomDlg4 : public QDialog {
    Q_OBJECT
public:
    explicit TOKBottomDlg4(QWidget *parent = nullptr);
    ~TOKBottomDlg4() override;

    void setTitle(const Text &title);
    Text title() const;

protected:
    // Caption in the current language; the whole text selected and focused.
    void showEvent(QShowEvent *event) override;

private:
    Cp1252Edit *Edit2;
    OkCancelButtons m_buttons;
};

} // namespace horalis
