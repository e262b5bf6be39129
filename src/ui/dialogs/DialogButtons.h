#pragma once
// The Ok / Cancel pair of the editor's text dialogs: "Button1" accepts,
// "Button2" rejects, both captioned from the tables each time the dialog shows.

#include <Qt>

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

// The frame of a dialog that is never resized: a title with the system menu
// and a close box, no minimise or maximise button. The explicit customise
// hint keeps window managers from adding the buttons of their own accord.
inline constexpr Qt::WindowFlags kFixedDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

} // namespace horalis
