#include "ui/dialogs/TOKBottomDlg1.h"

#include "link/LinkTexts.h"
#include "ui/dialogs/DialogButtons.h"
#include "text/Catalogue.h"
#include "ui/UiLanguage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace horalis {

namespace {
constexpr int kScheduleSteps = 254;
constexpr int kRepaintIntervalMs = 40;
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

    auto *stack = new QStackedLayout(Bevel1);
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(ProgressBar1);
    stack->addWidget(Label1);
    stack->setContentsMargins(8, 8, 8, 8);
    Label1->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(Bevel1);
    setFixedSize(315, 57);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TOKBottomDlg1::Timer1Timer);
}

TOKBottomDlg1::~TOKBottomDlg1() = default;

void TOKBottomDlg1::setOperation(Mode mode, Operation operation)
{
    m_mode = mode;
    m_operation = std::move(operation);
}

void TOKBottomDlg1::setCloseDelay(int milliseconds) { Timer1->setInterval(milliseconds); }

quint8 TOKBottomDlg1::run()
{
    m_pending = true;
    exec();
    // A dialog closed before its operation ran (closed by the window system)
    // still runs it: the caller relies on the operation having happened.
    if (m_pending)
        FormActivate();
    return m_lastResult;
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
    m_lastRepaint = 0;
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
    if (isVisible())
        Timer1->start();
}

void TOKBottomDlg1::reject()
{
    if (!m_running)
        QDialog::reject();
}

void TOKBottomDlg1::Timer1Timer()
{
    Timer1->stop();
    accept();
}

void TOKBottomDlg1::startSteps(int maximum)
{
    ProgressBar1->setValue(0);
    Label1->hide();
    ProgressBar1->show();
    ProgressBar1->setMaximum(qMax(maximum, 1));
    ProgressBar1->setValue(0);
}

void TOKBottomDlg1::step()
{
    ProgressBar1->setValue(qMin(ProgressBar1->value() + 1, ProgressBar1->maximum()));
    keepDisplayAlive();
}

void TOKBottomDlg1::start255() { startSteps(kScheduleSteps); }

void TOKBottomDlg1::advance255(int n, const QString &prefix)
{
    setWindowTitle(prefix + Tr(text::Message::ProgramsOf) + QString::number(n) + Tr(text::Message::ProgramsTo));
    step();
}

void TOKBottomDlg1::advanceVerify(int n) { advance255(n, Tr(linktext::kVerifying) + QLatin1Char(' ')); }

void TOKBottomDlg1::showFinalization()
{
    Label1->setText(Tr(text::Message::Finalization));
    Label1->show();
    ProgressBar1->hide();
}

void TOKBottomDlg1::keepDisplayAlive()
{
    if (!isVisible())
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - m_lastRepaint < kRepaintIntervalMs)
        return;
    m_lastRepaint = now;
    // Paint only: the dialog is modal and no input may reach the window mid-run.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace horalis
