#include "ui/dialogs/TOKBottomDlg2.h"

namespace horalis {

// Placeholder until the directory tree lands.
struct TOKBottomDlg2::Ui {
    QString path;
};

TOKBottomDlg2::TOKBottomDlg2(QWidget *parent) : QDialog(parent), ui(new Ui) { setObjectName(QStringLiteral("OKBottomDlg2")); }
TOKBottomDlg2::~TOKBottomDlg2() { delete ui; }
void TOKBottomDlg2::setSelectedPath(const QString &path) { ui->path = path; }
QString TOKBottomDlg2::SelectedPath() const { return ui->path; }
void TOKBottomDlg2::showEvent(QShowEvent *event) { QDialog::showEvent(event); }

} // namespace horalis
