#pragma once
// The about box.

#include <QDialog>
#include <QUrl>

namespace horalis {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);
    ~AboutBox() override;

protected:
    // Texts in the language current when the box is shown.
    void showEvent(QShowEvent *event) override;

private:
    struct Ui;
    Ui *ui;
};

// The Help menu's links, opened through the desktop's default programs.
QUrl HomePageUrl();
QUrl SupportMailUrl(); // mailto: with the subject "Subject : Orvik Support Request" and an empty body

} // namespace horalis
