#include "ui/main/LinkCommands.h"

#include "ui/Prompts.h"
#include "ui/UiLanguage.h"
#include "ui/dialogs/ComPortDialog.h"
#include "ui/dialogs/TOKBottomDlg1.h"

#include <QAction>
#include <QDialog>
#include <QWidget>

namespace horalis {

TransferHooks ProgressHooks(TOKBottomDlg1 &dialog, Prompts &prompts)
{
    TransferHooks hooks;
    hooks.language = uiLanguage();
    hooks.start = [&dialog] { dialog.start255(); };
    hooks.advance = [&dialog](int n) { dialog.advance255(n); };
    hooks.finalization = [&dialog] { dialog.showFinalization(); };
    const Language language = hooks.language;
    hooks.showResult = [&dialog, &prompts, language](LinkResult code) {
        prompts.warn(&dialog, LinkMessage(code, language));
    };
    hooks.showMessage = [&dialog, &prompts](const QString &message) { prompts.warn(&dialog, message); };
    return hooks;
}

QString ChooseComPort(Prompts &prompts, ComPortDialog &dialog, const QString &current)
{
    QStringList ports;
    SerialDriver::ListComPorts(ports);
    dialog.setPorts(ports);
    dialog.setCurrentPort(current);
    if (prompts.execDialog(&dialog) != QDialog::Accepted)
        return {};
    return dialog.selectedPort();
}

CommandsPaused::CommandsPaused(QWidget *window)
{
    const QList<QAction *> actions = window->findChildren<QAction *>();
    for (QAction *action : actions) {
        if (action->isEnabled()) {
            action->setEnabled(false);
            m_paused.append(action);
        }
    }
}

CommandsPaused::~CommandsPaused()
{
    for (const QPointer<QAction> &action : std::as_const(m_paused)) {
        if (action)
            action->setEnabled(true);
    }
}

} // namespace horalis
