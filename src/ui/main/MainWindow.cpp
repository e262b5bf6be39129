#include "ui/main/MainWindow.h"

#include "document/ProjectSession.h"
#include "link/PlayerLink.h"
#include "link/Transfers.h"
#include "model/ProjectDocument.h"
#include "storage/SettingsFile.h"
#include "text/Cp1252.h"
#include "text/LanguageManager.h"
#include "ui/Prompts.h"
#include "ui/UiLanguage.h"
#include "ui/bulk/BulkEditCommands.h"
#include "ui/dialogs/PropertiesDialog.h"
#include "ui/dialogs/VerificationWindow.h"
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
constexpr int kWheelNotch = 120;

} // namespace

MainWindow::MainWindow(Prompts *prompts, const QString &settingsPath, const QString &executableDirectory, QWidget *parent)
    : QMainWindow(parent)
    , m_prompts(prompts)
    , m_settingsPath(settingsPath)
    , m_session(new ProjectSession(&LanguageManager::application(), this))
    , m_document(m_session->document())
    , m_model(new ProgramListModel(m_document, this))
{
    setObjectName(QStringLiteral("Form1"));
    const QString exeDir = executableDirectory.isEmpty() ? QCoreApplication::applicationDirPath() : executableDirectory;
    // Installed, the program sits in /usr/bin: the first export then starts
    // at home rather than among the system's programs.
    const QString firstExport = IsSystemProgramFolder(exeDir) ? QDir::homePath() : exeDir;
    m_session->setExportPath(firstExport.endsWith(QLatin1Char('/')) ? firstExport : firstExport + QLatin1Char('/'));

    m_programList = new ProgramListView;
    m_programList->setModel(m_model);
    m_programList->setItemDelegate(new FrameDelegate(m_programList));
    m_programList->setAutoScroll(false);
    connect(m_programList, &ProgramListView::frameClicked, this, &MainWindow::selectProgram);

    m_editorPanel = new EditorPanel(m_session, m_prompts);
    connect(m_editorPanel, &EditorPanel::focusReleaseRequested, this, &MainWindow::releaseFocus);

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_programList, 1);
    layout->addWidget(m_editorPanel);
    setCentralWidget(central);

    m_progressDialog = new ProgressDialog(this);
    m_progressDialog->setProgramList(m_programList);
    m_propertiesDialog = new PropertiesDialog(this);
    m_verificationWindow = new VerificationWindow(this);

    m_replyTimer = new QTimer(this);
    m_replyTimer->setObjectName(QStringLiteral("Timer1"));
    m_replyTimer->setInterval(kReplyTimeoutMs);
    m_replyTimer->setSingleShot(true);
    m_replyTimer->setTimerType(Qt::PreciseTimer);
    m_replyTimer->setProperty("tag", 0);
    connect(m_replyTimer, &QTimer::timeout, this, &MainWindow::replyTimedOut);
    m_link = new PlayerLink(this);
    connect(m_progressDialog, &ProgressDialog::linkRunEnded, this, &MainWindow::transferEnded);

    buildActions();
    buildMenusAndToolBar();
    m_bulkCommands = new BulkEditCommands(m_session, m_programList, m_prompts, this);
    m_bulkCommands->setPausedCheck([this] { return bool(m_commandsPaused); });
    m_bulkCommands->attach(m_editMenu, m_fileMenu, m_exitAction,
                           {m_cutAction, m_copyAction, m_pasteAction, m_deleteProgramAction, m_moveUpAction,
                            m_moveDownAction});
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(true);

    // The window follows the project: the current strip, the command states
    // and the title change when the session or the document says so.
    connect(m_session, &ProjectSession::currentChanged, this, &MainWindow::showCurrent);
    connect(m_session, &ProjectSession::clipboardChanged, this, &MainWindow::updateCommandStates);
    connect(m_session, &ProjectSession::modifiedChanged, this, &QWidget::setWindowModified);
    for (auto signal : {&ProjectDocument::programInserted, &ProjectDocument::programRemoved,
                        &ProjectDocument::programsSwapped})
        connect(m_document, signal, this, [this](int) { showCurrent(); });
    connect(m_document, &ProjectDocument::resetDone, this, &MainWindow::showCurrent);
    connect(m_document, &ProjectDocument::propertiesChanged, this, &MainWindow::setTitleFromProject);
    connect(m_document, &ProjectDocument::resetDone, this, &MainWindow::setTitleFromProject);
    setTitleFromProject();

    // The settings file, written first from these defaults when it is missing.
    Settings settings = currentSettings();
    settings.language = DefaultLanguage(UserDefaultLangID());
    const FileResult read = ReadSettings(m_settingsPath, settings);
    if (!read.ok)
        m_startupError = read.describe(); // shown once the window is up
    setLanguage(settings.language);
    m_session->setFileName(settings.ProjectFileName);
    m_session->setExportPath(settings.ExportPath);
    m_ioOption = settings.IOOption;
    m_ethernetOption = settings.EthernetOption;
    m_verifyAfterTransmitAction->setChecked(settings.VerifyAfterTransmit != 0);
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
    m_programList->setFocus();

    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() = default;

bool MainWindow::IsModified() const { return m_document->isModified(); }
int MainWindow::CurrentFrame() const { return m_session->current(); }
const ProgramList &MainWindow::ProgramClipboard() const { return m_session->clipboard(); }
QString MainWindow::ProjectFileName() const { return m_session->fileName(); }
QString MainWindow::ExportPath() const { return m_session->exportPath(); }
void MainWindow::setStartupProject(const QString &fileName) { m_startupProject = fileName; }
void MainWindow::setDateFormat(const DateFormat &format) { m_session->setDateFormat(format); }

// ---------------------------------------------------------------------------
// Start, activation, closing

bool MainWindow::event(QEvent *event)
{
    // Fonts, styles and captions change what the panel needs.
    if (event->type() == QEvent::LayoutRequest)
        updateMinimumSize();
    return QMainWindow::event(event);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_firstActivation && !m_activationQueued) {
        m_activationQueued = true;
        QTimer::singleShot(0, this, &MainWindow::activateFirstTime);
    }
}

void MainWindow::activateFirstTime()
{
    if (!m_firstActivation)
        return;
    if (!m_startupError.isEmpty())
        m_prompts->error(this, std::exchange(m_startupError, QString()));
    // The file the user asked for is opened as Open would, and fails as
    // loudly; the last project of the settings only when it is still there.
    if (const QString given = std::exchange(m_startupProject, QString()); !given.isEmpty()) {
        loadProjectFile(given);
        SelectFirstFrame();
        bringCurrentIntoView();
    } else if (const QString last = m_session->fileName(); !last.isEmpty() && QFileInfo::exists(last)) {
        loadProjectFile(last);
        SelectFirstFrame();
        bringCurrentIntoView();
    }
    m_firstActivation = false;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!m_closed) {
        if (!SavePrompt()) {
            event->ignore();
            return;
        }
        m_closed = true;
        const FileResult written = WriteSettings(m_settingsPath, currentSettings());
        if (!written.ok)
            m_prompts->error(this, written.describe());
    }
    event->accept();
}

void MainWindow::replyTimedOut()
{
    m_replyTimer->stop();
    m_replyTimer->setProperty("tag", 0);
}

void MainWindow::setTitleFromProject()
{
    // [*] is where the desktop puts its modified mark.
    setWindowTitle(kTitlePrefix + cp1252::toUnicode(m_document->project().ProjectName) + QStringLiteral("[*]"));
}

Settings MainWindow::currentSettings() const
{
    Settings settings;
    settings.language = uiLanguage();
    settings.ComPortName = m_comPortName;
    settings.ProjectFileName = m_session->fileName();
    settings.ExportPath = m_session->exportPath();
    settings.IOOption = m_ioOption;
    settings.EthernetOption = m_ethernetOption;
    settings.VerifyAfterTransmit = m_verifyAfterTransmitAction->isChecked() ? 1 : 0;
    return settings;
}

void MainWindow::releaseFocus()
{
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
}

// ---------------------------------------------------------------------------
// Selection: the session's current program is the one the list, the panel and
// the commands show; the user's choices only set it.

void MainWindow::showCurrent()
{
    const int row = m_session->current();
    if (m_shownCurrent != row && m_shownCurrent >= 0 && m_shownCurrent < m_document->count())
        m_model->refreshRow(m_shownCurrent);
    m_shownCurrent = row;
    m_programList->showCurrent(row);
    if (row >= 0)
        m_model->refreshRow(row);
    updateCommandStates();
}

void MainWindow::selectProgram(int row)
{
    if (row < 0 || row >= m_document->count())
        return;
    m_editorPanel->setCurrentRow(row);
    releaseFocus();
}

void MainWindow::SelectFirstFrame()
{
    if (m_document->count() == 0)
        return;
    selectProgram(0);
    m_programList->setScrollPosition(0);
}

void MainWindow::SelectFrameAt(int row)
{
    if (m_document->count() == 0)
        return;
    selectProgram(row);
}

void MainWindow::bringCurrentIntoView()
{
    // Only when the strip is out of sight, so that a visible selection does
    // not make the list jump.
    const int row = m_session->current();
    if (row < 0 || row >= m_document->count())
        return;
    const int top = row * frame::kHeight;
    const int bottom = top + frame::kHeight;
    const int position = m_programList->scrollPosition();
    const int height = m_programList->viewport()->height();
    if (top < position)
        m_programList->setScrollPosition(top);
    else if (bottom > position + height)
        m_programList->setScrollPosition(qMax(0, bottom - height));
}

void MainWindow::ScrollToFrame(int row)
{
    if (row >= 0 && row < m_document->count())
        m_programList->setScrollPosition(row * frame::kHeight);
}

void MainWindow::updateCommandStates()
{
    // A transfer holds every command paused until it is over.
    if (m_commandsPaused)
        return;
    const int count = m_document->count();
    const int current = m_session->current();
    const bool empty = count == 0;
    const bool canAdd = count < kMaxPrograms;
    for (QAction *a : {m_newProgramAction, m_newProgramButton})
        a->setEnabled(canAdd);
    for (QAction *a : {m_deleteProgramAction, m_deleteColorGroupMenu->menuAction(), m_deleteProgramButton, m_cutAction, m_copyAction, m_cutButton, m_copyButton})
        a->setEnabled(!empty);
    const bool hasCurrent = !empty && current >= 0 && current < count;
    for (QAction *a : {m_moveUpAction, m_moveUpButton})
        a->setEnabled(hasCurrent && current > 0);
    for (QAction *a : {m_moveDownAction, m_moveDownButton})
        a->setEnabled(hasCurrent && current < count - 1);
    for (QAction *a : {m_pasteAction, m_pasteButton})
        a->setEnabled(!m_session->clipboard().isEmpty());
    m_editorPanel->setVisible(!empty);
}

void MainWindow::checkSchedule()
{
    if (!m_findingsWindow) {
        m_findingsWindow = new FindingsWindow(m_document, this);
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

void MainWindow::navigateByKey(int key, Qt::KeyboardModifiers modifiers)
{
    const NavigationStep step = NavigateKey(key, m_session->current(), m_document->count(), m_programList->scrollPosition(),
                                            m_programList->viewport()->height(), frame::kHeight);
    if (step.row < 0)
        return;
    if (modifiers & Qt::ShiftModifier) {
        m_programList->extendSelectionTo(step.row);
        m_programList->setKeepSelection(true);
        selectProgram(step.row);
        m_programList->setKeepSelection(false);
    } else {
        selectProgram(step.row);
    }
    if (step.scroll)
        m_programList->setScrollPosition(*step.scroll);
}

void MainWindow::selectNextByWheel() { navigateByKey(Qt::Key_Down); }

void MainWindow::selectPreviousByWheel() { navigateByKey(Qt::Key_Up); }

namespace {

// Controls that use the arrow keys and the wheel themselves while they have the focus.
bool isEditingControl(const QWidget *widget, const QWidget *list)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w == list)
            return false;
        if (qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w)
            || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w)
            || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QAbstractItemView *>(w)
            // The menu bar in keyboard mode (after Alt) holds the keyboard as well.
            || qobject_cast<const QMenuBar *>(w) || qobject_cast<const QMenu *>(w))
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

} // namespace

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::Wheel) || !watched->isWidgetType())
        return QMainWindow::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != this || QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return QMainWindow::eventFilter(watched, event);

    QWidget *focused = QApplication::focusWidget();
    const bool editing = focused && focused->window() == this && isEditingControl(focused, m_programList);
    if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Home || key == Qt::Key_End) && !editing) {
            navigateByKey(key, static_cast<QKeyEvent *>(event)->modifiers());
            return true;
        }
        return QMainWindow::eventFilter(watched, event);
    }

    // The wheel walks the list like the arrow keys, wherever the pointer is,
    // unless it turns over the editing control that has the focus.
    if (editing && isEditingControl(widget, m_programList) && (widget == focused || widget->isAncestorOf(focused)))
        return QMainWindow::eventFilter(watched, event);
    auto *wheel = static_cast<QWheelEvent *>(event);
    m_wheelAccumulator += wheel->angleDelta().y();
    while (m_wheelAccumulator >= kWheelNotch) {
        m_wheelAccumulator -= kWheelNotch;
        selectPreviousByWheel();
    }
    while (m_wheelAccumulator <= -kWheelNotch) {
        m_wheelAccumulator += kWheelNotch;
        selectNextByWheel();
    }
    return true;
}

void MainWindow::showWeekAtAGlance()
{
    if (!m_weekWindow) {
        m_weekWindow = new WeekWindow(m_document, this);
        connect(m_weekWindow, &WeekWindow::programActivated, this, &MainWindow::SelectFrameAt);
    }
    m_weekWindow->show();
    m_weekWindow->raise();
    m_weekWindow->activateWindow();
}

} // namespace horalis
