#include "ui/main/MainWindow.h"

#include "document/ProjectSession.h"
#include "model/ProjectDocument.h"
#include "storage/SettingsFile.h"
#include "text/Cp1252.h"
#include "text/LanguageManager.h"
#include "ui/Prompts.h"
#include "ui/UiLanguage.h"
#include "ui/access/AccessibleNames.h"
#include "ui/bulk/BulkEditCommands.h"
#include "ui/main/CommandContext.h"
#include "ui/main/EditCommands.h"
#include "ui/main/EditorPanel.h"
#include "ui/main/FileCommands.h"
#include "ui/main/FrameContent.h"
#include "ui/main/FrameDelegate.h"
#include "ui/main/HelpCommands.h"
#include "ui/main/OptionsCommands.h"
#include "ui/main/ProgramListModel.h"
#include "ui/main/ProgramListView.h"
#include "ui/main/ProgramSelection.h"
#include "ui/main/SendReceiveCommands.h"
#include "ui/main/ViewCommands.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

namespace horalis {

namespace {

const QString kTitlePrefix = QStringLiteral("Orvik Horalis Programmer Lite : ");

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
    InstallAccessibility();
    const QString exeDir = executableDirectory.isEmpty() ? QCoreApplication::applicationDirPath() : executableDirectory;
    // Installed, the program sits in /usr/bin: the first export then starts
    // at home rather than among the system's programs.
    const QString firstExport = IsSystemProgramFolder(exeDir) ? QDir::homePath() : exeDir;
    m_session->setExportPath(firstExport.endsWith(QLatin1Char('/')) ? firstExport : firstExport + QLatin1Char('/'));

    m_programList = new ProgramListView;
    m_programList->setModel(m_model);
    m_programList->setItemDelegate(new FrameDelegate(m_programList));
    m_programList->setAutoScroll(false);
    m_editorPanel = new EditorPanel(m_session, m_prompts);

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_programList, 1);
    layout->addWidget(m_editorPanel);
    setCentralWidget(central);

    m_selection = new ProgramSelection(this, m_session, m_model, m_programList);
    m_context = new CommandContext(this, m_session, m_prompts, m_selection);
    connect(m_editorPanel, &EditorPanel::focusReleaseRequested, m_context, &CommandContext::releaseFocus);
    buildMenusAndToolBar();
    m_bulk = new BulkEditCommands(m_session, m_programList, m_prompts, this);
    m_bulk->setPausedCheck([this] { return m_context->commandsPaused(); });
    m_bulk->attach(m_edit->menu(), m_file->menu(), m_file->exitAction(), m_edit->listActions());
    m_edit->setBulkCommands(m_bulk);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(true);

    // The title and the panel follow the project.
    connect(m_session, &ProjectSession::modifiedChanged, this, &QWidget::setWindowModified);
    connect(m_document, &ProjectDocument::propertiesChanged, this, &MainWindow::setTitleFromProject);
    connect(m_document, &ProjectDocument::resetDone, this, &MainWindow::setTitleFromProject);
    for (auto signal : {&ProjectDocument::programInserted, &ProjectDocument::programRemoved})
        connect(m_document, signal, this, &MainWindow::showPanelWhenPrograms);
    connect(m_document, &ProjectDocument::resetDone, this, &MainWindow::showPanelWhenPrograms);
    connect(m_context, &CommandContext::commandsResumed, this, &MainWindow::showPanelWhenPrograms);
    setTitleFromProject();

    // The settings file, written first from these defaults when it is missing.
    Settings settings = currentSettings();
    settings.language = DefaultLanguage(UserDefaultLangID());
    const FileResult read = ReadSettings(m_settingsPath, settings);
    if (!read.ok)
        m_startupError = read.describe(); // shown once the window is up
    setUiLanguage(settings.language);
    m_options->showLanguageChoice();
    m_session->setFileName(settings.ProjectFileName);
    m_session->setExportPath(settings.ExportPath);
    m_ioOption = settings.IOOption;
    m_ethernetOption = settings.EthernetOption;
    m_options->setVerifyAfterTransmit(settings.VerifyAfterTransmit != 0);
    m_options->setPortsUsed(settings.NetworkPortsUsed);

    announceLanguage();
    // Whoever changes the language (a menu command, a test), the window
    // re-captions itself through Qt's own event.
    connect(&LanguageManager::application(), &LanguageManager::languageChanged, this, [this] {
        m_options->showLanguageChoice();
        announceLanguage();
    });
    showPanelWhenPrograms();

    resize(987, 648);
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    m_programList->setFocus();
}

MainWindow::~MainWindow() = default;

ProgressDialog *MainWindow::progressDialog() const { return m_context->progressDialog(); }

void MainWindow::setStartupProject(const QString &fileName) { m_startupProject = fileName; }

void MainWindow::buildMenusAndToolBar()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    m_file = new FileCommands(m_context, bar);
    m_edit = new EditCommands(m_context, bar);
    m_view = new ViewCommands(m_context, bar);
    m_options = new OptionsCommands(m_context, bar);
    m_sendReceive = new SendReceiveCommands(m_context, m_options, bar);
    m_help = new HelpCommands(m_context, bar);
    for (QMenu *m : {m_file->menu(), m_edit->menu(), m_view->menu(), m_sendReceive->menu(), m_options->menu(),
                     m_help->menu()})
        bar->addMenu(m);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(24, 24));
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    m_toolBar->addActions(m_file->projectButtons());
    m_toolBar->addSeparator();
    m_toolBar->addActions(m_edit->programButtons());
    m_toolBar->addSeparator();
    m_toolBar->addActions(m_edit->clipboardButtons());
    m_toolBar->addSeparator();
    m_toolBar->addActions(m_file->scheduleButtons());
    for (QAction *a : m_toolBar->actions()) {
        if (QWidget *button = m_toolBar->widgetForAction(a); button && !a->isSeparator()) {
            button->setObjectName(a->objectName() + QStringLiteral("Button"));
            button->setFixedSize(40, 34);
            button->setFocusPolicy(Qt::NoFocus);
        }
    }
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    // A modal dialog opened from a button swallows the pointer's leave: the
    // button would stay drawn raised after the dialog closes.
    for (QAction *a : m_toolBar->actions()) {
        if (a->isSeparator())
            continue;
        connect(a, &QAction::triggered, this, [this] {
            for (QToolButton *button : m_toolBar->findChildren<QToolButton *>()) {
                if (button->testAttribute(Qt::WA_UnderMouse)
                    && !button->rect().contains(button->mapFromGlobal(QCursor::pos()))) {
                    button->setAttribute(Qt::WA_UnderMouse, false);
                    button->update();
                }
            }
        });
    }
}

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
        // Mapped first, then pictured: whichever comes first of the next
        // round of events and the window's first expose.
        if (QWindow *native = windowHandle())
            native->installEventFilter(this);
        QTimer::singleShot(0, this, &MainWindow::loadPictures);
        QTimer::singleShot(0, this, &MainWindow::activateFirstTime);
    }
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle())
        loadPictures();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::loadPictures()
{
    if (std::exchange(m_picturesLoaded, true))
        return;
    if (QWindow *native = windowHandle())
        native->removeEventFilter(this);
    LoadCommandIcons(this);
}

void MainWindow::activateFirstTime()
{
    if (!m_firstActivation)
        return;
    if (!m_startupError.isEmpty())
        m_prompts->error(this, std::exchange(m_startupError, QString()));
    // The file the user asked for is opened as Open would, and fails as
    // loudly; the last project of the settings only when it is still there.
    if (const QString given = std::exchange(m_startupProject, QString()); !given.isEmpty())
        m_file->openFile(given);
    else if (const QString last = m_session->fileName(); !last.isEmpty() && QFileInfo::exists(last))
        m_file->openFile(last);
    m_firstActivation = false;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!m_closed) {
        if (!m_file->savePrompt()) {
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

void MainWindow::setTitleFromProject()
{
    // [*] is where the desktop puts its modified mark.
    setWindowTitle(kTitlePrefix + cp1252::toUnicode(m_document->project().ProjectName) + QStringLiteral("[*]"));
}

void MainWindow::showPanelWhenPrograms()
{
    // A transfer holds the window as it is until it is over.
    if (!m_context->commandsPaused())
        m_editorPanel->setVisible(m_document->count() > 0);
}

Settings MainWindow::currentSettings() const
{
    Settings settings;
    settings.language = uiLanguage();
    settings.ComPortName = m_options->portName();
    settings.ProjectFileName = m_session->fileName();
    settings.ExportPath = m_session->exportPath();
    settings.IOOption = m_ioOption;
    settings.EthernetOption = m_ethernetOption;
    settings.VerifyAfterTransmit = m_options->verifyAfterTransmit() ? 1 : 0;
    settings.NetworkPortsUsed = m_options->portsUsed(); // the settings file keeps the network ones
    return settings;
}

// ---------------------------------------------------------------------------
// Languages and size

void MainWindow::announceLanguage()
{
    // QWidget hands the event on to every child widget (the panel, the
    // findings and week windows), and each re-captions itself in its changeEvent.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(this, &change);
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void MainWindow::retranslate()
{
    m_file->retranslate();
    m_edit->retranslate();
    m_view->retranslate();
    m_sendReceive->retranslate();
    m_options->retranslate();
    m_help->retranslate();
    m_model->refreshAll();
    updateMinimumSize();
}

void MainWindow::updateMinimumSize()
{
    // Below this the editor panel's boxes would be drawn over one another;
    // taken from the panel even while it is hidden, so the window does not
    // jump when the first program arrives.
    constexpr int kVisibleStrips = 3;
    const int width = qMax(m_editorPanel->minimumSizeHint().width(), m_toolBar->minimumSizeHint().width());
    const int chrome = menuBar()->sizeHint().height() + m_toolBar->sizeHint().height() + statusBar()->sizeHint().height();
    setMinimumSize(width, chrome + kVisibleStrips * frame::kHeight + EditorPanel::kExpandedHeight);
}

} // namespace horalis
