#include "ui/dialogs/TOKBottomDlg4.h"

#include "ui/UiLanguage.h"
#include "ui/Cp1252Fields.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace horalis {

namespace {
constexpr int kDialogTexts = 2; // Ok / Cancel
constexpr int kPanelLabels = 17;
} // namespace

TOKBottomDlg4::TOKBottomDlg4(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , Edit2(new Cp1252Edit(this))
    , Button1(new QPushButton(QStringLiteral("Ok"), this))
    , Button2(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("OKBottomDlg4"));
    setWindowTitle(QStringLiteral("Title"));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setMinimumWidth(360);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Edit2);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

TOKBottomDlg4::~TOKBottomDlg4() = default;

void TOKBottomDlg4::setTitle(const Text &title) { Edit2->setBytes(title); }

Text TOKBottomDlg4::title() const { return Edit2->bytes(); }

void TOKBottomDlg4::showEvent(QShowEvent *event)
{
    setWindowTitle(Tr(kPanelLabels, 13));
    Button1->setText(Tr(kDialogTexts, 9));
    Button2->setText(Tr(kDialogTexts, 10));
    QDialog::showEvent(event);
    Edit2->selectAll();
    Edit2->setFocus(Qt::OtherFocusReason);
}

} // namespace horalis
