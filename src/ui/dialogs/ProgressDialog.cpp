/*
 * Shows a progress bar, or a status line stacked over it, for the editor's long operations, and
 * closes itself once they end. In run(), exec() opens the dialog, showEvent queues the operation,
 * runOperation calls it on the UI thread and starts closeTimer, and the timeout accepts so exec()
 * returns. In follow(), the dialog is shown without blocking and PlayerLink signals drive the
 * display and linkFinished; closeWhenDone holds the close while a message box is open, and
 * closeAfterRun disconnects, accepts and emits linkRunEnded.
 */
#include "ui/dialogs/ProgressDialog.h"

#include "link/LinkTexts.h"
#include "link/PlayerLink.h"
#include "ui/dialogs/DialogButtons.h"
#include "text/Catalogue.h"
#include "ui/UiLanguage.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace horalis {

namespace {
// The bar's maximum for transmit, receive, export and import; step() clamps at it, so extra steps
// leave the bar full.
constexpr int kScheduleSteps = 254;
constexpr int kWidth = 315;
// kHeight is the fixed height without the Cancel row; follow() adds kCancelRowHeight, giving 57 +
// 34 = 91.
constexpr int kHeight = 57;
// The row of the Cancel button, shown only while a transfer runs.
constexpr int kCancelRowHeight = 34;
} // namespace

ProgressDialog::ProgressDialog(QWidget *parent)
    : QDialog(parent, kFixedDialogFlags)
{
    setObjectName(QStringLiteral("OKBottomDlg1"));
    setWindowTitle(QStringLiteral("Progress"));
    setModal(true);

    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("Bevel1"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Sunken);

    progressBar = new QProgressBar(m_frame);
    progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar->setRange(0, kScheduleSteps);
    progressBar->setTextVisible(false);

    statusLabel = new QLabel(QStringLiteral("..."), m_frame);
    statusLabel->setObjectName(QStringLiteral("Label1"));
    statusLabel->setAlignment(Qt::AlignCenter);

    auto *stack = new QStackedLayout(m_frame);
    // StackAll lays both widgets over the same area, so hiding one and showing the other swaps the
    // bar for the text without a resize.
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(progressBar);
    stack->addWidget(statusLabel);
    stack->setContentsMargins(8, 8, 8, 8);
    statusLabel->hide();

    // Not a part of the first edition's dialog: a transfer could not be
    // stopped there, and a wrong port cost ten seconds a try.
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setObjectName(QStringLiteral("CancelBtn"));
    // Not auto-default, so it never becomes the default button when it takes the focus.
    m_cancelButton->setAutoDefault(false);
    m_cancelButton->hide();
    connect(m_cancelButton, &QPushButton::clicked, this, &ProgressDialog::cancelLink);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_frame);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancelButton);
    layout->addLayout(buttons);
    setFixedSize(kWidth, kHeight);

    closeTimer = new QTimer(this);
    closeTimer->setObjectName(QStringLiteral("Timer1"));
    closeTimer->setSingleShot(true);
    closeTimer->setInterval(100);
    connect(closeTimer, &QTimer::timeout, this, &ProgressDialog::closeAfterRun);
}

ProgressDialog::~ProgressDialog() = default;

void ProgressDialog::setOperation(Mode mode, Operation operation)
{
    m_mode = mode;
    m_operation = std::move(operation);
}

void ProgressDialog::setCloseDelay(int milliseconds) { closeTimer->setInterval(milliseconds); }

quint8 ProgressDialog::run()
{
    // Set before exec() so that showEvent queues the operation; runOperation clears it, so each
    // call runs the operation once.
    m_pending = true;
    exec();
    // A dialog closed before its operation ran (closed by the window system)
    // still runs it: the caller relies on the operation having happened.
    if (m_pending)
        runOperation();
    return m_lastResult;
}

void ProgressDialog::follow(Mode mode, PlayerLink &link, std::function<void(const QString &)> showMessage)
{
    // Drops the connections to any link followed before, so only the new link's signals reach the
    // dialog.
    stopFollowing();
    m_mode = mode;
    m_operation = {};
    m_pending = false;
    m_lastResult = 0;
    m_link = &link;
    m_showMessage = std::move(showMessage);
    m_verifying = false;
    m_messagesShown = 0;
    m_linkEnded = false;
    m_running = true;
    progressBar->setMaximum(kScheduleSteps);

    // Each connection is kept so that stopFollowing can disconnect exactly these.
    m_linkConnections = {
        connect(&link, &PlayerLink::started, this,
                [this](PlayerLink::Phase phase) {
                    // The phase of each started run decides where later counts go: advanceVerify
                    // while verifying, advance255 otherwise.
                    m_verifying = phase == PlayerLink::Phase::Verify;
                    start255();
                }),
        connect(&link, &PlayerLink::advanced, this,
                [this](int n) { m_verifying ? advanceVerify(n) : advance255(n); }),
        connect(&link, &PlayerLink::finalizing, this, &ProgressDialog::showFinalization),
        connect(&link, &PlayerLink::message, this,
                [this](const QString &text) {
                    if (!m_showMessage)
                        return;
                    // The box may run its own loop: the end of the run can
                    // come meanwhile and must wait until the box is closed.
                    ++m_messagesShown;
                    m_showMessage(text);
                    --m_messagesShown;
                    // A finished signal that came while the box was open saw m_messagesShown above
                    // zero and left the timer stopped; this call starts the close now.
                    closeWhenDone();
                }),
        connect(&link, &PlayerLink::finished, this, &ProgressDialog::linkFinished),
    };

    m_cancelButton->setText(Tr(link_text::kCancel));
    m_cancelButton->setEnabled(true);
    m_cancelButton->show();
    setFixedSize(kWidth, kHeight + kCancelRowHeight);
    // Modal, but the window's thread goes on with its own events: it waits
    // for nothing.
    show();
}

void ProgressDialog::unfollow()
{
    m_running = false;
    stopFollowing();
    hide();
}

void ProgressDialog::cancelLink()
{
    // There is nothing to cancel without a followed link or after it has finished; m_link, a
    // QPointer, also reads null once the link object is destroyed.
    if (!m_link || m_linkEnded)
        return;
    // Disabled so that repeated clicks ask the link to stop only once.
    m_cancelButton->setEnabled(false);
    m_link->cancel();
}

void ProgressDialog::linkFinished(LinkResult result)
{
    m_linkEnded = true;
    m_linkResult = result;
    m_lastResult = quint8(result);
    closeWhenDone();
}

void ProgressDialog::closeWhenDone()
{
    // The isActive check keeps a running close delay from being restarted.
    if (m_link && m_linkEnded && m_messagesShown == 0 && !closeTimer->isActive())
        closeTimer->start();
}

void ProgressDialog::stopFollowing()
{
    for (const QMetaObject::Connection &c : std::as_const(m_linkConnections))
        disconnect(c);
    m_linkConnections.clear();
    m_link = nullptr;
    m_showMessage = {};
    m_cancelButton->hide();
    setFixedSize(kWidth, kHeight);
}

void ProgressDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The operation runs on the next event-loop turn, once the dialog is on screen; the inner
    // check skips it if it has already run meanwhile.
    if (m_pending)
        QTimer::singleShot(0, this, [this] {
            if (m_pending)
                runOperation();
        });
}

void ProgressDialog::runOperation()
{
    m_pending = false;
    m_lastResult = 0;
    // Modes 4 to 6 get a one-step bar and hide the program list while they run; the other modes
    // get the 254-step range.
    const bool hidesList = m_mode >= LoadProject;
    progressBar->setMaximum(hidesList ? 1 : kScheduleSteps);
    if (hidesList && m_programList)
        m_programList->hide();
    // While this is set, reject() ignores Escape and the close box.
    m_running = true;
    if (m_operation)
        m_lastResult = m_operation(*this);
    m_running = false;
    if (hidesList && m_programList)
        m_programList->show();
    // When the dialog was never shown, run() calls this after exec() has returned and no close is
    // needed.
    if (isVisible())
        closeTimer->start();
}

void ProgressDialog::reject()
{
    // During a followed transfer Escape only cancels it, and the dialog closes later through
    // closeAfterRun.
    if (m_link && !m_linkEnded)
        cancelLink();
    else if (!m_running)
        QDialog::reject();
}

void ProgressDialog::closeAfterRun()
{
    closeTimer->stop();
    if (!m_link) {
        accept();
        return;
    }
    // The signal comes after stopFollowing and accept(), so receivers find the dialog closed and
    // no more link signals arriving.
    const LinkResult result = m_linkResult;
    m_running = false;
    stopFollowing();
    accept();
    emit linkRunEnded(result);
}

void ProgressDialog::startSteps(int maximum)
{
    progressBar->setValue(0);
    statusLabel->hide();
    progressBar->show();
    // qMax keeps the range at least 0..1, so a zero or negative maximum still gives a valid bar.
    progressBar->setMaximum(qMax(maximum, 1));
    progressBar->setValue(0);
}

void ProgressDialog::step()
{
    progressBar->setValue(qMin(progressBar->value() + 1, progressBar->maximum()));
}

void ProgressDialog::start255() { startSteps(kScheduleSteps); }

void ProgressDialog::advance255(int n, const QString &prefix)
{
    // For n = 12 and no prefix, the caption is the ProgramsOf text, then "12", then the ProgramsTo
    // text.
    setWindowTitle(prefix + Tr(text::Message::ProgramsOf) + QString::number(n) + Tr(text::Message::ProgramsTo));
    step();
}

void ProgressDialog::advanceVerify(int n) { advance255(n, Tr(link_text::kVerifying) + QLatin1Char(' ')); }

void ProgressDialog::showFinalization()
{
    // The label takes the bar's place until startSteps shows the bar again.
    statusLabel->setText(Tr(text::Message::Finalization));
    statusLabel->show();
    progressBar->hide();
}

} // namespace horalis
