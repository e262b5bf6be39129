#include "ui/dialogs/TOKBottomDlg3.h"

#include "text/Cp1252.h"
#include "ui/UiLanguage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace horalis {

namespace {
constexpr int kDialogTexts = 2; // Ok / Cancel
constexpr int kPanelLabels = 17;
} // namespace

TOKBottomDlg3::TOKBottomDlg3(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , Memo2(new Cp1252Memo(this))
    , Button1(new QPushButton(QStringLiteral("Ok"), this))
    , Button2(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("OKBottomDlg3"));
    setWindowTitle(QStringLiteral("Commentary"));
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setMaxLength(kMaxLength);
    Memo2->setTabChangesFocus(true);
    Memo2->setMinimumSize(400, 200);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Memo2);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

TOKBottomDlg3::~TOKBottomDlg3() = default;

void TOKBottomDlg3::setLines(const TextLines &lines) { Memo2->setLines(lines); }

TextLines TOKBottomDlg3::lines() const { return Memo2->lines(); }

void TOKBottomDlg3::showEvent(QShowEvent *event)
{
    setWindowTitle(Tr(kPanelLabels, 2));
    Button1->setText(Tr(kDialogTexts, 9));
    Button2->setText(Tr(kDialogTexts, 10));
    QDialog::showEvent(event);
    Memo2->selectAll();
    Memo2->setFocus(Qt::OtherFocusReason);
}

} // namespace horalis
