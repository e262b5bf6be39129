#pragma once
// The project properties dialog.

#include "model/ProjectProperties.h"

#include <QDialog>

namespace horalis {

class PropertiesDialog : public QDialog {
    Q_OBJECT
public:
    // The project name field takes at most this many characters.
    static constexpr int kNameLength = 64;

    explicit PropertiesDialog(QWidget *parent = nullptr);
    ~PropertiesDialog() override;

    // "New Project", six empty fields, one comment line "...".
    void ResetForNewProject();
    void LoadFrom(const ProjectProperties &project);
    // The seven fields and the comment lines into `project`.
    void TransferInto(ProjectProperties &project) const;

protected:
    // Captions in the current language and the focus on the name field.
    void showEvent(QShowEvent *event) override;

private:
    struct Ui;
    Ui *ui;
};

} // namespace horalis
