#pragma once
// The Ok / Cancel pair of the editor's text dialogs: "Button1" accepts,
// "Button2" rejects, both captioned from the tables each time the dialog shows.

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace horalis {

struct OkCancelButtons {
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
    QHBoxLayout *row = nullptr; // right-aligned, to add under the dialog's fields
};

OkCancelButtons MakeOkCancel(QDialog *dialog);
void CaptionOkCancel(const OkCancelButtons &buttons);

} // namespace horalis
