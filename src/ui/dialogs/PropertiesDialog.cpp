/*
 * Edits a project's seven one-line properties and its comments. LoadFrom copies a
 * ProjectProperties into the fields, TransferInto copies them back, and ResetForNewProject loads a
 * new project's values. Grid row i pairs kLabelRows[i] with edit i, and the eighth row pairs the
 * comments label with the memo, so the label table, the Ui arrays and both field lists must keep
 * the same order.
 */
#include "ui/dialogs/PropertiesDialog.h"

#include "text/Catalogue.h"
#include "ui/UiLanguage.h"
#include "ui/Cp1252Fields.h"
#include "ui/dialogs/DialogButtons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

namespace horalis {

namespace {

// The rows that caption the eight fields, top to bottom.
constexpr std::array<text::Properties, 8> kLabelRows = {
    text::Properties::ProjectName, text::Properties::Object,       text::Properties::Author,
    text::Properties::Copyright,   text::Properties::Customer,     text::Properties::CreationDate,
    text::Properties::DiffusionDate, text::Properties::Comments};
} // namespace

// The constructor fills every slot of both arrays, so none is null afterwards.
struct PropertiesDialog::Ui {
    // Edit1..Edit7 in the order of the seven properties.
    std::array<Cp1252Edit *, 7> edits{};
    // Their labels, top to bottom, and the memo's label.
    std::array<QLabel *, 8> labels{};
    Cp1252Memo *memo = nullptr;
    OkCancelButtons buttons;
};

PropertiesDialog::PropertiesDialog(QWidget *parent)
    : QDialog(parent, kFixedDialogFlags)
    , ui(new Ui)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Properties"));

    // Label names as designed, with the table row of each caption.
    static constexpr std::array<int, 8> labelNumbers = {7, 3, 4, 5, 6, 1, 8, 2};
    auto *grid = new QGridLayout;
    for (int i = 0; i < 8; ++i) {
        QLabel *label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label%1").arg(labelNumbers[std::size_t(i)]));
        // The English captions hold until the first show replaces them with the current language.
        label->setText(T(kLabelRows[std::size_t(i)], kEnglish));
        ui->labels[std::size_t(i)] = label;
        // The memo's label sits at the top of its row because the memo is 110 pixels high.
        grid->addWidget(label, i, 0, i == 7 ? Qt::AlignTop : Qt::AlignVCenter);
        if (i < 7) {
            auto *edit = new Cp1252Edit(this);
            edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
            edit->setMinimumWidth(320);
            ui->edits[std::size_t(i)] = edit;
            grid->addWidget(edit, i, 1);
            // The label's buddy takes the focus when the label's shortcut is used.
            label->setBuddy(edit);
        }
    }
    // The project name is the only field given a length limit here.
    ui->edits[0]->setMaxLength(kNameLength);
    ui->memo = new Cp1252Memo(this);
    ui->memo->setObjectName(QStringLiteral("Memo1"));
    ui->memo->setTabChangesFocus(true);
    ui->memo->setFixedHeight(110);
    grid->addWidget(ui->memo, 7, 1);

    ui->buttons = MakeOkCancel(this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(ui->buttons.row);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The fields start with a new project's values, so a dialog shown before any LoadFrom is not
    // blank.
    ResetForNewProject();
}

PropertiesDialog::~PropertiesDialog() { delete ui; }

void PropertiesDialog::ResetForNewProject() { LoadFrom(ProjectProperties::NewProject()); }

void PropertiesDialog::LoadFrom(const ProjectProperties &project)
{
    // Index i is edit i: ProjectName goes into Edit1, and so on through DiffusionDate into Edit7.
    const std::array<const Text *, 7> fields = {&project.ProjectName, &project.Subject,      &project.Author,
                                                &project.Copyright,   &project.Customer,     &project.CreationDate,
                                                &project.DiffusionDate};
    for (std::size_t i = 0; i < fields.size(); ++i)
        ui->edits[i]->setBytes(*fields[i]);
    ui->memo->setLines(project.Comments);
}

void PropertiesDialog::TransferInto(ProjectProperties &project) const
{
    const std::array<Text *, 7> fields = {&project.ProjectName, &project.Subject,      &project.Author,
                                          &project.Copyright,   &project.Customer,     &project.CreationDate,
                                          &project.DiffusionDate};
    // This is the same order as LoadFrom, so a load followed by a transfer puts each field back
    // where it came from.
    for (std::size_t i = 0; i < fields.size(); ++i)
        *fields[i] = ui->edits[i]->bytes();
    project.Comments = ui->memo->lines();
}

void PropertiesDialog::showEvent(QShowEvent *event)
{
    setWindowTitle(Tr(text::Properties::Title));
    // All eight captions are retranslated at each show, so a change of language takes effect the
    // next time the dialog opens.
    for (int i = 0; i < 8; ++i)
        ui->labels[std::size_t(i)]->setText(Tr(kLabelRows[std::size_t(i)]));
    CaptionOkCancel(ui->buttons);
    QDialog::showEvent(event);
    // The focus lands on the project name after the base show.
    ui->edits[0]->setFocus(Qt::OtherFocusReason);
}

} // namespace horalis
