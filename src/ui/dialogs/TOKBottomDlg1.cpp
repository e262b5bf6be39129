/*
 * Shows a small modal progress window in one of two ways. run() stores nothing new but enters
 * exec, and the queued FormActivate then runs the operation given to setOperation synchronously,
 * returning its result. follow() instead tracks a PlayerLink without blocking: the link's signals
 * start and advance the bar, switch to the finalization label, pass messages to a callback and
 * report the end. Both ways close through the single-shot Timer1, and m_pending, m_running,
 * m_link, m_linkEnded and m_messagesShown decide whether Escape, a message box or the timer may
 * close the window.
 */
#include "ui/dialogs/TOKBottomDlg1.h"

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
// The bar's maximum in the schedule-sized phases; startSteps never lets the maximum fall below 1.
constexpr int kScheduleSteps = 254;
constexpr int kWidth = 315;
constexpr int kHeight = 57;
// The row of the Cancel button, shown only while a transfer runs.
constexpr int kCancelRowHeight = 34;
} // namespace

TOKBottomDlg1::TOKBottomDlg1(QWidget *parent)
    : QDialog(parent, kFixedDialogFlags)
{
    setObjectName(QStringLiteral("OKBottomDlg1"));
    setWindowTitle(QStringLiteral("Progress"));
    setModal(true);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::StyledPanel);
    Bevel1->setFrameShadow(QFrame::Sunken);

    ProgressBar1 = new QProgressBar(Bevel1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, kScheduleSteps);
    ProgressBar1->setTextVisible(false);

    Label1 = new QLabel(QStringLiteral("..."), Bevel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);

    // StackAll lays the bar and the label over one another in the same place; only one of them is
    // visible at a time, the bar first.
    auto *stack = new QStackedLayout(Bevel1);
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(ProgressBar1);
    stack->addWidget(Label1);
    stack->setContentsMargins(8, 8, 8, 8);
    Label1->hide();

    // Not a part of the first edition's dialog: a transfer could not be
    // stopped there, and a wrong port cost ten seconds a try.
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setObjectName(QStringLiteral("CancelBtn"));
    // Without auto-default, Return does not press Cancel merely because it has the focus.
    m_cancelButton->setAutoDefault(false);
    m_cancelButton->hide();
    connect(m_cancelButton, &QPushButton::clicked, this, &TOKBottomDlg1::cancelLink);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(Bevel1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancelButton);
    layout->addLayout(buttons);
    // The size without the Cancel row; follow adds kCancelRowHeight and stopFollowing takes it
    // away again.
    setFixedSize(kWidth, kHeight);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The delay between the end of the work and the closing, 100 ms unless setCloseDelay changes
    // it.
    Timer1->setSingleShot(true);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TOKBottomDlg1::Timer1Timer);
}

TOKBottomDlg1::~TOKBottomDlg1() = default;

// Only stores the operation; run() or a show while pending is what executes it.
void TOKBottomDlg1::setOperation(Mode mode, Operation operation)
{
    m_mode = mode;
    m_operation = std::move(operation);
}

void TOKBottomDlg1::setCloseDelay(int milliseconds) { Timer1->setInterval(milliseconds); }

quint8 TOKBottomDlg1::run()
{
    // Set before exec so that showEvent queues FormActivate once the window is on screen.
    m_pending = true;
    exec();
    // A dialog closed before its operation ran (closed by the window system)
    // still runs it: the caller relies on the operation having happened.
    if (m_pending)
        FormActivate();
    // Zero when no operation was set; otherwise the operation's own result.
    return m_lastResult;
}

void TOKBottomDlg1::follow(Mode mode, PlayerLink &link, std::function<void(const QString &)> showMessage)
{
    // Drops the previous link's connections first, so two links never drive the same bar.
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
    ProgressBar1->setMaximum(kScheduleSteps);

    // Kept so that stopFollowing can disconnect exactly these and no other connections.
    m_linkConnections = {
        connect(&link, &PlayerLink::started, this,
                [this](PlayerLink::Phase phase) {
                    // The phase picks which title advanced shows until the next started signal.
                    m_verifying = phase == PlayerLink::Phase::Verify;
                    start255();
                }),
        connect(&link, &PlayerLink::advanced, this,
                [this](int n) { m_verifying ? advanceVerify(n) : advance255(n); }),
        connect(&link, &PlayerLink::finalizing, this, &TOKBottomDlg1::showFinalization),
        connect(&link, &PlayerLink::message, this,
                [this](const QString &text) {
                    if (!m_showMessage)
                        return;
                    // The box may run its own loop: the end of the run can
                    // come meanwhile and must wait until the box is closed.
                    ++m_messagesShown;
                    // m_messagesShown above zero makes closeWhenDone hold off while the box is
                    // open, even if finished arrives meanwhile.
                    m_showMessage(text);
                    --m_messagesShown;
                    closeWhenDone();
                }),
        connect(&link, &PlayerLink::finished, this, &TOKBottomDlg1::linkFinished),
    };

    m_cancelButton->setText(Tr(linktext::kCancel));
    m_cancelButton->setEnabled(true);
    m_cancelButton->show();
    // 57 plus 34 gives a window 91 pixels high.
    setFixedSize(kWidth, kHeight + kCancelRowHeight);
    // Modal, but the window's thread goes on with its own events: it waits
    // for nothing.
    show();
}

// Hides without accept and emits no linkRunEnded.
void TOKBottomDlg1::unfollow()
{
    m_running = false;
    stopFollowing();
    hide();
}

void TOKBottomDlg1::cancelLink()
{
    // Does nothing when no link is followed or the link has already finished.
    if (!m_link || m_linkEnded)
        return;
    // Disabled so that a second click cannot ask the link to cancel again.
    m_cancelButton->setEnabled(false);
    m_link->cancel();
}

void TOKBottomDlg1::linkFinished(LinkResult result)
{
    m_linkEnded = true;
    m_linkResult = result;
    m_lastResult = quint8(result);
    closeWhenDone();
}

void TOKBottomDlg1::closeWhenDone()
{
    // All four must hold: a followed link that has ended, no message box open, and no close
    // already counting down, since restarting the timer would push the close back.
    if (m_link && m_linkEnded && m_messagesShown == 0 && !Timer1->isActive())
        Timer1->start();
}

void TOKBottomDlg1::stopFollowing()
{
    for (const QMetaObject::Connection &c : std::as_const(m_linkConnections))
        disconnect(c);
    m_linkConnections.clear();
    m_link = nullptr;
    // Clearing the callback means a late message signal is ignored rather than shown.
    m_showMessage = {};
    m_cancelButton->hide();
    setFixedSize(kWidth, kHeight);
}

void TOKBottomDlg1::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_pending)
        QTimer::singleShot(0, this, [this] {
            if (m_pending)
                FormActivate();
        });
}

void TOKBottomDlg1::FormActivate()
{
    m_pending = false;
    m_lastResult = 0;
    // Modes from LoadProject on use a one-step bar and hide the program list while the operation
    // runs, showing it again afterwards.
    const bool hidesList = m_mode >= LoadProject;
    ProgressBar1->setMaximum(hidesList ? 1 : kScheduleSteps);
    if (hidesList && m_programList)
        m_programList->hide();
    m_running = true;
    if (m_operation)
        m_lastResult = m_operation(*this);
    m_running = false;
    if (hidesList && m_programList)
        m_programList->show();
    // When run() calls this after exec has already returned, the window is hidden and no close is
    // started.
    if (isVisible())
        Timer1->start();
}

// Escape or closing the window cancels a running link instead of closing; during a synchronous
// operation it is ignored; otherwise the dialog closes as rejected.
void TOKBottomDlg1::reject()
{
    if (m_link && !m_linkEnded)
        cancelLink();
    else if (!m_running)
        QDialog::reject();
}

void TOKBottomDlg1::Timer1Timer()
{
    Timer1->stop();
    if (!m_link) {
        accept();
        return;
    }
    // Copied before stopFollowing, and the signal is emitted only after accept, so a receiver sees
    // the window closed and the link released.
    const LinkResult result = m_linkResult;
    m_running = false;
    stopFollowing();
    accept();
    emit linkRunEnded(result);
}

void TOKBottomDlg1::startSteps(int maximum)
{
    ProgressBar1->setValue(0);
    Label1->hide();
    ProgressBar1->show();
    // A QProgressBar with maximum and minimum both 0 shows a busy indicator, so 0 becomes 1.
    ProgressBar1->setMaximum(qMax(maximum, 1));
    ProgressBar1->setValue(0);
}

void TOKBottomDlg1::step()
{
    // Clamped so that extra advanced signals leave the bar full rather than past its end.
    ProgressBar1->setValue(qMin(ProgressBar1->value() + 1, ProgressBar1->maximum()));
}

void TOKBottomDlg1::start255() { startSteps(kScheduleSteps); }

void TOKBottomDlg1::advance255(int n, const QString &prefix)
{
    // The title reads prefix, the catalogue's text before the count, the count n, then the text
    // after it.
    setWindowTitle(prefix + Tr(text::Message::ProgramsOf) + QString::number(n) + Tr(text::Message::ProgramsTo));
    step();
}

void TOKBottomDlg1::advanceVerify(int n) { advance255(n, Tr(linktext::kVerifying) + QLatin1Char(' ')); }

void TOKBottomDlg1::showFinalization()
{
    Label1->setText(Tr(text::Message::Finalization));
    Label1->show();
    // Hiding the bar leaves only the label in the stacked layout.
    ProgressBar1->hide();
}

} // namespace horalis
