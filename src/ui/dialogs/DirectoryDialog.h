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
    // Lets the model read `dirPath` and its ancestors (briefly, at most).
    void waitForBranches(const QString &dirPath);

    struct Ui;
    Ui *ui;
};

} // namespace horalis
