#include "ui/dialogs/DialogButtons.h"

#include "ui/TextTables.h"
#include "ui/UiLanguage.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace horalis {

namespace {
}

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

void CaptionOkCancel(const OkCancelButtons &b)
{
    b.ok->setText(Tr(kButtonTable, 9));
    b.cancel->setText(Tr(kButtonTable, 10));
}

} // namespace horalis
