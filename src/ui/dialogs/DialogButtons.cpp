/*
 * Builds the Ok / Cancel row shared by the text dialogs, and later recaptions it from the language
 * tables.
 */
#include "ui/dialogs/DialogButtons.h"

#include "text/Catalogue.h"
#include "ui/UiLanguage.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace horalis {

namespace {
}

// `dialog` owns both buttons as their parent, while the layout has no parent until the caller adds
// it. Ok is the default button, so Enter accepts.
OkCancelButtons MakeOkCancel(QDialog *dialog)
{
    OkCancelButtons b;
    b.ok = new QPushButton(QStringLiteral("Ok"), dialog);
    b.ok->setObjectName(QStringLiteral("Button1"));
    b.ok->setDefault(true);
    b.cancel = new QPushButton(QStringLiteral("Cancel"), dialog);
    b.cancel->setObjectName(QStringLiteral("Button2"));
    b.row = new QHBoxLayout;
    b.row->addStretch(1);
    b.row->addWidget(b.ok);
    b.row->addWidget(b.cancel);
    QObject::connect(b.ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(b.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return b;
}

// The English captions set at creation stay until this is called, as the dialogs here do in
// showEvent.
void CaptionOkCancel(const OkCancelButtons &b)
{
    b.ok->setText(Tr(text::Properties::Ok));
    b.cancel->setText(Tr(text::Properties::Cancel));
}

} // namespace horalis
