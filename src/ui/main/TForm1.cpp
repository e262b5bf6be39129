/*
 * Builds the main window around one ProjectSession: the list view and its model over the session's
 * document sit above the editor panel, followed by the dialogs, the reply timer and the player
 * link. It then reads the settings file and applies its language and options. The session's
 * current row drives the list strip, the panel and the command states through the session and
 * document signals, and a user's pick only reaches the session through the panel. An
 * application-wide event filter turns Up, Down, Home, End and wheel notches into list navigation
 * unless an editing control has the focus. The first show queues FormActivate, and closing asks to
 * save before it writes the settings.
 */
#include "ui/main/TForm1.h"

#include "document/ProjectSession.h"
#include "link/PlayerLink.h"
#include "link/Transfers.h"
#include "model/ProjectDocument.h"
#include "storage/SettingsFile.h"
#include "text/Cp1252.h"
#include "text/LanguageManager.h"
#include "ui/Prompts.h"
#include "ui/UiLanguage.h"
#include "ui/dialogs/TForm3.h"
#include "ui/dialogs/TOKBottomDlg.h"
#include "ui/main/EditorPanel.h"
#include "ui/main/FrameContent.h"
#include "ui/main/FrameDelegate.h"
#include "ui/main/LinkCommands.h"
#include "ui/main/ListNavigation.h"
#include "ui/main/ProgramListModel.h"
#include "ui/main/ProgramListView.h"
#include "ui/schedule/FindingsWindow.h"
#include "ui/schedule/WeekWindow.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <utility>

namespace horalis {

namespace {

const QString kTitlePrefix = QStringLiteral("Orvik Horalis Programmer Lite : ");
// One wheel notch in QWheelEvent::angleDelta units: 120 eighths of a degree, which is 15 degrees.
constexpr int kWheelNotch = 120;

} // namespace

TForm1::TForm1(Prompts *prompts, const QString &settingsPath, const QString &executableDirectory, QWidget *parent)
    : QMainWindow(parent)
    , m_prompts(prompts)
    , m_settingsPath(settingsPath)
    , m_session(new ProjectSession(&LanguageManager::application(), this))
    , m_document(m_session->document())
    , m_model(new ProgramListModel(m_document, this))
{
    setObjectName(QStringLiteral("Form1"));
    // An empty argument falls back to the running program's own directory.
    const QString exeDir = executableDirectory.isEmpty() ? QCoreApplication::applicationDirPath() : executableDirectory;
    // Installed, the program sits in /usr/bin: the first export then starts
    // at home rather than among the system's programs.
    const QString firstExport = IsSystemProgramFolder(exeDir) ? QDir::homePath() : exeDir;
    // Adds a trailing slash, so "/home/u" becomes "/home/u/". This runs before currentSettings()
    // below, so it becomes the default export path that the settings file starts from.
    m_session->setExportPath(firstExport.endsWith(QLatin1Char('/')) ? firstExport : firstExport + QLatin1Char('/'));

    ScrollBox1 = new ProgramListView;
    ScrollBox1->setModel(m_model);
    ScrollBox1->setItemDelegate(new FrameDelegate(ScrollBox1));
    // The view does not scroll by itself when the current row changes; bringCurrentIntoView,
    // ScrollToFrame and FormKeyDown do all the scrolling.
    ScrollBox1->setAutoScroll(false);
    connect(ScrollBox1, &ProgramListView::frameClicked, this, &TForm1::ActiveSelected);

    Panel1 = new EditorPanel(m_session, m_prompts);
    connect(Panel1, &EditorPanel::focusReleaseRequested, this, &TForm1::releaseFocus);

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Stretch 1 gives all spare height to the list, and the panel keeps its own height.
    layout->addWidget(ScrollBox1, 1);
    layout->addWidget(Panel1);
    setCentralWidget(central);

    OKBottomDlg1 = new TOKBottomDlg1(this);
    OKBottomDlg1->setProgramList(ScrollBox1);
    Form3 = new TForm3(this);
    OKBottomDlg = new TOKBottomDlg(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kReplyTimeoutMs);
    Timer1->setSingleShot(true);
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setProperty("tag", 0);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    m_link = new PlayerLink(this);
    // The progress dialog's end-of-run signal ends every link transfer through transferEnded.
    connect(OKBottomDlg1, &TOKBottomDlg1::linkRunEnded, this, &TForm1::transferEnded);

    // The actions must exist before the settings are applied below, because VerifyAfterTransmit1
    // is set from them.
    buildActions();
    buildMenusAndToolBar();
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(true);

    // The window follows the project: the current strip, the command states
    // and the title change when the session or the document says so.
    connect(m_session, &ProjectSession::currentChanged, this, &TForm1::showCurrent);
    connect(m_session, &ProjectSession::clipboardChanged, this, &TForm1::updateCommandStates);
    connect(m_session, &ProjectSession::modifiedChanged, this, &QWidget::setWindowModified);
    for (auto signal : {&ProjectDocument::programInserted, &ProjectDocument::programRemoved,
                        &ProjectDocument::programsSwapped})
        connect(m_document, signal, this, [this](int) { showCurrent(); });
    connect(m_document, &ProjectDocument::resetDone, this, &TForm1::showCurrent);
    connect(m_document, &ProjectDocument::propertiesChanged, this, &TForm1::setTitleFromProject);
    connect(m_document, &ProjectDocument::resetDone, this, &TForm1::setTitleFromProject);
    setTitleFromProject();

    // The settings file, written first from these defaults when it is missing.
    Settings settings = currentSettings();
    // The missing-file defaults are this window's state, with the language taken from the user's
    // locale.
    settings.language = DefaultLanguage(UserDefaultLangID());
    const FileResult read = ReadSettings(m_settingsPath, settings);
    if (!read.ok)
        m_startupError = read.describe(); // shown once the window is up
    setLanguage(settings.language);
    m_session->setFileName(settings.ProjectFileName);
    m_session->setExportPath(settings.ExportPath);
    m_ioOption = settings.IOOption;
    m_ethernetOption = settings.EthernetOption;
    VerifyAfterTransmit1->setChecked(settings.VerifyAfterTransmit != 0);
    // Each run starts without a port, whatever the settings file recorded.
    m_comPortName = QStringLiteral("NONE");

    ApplyLanguage();
    // Whoever changes the language (a menu command, a test), the window
    // re-captions itself through Qt's own event.
    connect(&LanguageManager::application(), &LanguageManager::languageChanged, this, [this] {
        showLanguageChoice();
        ApplyLanguage();
    });
    showCurrent();

    resize(987, 648);
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    ScrollBox1->setFocus();

    // Installed on the application, so key and wheel events for every child widget pass through
    // eventFilter before they arrive.
    qApp->installEventFilter(this);
}

TForm1::~TForm1() = default;

bool TForm1::IsModified() const { return m_document->isModified(); }
int TForm1::CurrentFrame() const { return m_session->current(); }
const ProgramList &TForm1::ProgramClipboard() const { return m_session->clipboard(); }
QString TForm1::ProjectFileName() const { return m_session->fileName(); }
QString TForm1::ExportPath() const { return m_session->exportPath(); }
void TForm1::setStartupProject(const QString &fileName) { m_startupProject = fileName; }
void TForm1::setDateFormat(const DateFormat &format) { m_session->setDateFormat(format); }

// ---------------------------------------------------------------------------
// Start, activation, closing

bool TForm1::event(QEvent *event)
{
    // Fonts, styles and captions change what the panel needs.
    if (event->type() == QEvent::LayoutRequest)
        updateMinimumSize();
    return QMainWindow::event(event);
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The zero-delay timer runs FormActivate after the show has finished. m_activationQueued stops
    // a second show from queuing it twice before it runs.
    if (m_firstActivation && !m_activationQueued) {
        m_activationQueued = true;
        QTimer::singleShot(0, this, &TForm1::FormActivate);
    }
}

void TForm1::FormActivate()
{
    if (!m_firstActivation)
        return;
    // std::exchange empties the message, so it is shown only once.
    if (!m_startupError.isEmpty())
        m_prompts->error(this, std::exchange(m_startupError, QString()));
    // The file the user asked for is opened as Open would, and fails as
    // loudly; the last project of the settings only when it is still there.
    if (const QString given = std::exchange(m_startupProject, QString()); !given.isEmpty()) {
        // A project named at start-up takes precedence over the last project in the settings.
        loadProjectFile(given);
        SelectFirstFrame();
        bringCurrentIntoView();
    } else if (const QString last = m_session->fileName(); !last.isEmpty() && QFileInfo::exists(last)) {
        // A last project whose file has gone is skipped silently, and the editor starts empty.
        loadProjectFile(last);
        SelectFirstFrame();
        bringCurrentIntoView();
    }
    m_firstActivation = false;
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // m_closed makes a second close event after an accepted close skip the save question and the
    // settings write.
    if (!m_closed) {
        if (!SavePrompt()) {
            event->ignore();
            return;
        }
        m_closed = true;
        // The settings are written only once the save prompt has let the project go, so they name
        // the file as it was saved; a failed write is reported but does not stop the close.
        const FileResult written = WriteSettings(m_settingsPath, currentSettings());
        if (!written.ok)
            m_prompts->error(this, written.describe());
    }
    event->accept();
}

void TForm1::Timer1Timer()
{
    Timer1->stop();
    Timer1->setProperty("tag", 0);
}

// The project name is held as CP-1252 text and converted to Unicode for the title.
void TForm1::setTitleFromProject()
{
    // [*] is where the desktop puts its modified mark.
    setWindowTitle(kTitlePrefix + cp1252::toUnicode(m_document->project().ProjectName) + QStringLiteral("[*]"));
}

Settings TForm1::currentSettings() const
{
    Settings settings;
    settings.language = uiLanguage();
    settings.ComPortName = m_comPortName;
    settings.ProjectFileName = m_session->fileName();
    settings.ExportPath = m_session->exportPath();
    settings.IOOption = m_ioOption;
    settings.EthernetOption = m_ethernetOption;
    // The checkbox is stored as 1 or 0.
    settings.VerifyAfterTransmit = VerifyAfterTransmit1->isChecked() ? 1 : 0;
    return settings;
}

void TForm1::releaseFocus()
{
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
}

// ---------------------------------------------------------------------------
// Selection: the session's current program is the one the list, the panel and
// the commands show; the user's choices only set it.

void TForm1::showCurrent()
{
    const int row = m_session->current();
    // The previously drawn strip is repainted only if its row still exists; after a removal it may
    // lie past the end. Moving from row 3 to row 4 repaints rows 3 and 4.
    if (m_shownCurrent != row && m_shownCurrent >= 0 && m_shownCurrent < m_document->count())
        m_model->refreshRow(m_shownCurrent);
    m_shownCurrent = row;
    ScrollBox1->showCurrent(row);
    // Row -1, an empty list, has no strip to repaint.
    if (row >= 0)
        m_model->refreshRow(row);
    updateCommandStates();
}

void TForm1::ActiveSelected(int row)
{
    // Out-of-range rows are ignored.
    if (row < 0 || row >= m_document->count())
        return;
    // The panel changes the session's current row, and showCurrent follows through the session's
    // signal.
    Panel1->setCurrentRow(row);
    releaseFocus();
}

void TForm1::SelectFirstFrame()
{
    if (m_document->count() == 0)
        return;
    ActiveSelected(0);
    // The first program also brings the list back to its top.
    ScrollBox1->setScrollPosition(0);
}

void TForm1::SelectFrameAt(int row)
{
    if (m_document->count() == 0)
        return;
    ActiveSelected(row);
}

void TForm1::bringCurrentIntoView()
{
    // Only when the strip is out of sight, so that a visible selection does
    // not make the list jump.
    const int row = m_session->current();
    if (row < 0 || row >= m_document->count())
        return;
    // With strips h high, row 3 spans 3h to 4h. At position 0 with a viewport 2.5h high, bottom 4h
    // exceeds 2.5h, so the list scrolls to 1.5h and the strip sits on the lower edge. qMax keeps
    // the position at 0 or above.
    const int top = row * frame::kHeight;
    const int bottom = top + frame::kHeight;
    const int position = ScrollBox1->scrollPosition();
    const int height = ScrollBox1->viewport()->height();
    if (top < position)
        ScrollBox1->setScrollPosition(top);
    else if (bottom > position + height)
        ScrollBox1->setScrollPosition(qMax(0, bottom - height));
}

void TForm1::ScrollToFrame(int row)
{
    // Puts the row's strip at the top of the list.
    if (row >= 0 && row < m_document->count())
        ScrollBox1->setScrollPosition(row * frame::kHeight);
}

void TForm1::updateCommandStates()
{
    // A transfer holds every command paused until it is over.
    if (m_commandsPaused)
        return;
    const int count = m_document->count();
    const int current = m_session->current();
    const bool empty = count == 0;
    // New is disabled once the project holds kMaxPrograms programs.
    const bool canAdd = count < kMaxPrograms;
    for (QAction *a : {New1, SpeedButton1})
        a->setEnabled(canAdd);
    // The colour-group submenu is enabled through its menu action.
    for (QAction *a : {Delete1, DeleteGroupOfColor1->menuAction(), SpeedButton2, Couper1, Copier1, SpeedButton7, SpeedButton6})
        a->setEnabled(!empty);
    // Moving needs a valid current row. Row 0 cannot move up, and the last row cannot move down.
    const bool hasCurrent = !empty && current >= 0 && current < count;
    for (QAction *a : {MoveProgramUp1, SpeedButton25})
        a->setEnabled(hasCurrent && current > 0);
    for (QAction *a : {MoveProgramDown1, SpeedButton26})
        a->setEnabled(hasCurrent && current < count - 1);
    for (QAction *a : {Coller1, SpeedButton5})
        a->setEnabled(!m_session->clipboard().isEmpty());
    // The editor panel is hidden while the project has no programs.
    Panel1->setVisible(!empty);
}

void TForm1::CheckSchedule1Click()
{
    // Created on first use and kept as a child; later calls only show and raise it.
    if (!m_findingsWindow) {
        m_findingsWindow = new FindingsWindow(m_document, this);
        // Picking a finding both selects its program and scrolls its strip to the top of the list.
        connect(m_findingsWindow, &FindingsWindow::programActivated, this, [this](int row) {
            SelectFrameAt(row);
            ScrollToFrame(row);
        });
    }
    m_findingsWindow->show();
    m_findingsWindow->raise();
    m_findingsWindow->activateWindow();
}

// ---------------------------------------------------------------------------
// Keyboard and wheel

void TForm1::FormKeyDown(int key)
{
    // NavigateKey works out the new row and an optional scroll position from the key, the current
    // row, the count and the viewport geometry. A negative row means the key changes nothing.
    const NavigationStep step = NavigateKey(key, m_session->current(), m_document->count(), ScrollBox1->scrollPosition(),
                                            ScrollBox1->viewport()->height(), frame::kHeight);
    if (step.row < 0)
        return;
    ActiveSelected(step.row);
    if (step.scroll)
        ScrollBox1->setScrollPosition(*step.scroll);
}

// A notch toward the user acts as the Down key.
void TForm1::FormMouseWheelDown() { FormKeyDown(Qt::Key_Down); }

void TForm1::FormMouseWheelUp() { FormKeyDown(Qt::Key_Up); }

namespace {

// Controls that use the arrow keys and the wheel themselves while they have the focus.
bool isEditingControl(const QWidget *widget, const QWidget *list)
{
    // Walks up from the widget to its window. Reaching the list first counts as not editing, even
    // though the list is itself an item view.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w == list)
            return false;
        if (qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w)
            || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w)
            || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QAbstractItemView *>(w)
            // The menu bar in keyboard mode (after Alt) holds the keyboard as well.
            || qobject_cast<const QMenuBar *>(w) || qobject_cast<const QMenu *>(w))
            return true;
        // The walk stops at the window's edge, so a dialog's parent chain is not searched.
        if (w->isWindow())
            break;
    }
    return false;
}

} // namespace

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Only key presses and wheel turns on widgets are handled; everything else passes through
    // unchanged.
    if ((type != QEvent::KeyPress && type != QEvent::Wheel) || !watched->isWidgetType())
        return QMainWindow::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    // Events for other windows are left alone, as are events that come while a popup or a modal
    // dialog is active.
    if (widget->window() != this || QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return QMainWindow::eventFilter(watched, event);

    QWidget *focused = QApplication::focusWidget();
    const bool editing = focused && focused->window() == this && isEditingControl(focused, ScrollBox1);
    if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Only these four keys are taken, and they are consumed; every other key goes on to its
        // widget.
        if ((key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Home || key == Qt::Key_End) && !editing) {
            FormKeyDown(key);
            return true;
        }
        return QMainWindow::eventFilter(watched, event);
    }

    // The wheel walks the list like the arrow keys, wherever the pointer is,
    // unless it turns over the editing control that has the focus.
    if (editing && isEditingControl(widget, ScrollBox1) && (widget == focused || widget->isAncestorOf(focused)))
        return QMainWindow::eventFilter(watched, event);
    auto *wheel = static_cast<QWheelEvent *>(event);
    // Small deltas add up. Three touchpad events of 40 make one 120 notch and move one row up; the
    // remainder is carried to the next event.
    m_wheelAccumulator += wheel->angleDelta().y();
    while (m_wheelAccumulator >= kWheelNotch) {
        m_wheelAccumulator -= kWheelNotch;
        FormMouseWheelUp();
    }
    while (m_wheelAccumulator <= -kWheelNotch) {
        m_wheelAccumulator += kWheelNotch;
        FormMouseWheelDown();
    }
    // The wheel event is consumed even when no full notch has built up, so the widget under the
    // pointer does not scroll on its own.
    return true;
}

void TForm1::WeekAtAGlance1Click()
{
    // Created on first use. Activating a program there selects it without scrolling the list.
    if (!m_weekWindow) {
        m_weekWindow = new WeekWindow(m_document, this);
        connect(m_weekWindow, &WeekWindow::programActivated, this, &TForm1::SelectFrameAt);
    }
    m_weekWindow->show();
    m_weekWindow->raise();
    m_weekWindow->activateWindow();
}

} // namespace horalis
