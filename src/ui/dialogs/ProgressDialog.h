#pragma once
// The progress dialog: every long operation of the editor runs inside it.
// Shown modally, it either runs its operation on the UI thread once it is on
// screen, or follows a transfer that the player link runs on its own thread;
// then it closes itself a moment later.

#include "link/LinkResult.h"

#include <QDialog>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QFrame;

namespace horalis {

class PlayerLink;

class ProgressDialog : public QDialog {
    Q_OBJECT
public:
    // What the dialog runs.
    enum Mode : quint8 {
        Transmit = 0,
        Receive = 1,
        Export = 2,
        Import = 3,
        LoadProject = 4,
        ClearProject = 5,
        DeleteColorGroup = 6,
    };
    // The operation: gets the dialog to drive its display, returns a result code (0 = success).
    using Operation = std::function<quint8(ProgressDialog &)>;

    explicit ProgressDialog(QWidget *parent = nullptr);
    ~ProgressDialog() override;

    // The operation of the next show, and the mode that decides the bar's
    // maximum and whether the program list is hidden while it runs.
    void setOperation(Mode mode, Operation operation);
    Mode ProgressOperation() const { return m_mode; }
    // The widget hidden during modes 4 to 6 (the program list).
    void setProgramList(QWidget *list) { m_programList = list; }
    // Time between the end of the operation and the dialog closing (100 ms by default).
    void setCloseDelay(int milliseconds);
    // Shows the dialog modally, runs the operation, returns its result code.
    quint8 run();
    // Shows the dialog modally without waiting and follows the run `link`
    // has just started: its steps and captions, its messages through
    // `showMessage` (over the dialog), and Cancel, which asks the link to
    // stop. Once the run is over and no message is up, the dialog closes and
    // emits linkRunEnded.
    void follow(Mode mode, PlayerLink &link, std::function<void(const QString &)> showMessage);
    // Closes the dialog on a run that did not start after all.
    void unfollow();
    quint8 LastResult() const { return m_lastResult; }

    // Display, for the operations:
    // bar at 0 with `maximum`, label hidden, bar shown.
    void startSteps(int maximum);
    // Advance the bar by one step.
    void step();
    // The 255-step display of transmit, receive, export and import.
    void start255();
    // After program n (1..255): one step and the caption "Program(s) : n to 255 ",
    // after `prefix`.
    void advance255(int n, const QString &prefix = {});
    // The read-back after a transmit: the same step and count, the caption
    // saying that the player is being checked ("Verifying... Program(s) : n to 255 ").
    void advanceVerify(int n);
    // "Finalization Step..." in place of the bar.
    void showFinalization();

    QProgressBar *progressBar;
    QLabel *statusLabel;
    QTimer *closeTimer;

public:
    // Escape and the close box wait until the operation has finished; while
    // a transfer runs they cancel it, as the Cancel button does.
    void reject() override;

signals:
    // The followed transfer is over and the dialog has closed.
    void linkRunEnded(horalis::LinkResult result);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void runOperation();
    void closeAfterRun();
    void cancelLink();
    void linkFinished(LinkResult result);
    void closeWhenDone();
    void stopFollowing();

    QFrame *m_frame;
    QPushButton *m_cancelButton;
    Mode m_mode = Transmit;
    Operation m_operation;
    QWidget *m_programList = nullptr;
    quint8 m_lastResult = 0;
    bool m_pending = false;
    bool m_running = false;
    // The transfer followed, and where its run stands.
    QPointer<PlayerLink> m_link;
    QList<QMetaObject::Connection> m_linkConnections;
    std::function<void(const QString &)> m_showMessage;
    bool m_verifying = false;
    int m_messagesShown = 0; // message boxes open over the dialog
    bool m_linkEnded = false;
    LinkResult m_linkResult = LinkResult::Ok;
};

} // namespace horalis
