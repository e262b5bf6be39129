#include "ui/dialogs/TForm3.h"

namespace horalis {

// Placeholder until the dialog's controls land: keeps the group it was given.
struct TForm3::Ui {
    TOrvikGroup group = TOrvikGroup::NewProject();
};

TForm3::TForm3(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui)
{
    setObjectName(QStringLiteral("Form3"));
}

TForm3::~TForm3() { delete ui; }

void TForm3::ResetForNewProject() { ui->group = TOrvikGroup::NewProject(); }
void TForm3::LoadFrom(const TOrvikGroup &project) { ui->group = project; }
void TForm3::TransferInto(TOrvikGroup &project) const { project = ui->group; }
void TForm3::showEvent(QShowEvent *event) { QDialog::showEvent(event); }

} // namespace horalis
