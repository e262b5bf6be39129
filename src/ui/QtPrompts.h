#pragma once
// The real prompts: message boxes with the runtime's French titles and
// buttons, the system's file dialogs, the export directory dialog.

#include "ui/Prompts.h"

namespace horalis {

class DirectoryDialog;

class QtPrompts : public Prompts {
public:
    QtPrompts();
    ~QtPrompts() override;

    bool askYesNo(QWidget *parent, const QString &text) override;
    bool askYesNoDefaultNo(QWidget *parent, const QString &text) override;
    SaveAnswer askSaveChanges(QWidget *parent, const QString &text) override;
    void warn(QWidget *parent, const QString &text) override;
    void error(QWidget *parent, const QString &text) override;
    QString openFile(QWidget *parent, const QString &filter, const QString &directory) override;
    QString saveFile(QWidget *parent, const QString &filter, const QString &defaultSuffix,
                     const QString &directory) override;
    QString chooseDirectory(QWidget *parent, const QString &start) override;
    QAction *execMenu(QMenu *menu, const QPoint &globalPos) override;
    int execDialog(QDialog *dialog) override;

private:
    DirectoryDialog *m_directoryDialog = nullptr; // made on first use, reused after
};

} // namespace horalis
