#pragma once
// Send/Receive: the player link from the window. Each transfer asks its
// question and starts; the player link runs it on its own thread while the
// progress dialog shows it and every other command is paused, and the window
// goes on repainting and answering. Once it is over it ends with a status
// note or a warning; a cancelled one ends with nothing. Owns the Send/Receive
// menu, its items, the link and its reply time-out.

#include "ui/dialogs/ProgressDialog.h"

#include <QObject>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QTimer;

namespace horalis {

class CommandContext;
class OptionsCommands;
class PlayerLink;
enum class LinkResult : quint8;

class SendReceiveCommands : public QObject {
    Q_OBJECT
public:
    // The port and Verify after Transmit are the options' of the moment.
    SendReceiveCommands(CommandContext *context, const OptionsCommands *options, QMenuBar *menuBar);
    ~SendReceiveCommands() override;

    QMenu *menu() const { return m_menu; }
    PlayerLink *playerLink() const { return m_link; }
    // The serial link's reply time-out (10 s, single shot, stopped at start):
    // its interval is the one each transfer takes.
    QTimer *replyTimer() const { return m_replyTimer; }
    void retranslate();

public slots:
    void transmitSchedule();
    void receiveSchedule();

private:
    // Starts a run of the player link with `start` (false: refused) and
    // shows it in the progress dialog, every other command paused; `done`
    // follows once it is over and the dialog has closed.
    void startTransfer(ProgressDialog::Mode mode, const std::function<bool()> &start,
                       std::function<void(LinkResult)> done);
    void transferEnded(LinkResult result);

    CommandContext *m_context;
    const OptionsCommands *m_options;
    QMenu *m_menu;
    QAction *m_transmit, *m_receive;
    QTimer *m_replyTimer;
    PlayerLink *m_link;
    std::function<void(LinkResult)> m_transferDone;
};

} // namespace horalis
