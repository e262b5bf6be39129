#include "ui/dialogs/ComPortDialog.h"

#include "link/NetworkPort.h"
#include "link/NetworkTexts.h"

#include "text/Catalogue.h"
#include "ui/UiLanguage.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace horalis {
namespace {

// A menu caption as a window title: "&" marks the access key, "&&" is a
// literal ampersand.
QString withoutAccessKey(const QString &caption)
{
    QString result;
    result.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&'))
                ++i;
            else
                continue;
        }
        result.append(caption.at(i));
    }
    return result;
}

} // namespace

ComPortDialog::ComPortDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ComPortDialog"));
    setModal(true);
    resize(380, 280); // wide enough for a network port URL

    PortList = new QListWidget(this);
    PortList->setObjectName(QStringLiteral("PortList"));
    PortList->setSelectionMode(QAbstractItemView::SingleSelection);

    PortEdit = new QLineEdit(this);
    PortEdit->setObjectName(QStringLiteral("PortEdit"));

    OKBtn = new QPushButton(this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    OKBtn->setEnabled(false);
    CancelBtn = new QPushButton(this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PortList, 1);
    layout->addWidget(PortEdit);
    layout->addLayout(buttons);

    // Selections only: the view makes its first row current (unselected) when
    // it takes the focus, which must not replace a typed path.
    connect(PortList, &QListWidget::itemSelectionChanged, this, &ComPortDialog::listSelectionChanged);
    connect(PortList, &QListWidget::itemActivated, this, [this] {
        if (OKBtn->isEnabled())
            accept();
    });
    connect(PortEdit, &QLineEdit::textEdited, this, &ComPortDialog::portTextEdited);
    connect(PortEdit, &QLineEdit::textChanged, this, [this](const QString &text) { portTextChanged(text); });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    retranslate();
}

void ComPortDialog::setPorts(const QStringList &ports)
{
    const QString current = selectedPort();
    {
        const QSignalBlocker block(PortList);
        PortList->clear();
        PortList->addItems(ports);
    }
    portTextEdited(current);
}

void ComPortDialog::setCurrentPort(const QString &port)
{
    const QString trimmed = port.trimmed();
    // "NONE" is how the settings say that no port was chosen.
    PortEdit->setText(trimmed == QLatin1String("NONE") ? QString() : trimmed);
    portTextEdited(PortEdit->text());
}

QString ComPortDialog::selectedPort() const { return PortEdit->text().trimmed(); }

void ComPortDialog::showEvent(QShowEvent *event)
{
    retranslate();
    QDialog::showEvent(event);
    // Typing goes into the field whatever the list shows: in the list it
    // would only search among the names. Selected, a new path replaces the
    // port chosen before.
    PortEdit->setFocus(Qt::OtherFocusReason);
    PortEdit->selectAll();
}

void ComPortDialog::retranslate()
{
    setWindowTitle(withoutAccessKey(Tr(text::OptionsMenu::SerialPort)));
    OKBtn->setText(Tr(text::Properties::Ok));
    CancelBtn->setText(Tr(text::Properties::Cancel));
    PortEdit->setPlaceholderText(Tr(network_text::kPortHint));
    portTextChanged(PortEdit->text());
}

void ComPortDialog::portTextChanged(const QString &text)
{
    // A network port that cannot be parsed would only fail when the transfer
    // starts: it is refused here, with the form it needs.
    const QString trimmed = text.trimmed();
    const bool malformed = IsNetworkPortName(trimmed) && !ParseNetworkPort(trimmed);
    OKBtn->setEnabled(!trimmed.isEmpty() && !malformed);
    PortEdit->setToolTip(malformed ? Tr(network_text::kBadAddress).arg(trimmed) : QString());
}

void ComPortDialog::listSelectionChanged()
{
    const QList<QListWidgetItem *> selected = PortList->selectedItems();
    if (!selected.isEmpty())
        PortEdit->setText(selected.first()->text());
}

void ComPortDialog::portTextEdited(const QString &text)
{
    // Keep the list in step with the typed name: its entry is selected when
    // it is listed, nothing is when it is a path of its own.
    const QString trimmed = text.trimmed();
    const QList<QListWidgetItem *> found = PortList->findItems(trimmed, Qt::MatchExactly);
    const QSignalBlocker block(PortList);
    if (!trimmed.isEmpty() && !found.isEmpty()) {
        PortList->setCurrentItem(found.first());
    } else {
        PortList->setCurrentRow(-1);
        PortList->clearSelection();
    }
}

} // namespace horalis
