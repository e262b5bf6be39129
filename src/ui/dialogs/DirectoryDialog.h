#pragma once
// The export directory dialog: a tree of the machine's directories (hidden and
// system ones included) that opens at the last export path.

#include <QDialog>

namespace horalis {

class DirectoryDialog : public QDialog {
    Q_OBJECT
public:
    explicit DirectoryDialog(QWidget *parent = nullptr);
    ~DirectoryDialog() override;

    // Opens the tree at `path` (its branch expanded and selected) when it exists.
    void setSelectedPath(const QString &path);
    QString SelectedPath() const;

protected:
    // Caption and instruction text in the current language.
    void showEvent(QShowEvent *event) override;

private:
    // The tree stays blank while the chosen directory's branches are read and
    // sorted, for a moment at most, and shows once they are in place.
    void branchListed(const QString &path);
    void revealIfListed();
    void reveal();

    struct Ui;
    Ui *ui;
};

} // namespace horalis
