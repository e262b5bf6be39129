#include "ui/main/TForm1.h"

#include "link/SerialDriver.h"
#include "link/Transfers.h"
#include "model/Palette.h"
#include "model/ProjectDocument.h"
#include "storage/ProjectFile.h"
#include "storage/ScheduleFile.h"
#include "storage/SettingsFile.h"
#include "text/Cp1252.h"
#include "text/ProgramText.h"
#include "ui/EditorTexts.h"
#include "ui/Prompts.h"
#include "ui/UiLanguage.h"
#include "ui/dialogs/ComPortDialog.h"
#include "ui/dialogs/TForm2.h"
#include "ui/dialogs/TForm3.h"
#include "ui/dialogs/TOKBottomDlg.h"
#include "ui/main/EditorPanel.h"
#include "schedule/CheckTexts.h"
#include "ui/schedule/ConfirmScheduleErrors.h"
#include "ui/schedule/FindingsWindow.h"
#include "ui/main/FrameContent.h"
#include "ui/main/FrameDelegate.h"
#include "ui/main/LinkCommands.h"
#include "ui/main/ListNavigation.h"
#include "ui/main/MainIcons.h"
#include "ui/main/ProgramListModel.h"
#include "ui/main/ProgramListView.h"
#include "ui/schedule/WeekWindow.h"
#include "schedule/AgendaTexts.h"

#include <QAbstractSpinBox>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <utility>

namespace horalis {

namespace {

const QString kTitlePrefix = QStringLiteral("Orvik Horalis Programmer Lite : ");
const QString kProjectFilter = QStringLiteral("Program (*.prg)");
const QString kScheduleFilter = QStringLiteral("fichier d'import Horalis (*.hls)");
constexpr int kWheelNotch = 120;

// A file failure in words: the program limit in the interface language, as
// the New Program command words it; the rest as the storage layer gives it.
QString fileMessage(const FileResult &result)
{
    if (result.reason == FileResult::Reason::TooManyPrograms)
        return Tr(13, 0);
    return result.describe();
}


} // namespace

TForm1::TForm1(Prompts *prompts, const QString &settingsPath, const QString &executableDirectory, QWidget *parent)
    : QMainWindow(parent)
    , m_prompts(prompts)
    , m_settingsPath(settingsPath)
    , m_document(new ProjectDocument(this))
    , m_model(new ProgramListModel(m_document, this))
{
    setObjectName(QStringLiteral("Form1"));
    const QString exeDir = executableDirectory.isEmpty() ? QCoreApplication::applicationDirPath() : executableDirectory;
    m_exportPath = exeDir.endsWith(QLatin1Char('/')) ? exeDir : exeDir + QLatin1Char('/');
    setTitleFromProject();

    ScrollBox1 = new ProgramListView;
    ScrollBox1->setModel(m_model);
    ScrollBox1->setItemDelegate(new FrameDelegate(ScrollBox1));
    ScrollBox1->setAutoScroll(false);
    connect(ScrollBox1, &ProgramListView::frameClicked, this, &TForm1::ActiveSelected);

    Panel1 = new EditorPanel(m_document, m_prompts);
    connect(Panel1, &EditorPanel::focusReleaseRequested, this, &TForm1::releaseFocus);

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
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
    m_driver = std::make_unique<SerialDriver>(Timer1);

    buildActions();
    buildMenusAndToolBar();
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(true);

    // The settings file, written first from these defaults when it is missing.
    Settings settings = currentSettings();
    settings.language = DefaultLanguage(UserDefaultLangID());
    const FileResult read = ReadSettings(m_settingsPath, settings);
    if (!read.ok)
        m_startupError = read.describe(); // shown once the window is up
    setLanguage(settings.language);
    m_projectFileName = settings.ProjectFileName;
    m_exportPath = settings.ExportPath;
    m_ioOption = settings.IOOption;
    m_ethernetOption = settings.EthernetOption;
    m_comPortName = QStringLiteral("NONE");

    ApplyLanguage();
    UpdateCommandStates();

    resize(987, 648);
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    ScrollBox1->setFocus();

    qApp->installEventFilter(this);
}

TForm1::~TForm1() = default;

bool TForm1::IsModified() const { return m_document->isModified(); }

// ---------------------------------------------------------------------------
// Actions, menus, tool bar

void TForm1::buildActions()
{
    auto action = [this](const char *name, const char *icon, const QKeySequence &shortcut, void (TForm1::*handler)()) {
        auto *a = new QAction(this);
        a->setObjectName(QLatin1String(name));
        if (icon)
            a->setIcon(MainIcon(icon));
        if (!shortcut.isEmpty())
            a->setShortcut(shortcut);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    New2 = action("New2", "new-project", QKeySequence(Qt::CTRL | Qt::Key_N), &TForm1::New2Click);
    Property1 = action("Property1", nullptr, QKeySequence(Qt::CTRL | Qt::Key_P), &TForm1::Property1Click);
    Open1 = action("Open1", "open", QKeySequence(Qt::CTRL | Qt::Key_O), &TForm1::Open1Click);
    Save1 = action("Save1", "save", QKeySequence(Qt::CTRL | Qt::Key_S), &TForm1::Save1Click);
    SaveAs1 = action("SaveAs1", nullptr, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S), &TForm1::SaveAs1Click);
    Export1 = action("Export1", "export", QKeySequence(Qt::Key_F9), &TForm1::Export1Click);
    Import1 = action("Import1", "import", QKeySequence(Qt::Key_F12), &TForm1::Import1Click);
    Exit1 = action("Exit1", nullptr, {}, &TForm1::Exit1Click);
    // The trace of the export has no entry in the text tables: one caption for every language.
    Verification1 = action("Verification1", nullptr, {}, &TForm1::Verification1Click);
    Verification1->setText(QStringLiteral("&Verification..."));

    Transmit1 = action("Transmit1", nullptr, {}, &TForm1::Transmit1Click);
    Receive1 = action("Receive1", nullptr, {}, &TForm1::Receive1Click);
    RS2321 = action("RS2321", nullptr, {}, &TForm1::RS2321Click);

    New1 = action("New1", "new-program", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N), &TForm1::SpeedButton1Click);
    Delete1 = action("Delete1", "delete", QKeySequence(Qt::Key_Delete), &TForm1::SpeedButton2Click);
    Couper1 = action("Couper1", "cut", QKeySequence(Qt::CTRL | Qt::Key_X), &TForm1::Couper1Click);
    Copier1 = action("Copier1", "copy", QKeySequence(Qt::CTRL | Qt::Key_C), &TForm1::Copier1Click);
    Coller1 = action("Coller1", "paste", QKeySequence(Qt::CTRL | Qt::Key_V), &TForm1::Coller1Click);
    MoveProgramUp1 = action("MoveProgramUp1", "move-up", QKeySequence(Qt::CTRL | Qt::Key_U), &TForm1::MoveProgramUp1Click);
    MoveProgramDown1 =
        action("MoveProgramDown1", "move-down", QKeySequence(Qt::CTRL | Qt::Key_D), &TForm1::MoveProgramDown1Click);
    CheckSchedule1 = action("CheckSchedule1", nullptr, QKeySequence(Qt::Key_F7), &TForm1::CheckSchedule1Click);

    English1 = action("English1", nullptr, {}, &TForm1::English1Click);
    French1 = action("French1", nullptr, {}, &TForm1::French1Click);
    Espaol1 = action("Espaol1", nullptr, {}, &TForm1::Espaol1Click);
    Deutsch1 = action("Deutsch1", nullptr, {}, &TForm1::Deutsch1Click);
    m_languageGroup = new QActionGroup(this);
    for (QAction *a : {English1, French1, Espaol1, Deutsch1}) {
        a->setCheckable(true);
        m_languageGroup->addAction(a);
    }
    // Fixed captions: the same in every language.
    English1->setText(QStringLiteral("&English"));
    French1->setText(QStringLiteral("&Français"));
    Espaol1->setText(QStringLiteral("E&spañol"));
    Deutsch1->setText(QStringLiteral("&Deutsch"));

    About1 = action("About1", nullptr, QKeySequence(Qt::Key_F1), &TForm1::About1Click);
    HomePage1 = action("HomePage1", nullptr, {}, &TForm1::HomePage1Click);
    SendEmailToSupport1 = action("SendEmailToSupport1", nullptr, {}, &TForm1::SendEmailToSupport1Click);

    // Tool bar buttons: their own actions, without shortcuts (the menu items carry them).
    SpeedButton10 = action("SpeedButton10", "new-project", {}, &TForm1::New2Click);
    SpeedButton8 = action("SpeedButton8", "open", {}, &TForm1::Open1Click);
    SpeedButton9 = action("SpeedButton9", "save", {}, &TForm1::Save1Click);
    SpeedButton1 = action("SpeedButton1", "new-program", {}, &TForm1::SpeedButton1Click);
    SpeedButton2 = action("SpeedButton2", "delete", {}, &TForm1::SpeedButton2Click);
    SpeedButton7 = action("SpeedButton7", "cut", {}, &TForm1::Couper1Click);
    SpeedButton6 = action("SpeedButton6", "copy", {}, &TForm1::Copier1Click);
    SpeedButton5 = action("SpeedButton5", "paste", {}, &TForm1::Coller1Click);
    SpeedButton25 = action("SpeedButton25", "move-up", {}, &TForm1::MoveProgramUp1Click);
    SpeedButton26 = action("SpeedButton26", "move-down", {}, &TForm1::MoveProgramDown1Click);
    SpeedButton11 = action("SpeedButton11", "export", {}, &TForm1::Export1Click);
    SpeedButton24 = action("SpeedButton24", "import", {}, &TForm1::Import1Click);
}

void TForm1::buildMenusAndToolBar()
{
    auto menu = [this](QWidget *parent, const char *name) {
        auto *m = new QMenu(parent);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    File1 = menu(bar, "File1");
    File1->addActions({New2, Property1, Open1, Save1, SaveAs1});
    File1->addSeparator();
    File1->addActions({Export1, Import1, Verification1});
    File1->addSeparator();
    File1->addAction(Exit1);

    Edit1 = menu(bar, "Edit1");
    Edit1->addActions({New1, Delete1});
    Edit1->addSeparator();
    Edit1->addActions({Couper1, Copier1, Coller1});
    Edit1->addSeparator();
    DeleteGroupOfColor1 = menu(Edit1, "DeleteGroupOfColor1");
    for (int group = 1; group <= kColorGroupCount; ++group) {
        QAction *entry = DeleteGroupOfColor1->addAction(ColorSwatchIcon(PaletteColor(group)), ZeroPadded(group, 3));
        entry->setObjectName(QStringLiteral("ColorGroup") + QString::number(26 + group));
        entry->setData(group);
        connect(entry, &QAction::triggered, this, [this, group] { ColorGroup27Click(group); });
    }
    Edit1->addMenu(DeleteGroupOfColor1);
    Edit1->addSeparator();
    Edit1->addActions({MoveProgramUp1, MoveProgramDown1});
    Edit1->addSeparator();
    Edit1->addAction(CheckSchedule1);

    SendReceive1 = menu(bar, "SendReceive1");
    SendReceive1->addActions({Transmit1, Receive1});

    Options1 = menu(bar, "Options1");
    Options1->addAction(RS2321);
    Options1->addSeparator();
    Language1 = menu(Options1, "Language1");
    Language1->addActions({English1, French1, Espaol1, Deutsch1});
    Options1->addMenu(Language1);

    Help1 = menu(bar, "Help1");
    Help1->addAction(About1);
    Help1->addSeparator();
    Web1 = menu(Help1, "Web1");
    Web1->addActions({HomePage1, SendEmailToSupport1});
    Help1->addMenu(Web1);

    View1 = menu(bar, "View1");
    WeekAtAGlance1 = View1->addAction(QString(), this, &TForm1::WeekAtAGlance1Click);
    WeekAtAGlance1->setObjectName(QStringLiteral("WeekAtAGlance1"));

    for (QMenu *m : {File1, Edit1, View1, SendReceive1, Options1, Help1})
        bar->addMenu(m);

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(24, 24));
    ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
    ToolBar1->addActions({SpeedButton10, SpeedButton8, SpeedButton9});
    ToolBar1->addSeparator();
    ToolBar1->addActions({SpeedButton1, SpeedButton2});
    ToolBar1->addSeparator();
    ToolBar1->addActions({SpeedButton7, SpeedButton6, SpeedButton5, SpeedButton25, SpeedButton26});
    ToolBar1->addSeparator();
    ToolBar1->addActions({SpeedButton11, SpeedButton24});
    for (QAction *a : ToolBar1->actions()) {
        if (QWidget *button = ToolBar1->widgetForAction(a); button && !a->isSeparator()) {
            button->setObjectName(a->objectName() + QStringLiteral("Button"));
            button->setFixedSize(40, 34);
            button->setFocusPolicy(Qt::NoFocus);
        }
    }
    addToolBar(Qt::TopToolBarArea, ToolBar1);

    // A modal dialog opened from a button swallows the pointer's leave: the
    // button would stay drawn raised after the dialog closes.
    for (QAction *a : ToolBar1->actions()) {
        if (a->isSeparator())
            continue;
        connect(a, &QAction::triggered, this, [this] {
            for (QToolButton *button : ToolBar1->findChildren<QToolButton *>()) {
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
    if (m_firstActivation && !m_activationQueued) {
        m_activationQueued = true;
        QTimer::singleShot(0, this, &TForm1::FormActivate);
    }
}

void TForm1::FormActivate()
{
    if (!m_firstActivation)
        return;
    bool clean = true;
    if (!m_startupError.isEmpty())
        m_prompts->error(this, std::exchange(m_startupError, QString()));
    if (!m_projectFileName.isEmpty() && QFileInfo::exists(m_projectFileName)) {
        clean = loadProjectFile();
        SelectFirstFrame();
        bringCurrentIntoView();
    }
    ApplyLanguage();
    UpdateCommandStates();
    // A project that could only be read in part is not a save point.
    if (clean)
        m_document->takeSavedCopy();
    m_firstActivation = false;
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (!m_closed) {
        m_closed = true;
        SavePrompt();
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

void TForm1::setTitleFromProject()
{
    setWindowTitle(kTitlePrefix + cp1252::toUnicode(m_document->project().ProjectName));
}

// ---------------------------------------------------------------------------
// Project commands

void TForm1::SavePrompt()
{
    if (IsModified() && m_prompts->askYesNo(this, Tr(14, 5)))
        Save1Click();
}

void TForm1::New2Click()
{
    SavePrompt();
    Form3->ResetForNewProject();
    if (m_prompts->execDialog(Form3) != QDialog::Accepted)
        return;
    runProgress(TOKBottomDlg1::ClearProject, [this](TOKBottomDlg1 &dialog) { return ClearProject(dialog); });
    TOrvikGroup project = TOrvikGroup::NewProject();
    Form3->TransferInto(project);
    m_document->setProject(project);
    setTitleFromProject();
    m_document->takeSavedCopy();
    UpdateCommandStates();
}

void TForm1::Property1Click()
{
    Form3->LoadFrom(m_document->project());
    if (m_prompts->execDialog(Form3) != QDialog::Accepted)
        return;
    TOrvikGroup project = m_document->project();
    Form3->TransferInto(project);
    m_document->setProject(project);
    setTitleFromProject();
}

QString TForm1::fileDialogFolder() const
{
    // Where the user last worked, never the process's working directory.
    if (!m_projectFileName.isEmpty()) {
        const QFileInfo project(m_projectFileName);
        if (project.absoluteDir().exists())
            return project.absolutePath();
    }
    if (!m_exportPath.isEmpty() && QFileInfo(m_exportPath).isDir())
        return QFileInfo(m_exportPath).absoluteFilePath();
    return QDir::homePath();
}

void TForm1::Open1Click()
{
    SavePrompt();
    const QString fileName = m_prompts->openFile(this, kProjectFilter, fileDialogFolder());
    if (!fileName.isEmpty()) {
        runProgress(TOKBottomDlg1::ClearProject, [this](TOKBottomDlg1 &dialog) { return ClearProject(dialog); });
        m_projectFileName = fileName;
        loadProjectFile();
        SelectFirstFrame();
        bringCurrentIntoView();
    }
    UpdateCommandStates();
}

void TForm1::Save1Click()
{
    if (!m_projectFileName.isEmpty() && QFileInfo::exists(m_projectFileName))
        writeProject(m_projectFileName);
    else
        SaveAs1Click();
}

void TForm1::SaveAs1Click()
{
    const QString fileName = m_prompts->saveFile(this, kProjectFilter, QStringLiteral("prg"), fileDialogFolder());
    if (fileName.isEmpty())
        return;
    m_projectFileName = fileName;
    writeProject(fileName);
}

bool TForm1::writeProject(const QString &path)
{
    const ProjectData data{m_document->project(), m_document->programs()};
    const FileResult result = WriteProjectFile(path, data, m_dateFormat);
    if (!result.ok) {
        m_prompts->error(this, result.describe());
        return false;
    }
    m_document->takeSavedCopy();
    return true;
}

void TForm1::Exit1Click() { close(); }

void TForm1::Export1Click()
{
    if (!ConfirmDespiteScheduleErrors(*m_prompts, this, m_document->programs()))
        return;
    const QString directory = m_prompts->chooseDirectory(this, m_exportPath);
    if (directory.isEmpty())
        return;
    m_exportPath = directory;
    FileResult result;
    runProgress(TOKBottomDlg1::Export, [this, &result](TOKBottomDlg1 &dialog) -> quint8 {
        dialog.start255();
        QStringList verification;
        OKBottomDlg->clearLines();
        result = ExportSchedule(m_document->programs(), m_exportPath, m_dateFormat,
                                [&dialog](int n) { dialog.advance255(n); }, &verification);
        OKBottomDlg->setLines(verification);
        dialog.showFinalization();
        return result.ok ? 0 : 1;
    });
    if (result.ok)
        m_prompts->warn(this, Tr(14, 10));
    else
        m_prompts->error(this, result.describe());
}

void TForm1::Import1Click()
{
    SavePrompt();
    const QString fileName = m_prompts->openFile(this, kScheduleFilter, fileDialogFolder());
    if (fileName.isEmpty())
        return;
    Form3->ResetForNewProject();
    runProgress(TOKBottomDlg1::ClearProject, [this](TOKBottomDlg1 &dialog) { return ClearProject(dialog); });
    FileResult result;
    runProgress(TOKBottomDlg1::Import, [this, &result, &fileName](TOKBottomDlg1 &dialog) -> quint8 {
        OKBottomDlg->clearLines();
        dialog.start255();
        ProgramList programs;
        result = ImportSchedule(fileName, programs, [&dialog](int n) { dialog.advance255(n); });
        // Whatever was read before a failure stays in the list.
        m_document->replaceAll(ProjectData{m_document->project(), programs});
        SetCurrentFrame(m_document->count() - 1);
        dialog.showFinalization();
        loadEditorPanel();
        return result.ok ? 0 : 1;
    });
    if (result.ok)
        m_prompts->warn(this, Tr(14, 14));
    else
        m_prompts->error(this, fileMessage(result));
    SelectFirstFrame();
    bringCurrentIntoView();
    UpdateCommandStates();
}

void TForm1::About1Click()
{
    if (!Form2)
        Form2 = new TForm2(this);
    m_prompts->execDialog(Form2);
}

void TForm1::HomePage1Click() { QDesktopServices::openUrl(HomePageUrl()); }

void TForm1::SendEmailToSupport1Click() { QDesktopServices::openUrl(SupportMailUrl()); }

void TForm1::Verification1Click()
{
    // Beside the main window, not modal: the trace is read against the list.
    OKBottomDlg->show();
    OKBottomDlg->raise();
    OKBottomDlg->activateWindow();
}

// ---------------------------------------------------------------------------
// Player link

void TForm1::Transmit1Click()
{
    if (m_transferRunning || !ConfirmDespiteScheduleErrors(*m_prompts, this, m_document->programs())
        || !m_prompts->askYesNo(this, Tr(14, 1)))
        return;
    // What goes out is the project as it stands when the user said yes.
    const ProgramList programs = m_document->programs();
    const Text name = m_document->project().ProjectName;
    statusBar()->clearMessage();
    const LinkResult result = runTransfer(TOKBottomDlg1::Transmit, [this, &programs, &name](const TransferHooks &hooks) {
        return TransmitPrograms(*m_driver, programs, name, hooks);
    });
    if (result == LinkResult::Ok)
        showTransferNote(editor_text::kOneProgramTransmitted, editor_text::kProgramsTransmitted, int(programs.size()));
}

void TForm1::CheckSchedule1Click()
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

void TForm1::Receive1Click()
{
    if (m_transferRunning || !m_prompts->askYesNo(this, Tr(14, 6)))
        return;
    statusBar()->clearMessage();
    const int before = m_document->count();
    const LinkResult result = runTransfer(TOKBottomDlg1::Receive, [this](const TransferHooks &hooks) {
        const LinkResult code = ReceivePrograms(
            *m_driver, [this](const TOrvikProg &program) { return takeReceivedProgram(program); }, hooks);
        loadEditorPanel();
        return code;
    });
    bringCurrentIntoView();
    if (result == LinkResult::Ok)
        showTransferNote(editor_text::kOneProgramReceived, editor_text::kProgramsReceived, m_document->count() - before);
}

bool TForm1::takeReceivedProgram(const TOrvikProg &program)
{
    const int row = m_document->appendNewProgram();
    if (row < 0)
        return false; // full: the receive shows the program limit itself
    m_document->modifyProgram(row, [&program](TOrvikProg &added) { added = program; });
    SetCurrentFrame(row);
    return true;
}

LinkResult TForm1::runTransfer(TOKBottomDlg1::Mode mode,
                               const std::function<LinkResult(const TransferHooks &)> &transfer)
{
    m_transferRunning = true;
    LinkResult result = LinkResult::Ok;
    {
        const CommandsPaused paused(this);
        runProgress(mode, [this, &transfer, &result](TOKBottomDlg1 &dialog) -> quint8 {
            const TransferHooks hooks = ProgressHooks(dialog, *m_prompts);
            result = RunOnPort(*m_driver, m_comPortName, [&transfer, &hooks] { return transfer(hooks); }, hooks);
            return quint8(result);
        });
    }
    m_transferRunning = false;
    UpdateCommandStates();
    releaseFocus();
    return result;
}

void TForm1::showTransferNote(const OwnText &one, const OwnText &many, int count)
{
    // A passing note: the errors have their message boxes, success needs no click.
    constexpr int kNoteMs = 8000;
    statusBar()->showMessage(count == 1 ? Tr(one) : Tr(many).arg(count), kNoteMs);
}

void TForm1::RS2321Click()
{
    if (m_transferRunning)
        return;
    if (!m_comPortDialog)
        m_comPortDialog = new ComPortDialog(this);
    const QString port = ChooseComPort(*m_prompts, *m_comPortDialog, m_comPortName, m_typedPorts);
    if (!port.isEmpty())
        m_comPortName = port;
    releaseFocus();
}

// ---------------------------------------------------------------------------
// The progress dialog's operations

void TForm1::runProgress(TOKBottomDlg1::Mode mode, TOKBottomDlg1::Operation operation)
{
    OKBottomDlg1->setOperation(mode, std::move(operation));
    OKBottomDlg1->run();
    OKBottomDlg1->setOperation(mode, {});
}

bool TForm1::loadProjectFile()
{
    m_loadError.clear();
    runProgress(TOKBottomDlg1::LoadProject, [this](TOKBottomDlg1 &dialog) { return LoadProject(dialog); });
    if (m_loadError.isEmpty())
        return true;
    m_prompts->error(this, std::exchange(m_loadError, QString()));
    return false;
}

quint8 TForm1::LoadProject(TOKBottomDlg1 &dialog)
{
    dialog.startSteps(1);
    ProjectData data;
    const FileResult result = ReadProjectFile(m_projectFileName, data, m_dateFormat, [&dialog](int done, int total) {
        dialog.ProgressBar1->setMaximum(qMax(total, 1));
        dialog.step();
        dialog.setWindowTitle(Tr(14, 12) + QString::number(done) + Tr(14, 11) + QString::number(total));
    });
    Panel1->setCurrentRow(-1);
    // The programs read before a failure stay.
    m_document->replaceAll(data);
    m_current = -1;
    SetCurrentFrame(m_document->count() - 1);
    setTitleFromProject();
    if (!result.ok) {
        // The file could not be read whole: Save must not overwrite it with
        // the part that was read, so the project no longer names it.
        m_projectFileName.clear();
        m_loadError = fileMessage(result);
        return 1;
    }
    dialog.showFinalization();
    m_document->takeSavedCopy();
    return 0;
}

quint8 TForm1::ClearProject(TOKBottomDlg1 &dialog)
{
    const int total = m_document->count();
    dialog.startSteps(total);
    Panel1->setCurrentRow(-1);
    m_current = -1;
    ScrollBox1->showCurrent(-1);
    while (m_document->count() > 0) {
        m_document->removeProgram(m_document->count() - 1);
        dialog.step();
        dialog.setWindowTitle(Tr(14, 13) + QString::number(m_document->count()) + Tr(14, 11) + QString::number(total));
    }
    m_document->setProject(TOrvikGroup::NewProject());
    m_projectFileName.clear();
    setTitleFromProject();
    m_document->takeSavedCopy();
    return 0;
}

quint8 TForm1::DeleteColorGroup(TOKBottomDlg1 &dialog, int group)
{
    const quint32 color = PaletteColor(group);
    const int total = m_document->countOfColor(color);
    dialog.startSteps(total);
    Panel1->setCurrentRow(-1);
    for (int i = 1; i <= total; ++i) {
        const int position = m_document->lastPositionOfColor(color);
        m_document->removeProgram(position - 1);
        dialog.step();
        dialog.setWindowTitle(Tr(14, 13) + QString::number(i) + Tr(14, 11) + QString::number(total));
    }
    m_current = -1;
    ScrollBox1->setScrollPosition(0);
    if (m_document->count() > 0) {
        SelectFrameAt(0);
        SetCurrentFrame(0);
        ScrollToFrame(0);
    } else {
        ScrollBox1->showCurrent(-1);
    }
    loadEditorPanel();
    return 0;
}

// ---------------------------------------------------------------------------
// List commands

void TForm1::SpeedButton1Click()
{
    if (m_document->isFull()) {
        m_prompts->warn(this, Tr(13, 0));
    } else {
        const int row = m_document->appendNewProgram();
        SetCurrentFrame(row);
        ScrollToFrame(row);
        loadEditorPanel();
    }
    UpdateCommandStates();
}

void TForm1::SpeedButton2Click()
{
    if (m_document->count() > 0 && m_current >= 0 && m_prompts->askYesNo(this, Tr(14, 0))) {
        DeleteCurrentProgram();
        SelectFrameAt(m_current);
        SetCurrentFrame(m_current);
        ScrollToFrame(m_current);
        loadEditorPanel();
    }
    UpdateCommandStates();
}

void TForm1::DeleteCurrentProgram()
{
    const int position = m_current;
    const int countBefore = m_document->count();
    Panel1->setCurrentRow(-1);
    m_document->removeProgram(position);
    if (m_document->count() == 0) {
        m_current = -1;
        ScrollBox1->showCurrent(-1);
    } else {
        SetCurrentFrame(position == countBefore - 1 ? position - 1 : position);
    }
    ScrollBox1->setScrollPosition(0);
}

void TForm1::Copier1Click()
{
    if (m_current < 0 || m_current >= m_document->count())
        return;
    TOrvikProg copy;
    copy.Assign(m_document->program(m_current), false);
    m_clipboard = {copy};
    UpdateCommandStates();
}

void TForm1::Couper1Click()
{
    Copier1Click();
    if (m_document->count() > 0 && m_current >= 0) {
        DeleteCurrentProgram();
        SetCurrentFrame(m_current);
        ScrollToFrame(m_current);
        loadEditorPanel();
    }
    UpdateCommandStates();
}

void TForm1::Coller1Click()
{
    for (const TOrvikProg &copied : std::as_const(m_clipboard)) {
        if (m_document->isFull())
            continue;
        SpeedButton1Click();
        const int row = m_document->count() - 1;
        m_document->modifyProgram(row, [&copied](TOrvikProg &program) { program.Assign(copied, false); });
        SetCurrentFrame(m_current);
        ScrollToFrame(m_current);
        loadEditorPanel();
        UpdateCommandStates();
    }
}

void TForm1::MoveProgramUp1Click()
{
    const int p = m_current;
    if (m_document->count() > 0 && p > 0) {
        m_document->swapWithNext(p - 1);
        SetCurrentFrame(p - 1);
        ScrollToFrame(p - 1);
    }
    UpdateCommandStates();
}

void TForm1::MoveProgramDown1Click()
{
    const int p = m_current;
    if (m_document->count() > 0 && p >= 0 && p < m_document->count() - 1) {
        m_document->swapWithNext(p);
        SetCurrentFrame(p + 1);
        ScrollToFrame(p + 1);
    }
    UpdateCommandStates();
}

void TForm1::ColorGroup27Click(int group)
{
    if (group >= 1 && group <= kColorGroupCount && m_document->count() > 0 && m_current >= 0
        && m_prompts->askYesNo(this, Tr(14, 15))) {
        runProgress(TOKBottomDlg1::DeleteColorGroup,
                    [this, group](TOKBottomDlg1 &dialog) { return DeleteColorGroup(dialog, group); });
    }
    UpdateCommandStates();
}

// ---------------------------------------------------------------------------
// Selection

void TForm1::SetCurrentFrame(int row)
{
    if (row < 0 || row >= m_document->count())
        return;
    m_current = row;
    ScrollBox1->showCurrent(row);
    Panel1->setCurrentRow(row);
    m_model->refreshRow(row);
}

void TForm1::ActiveSelected(int row)
{
    if (row < 0 || row >= m_document->count())
        return;
    m_model->refreshRow(m_current);
    SetCurrentFrame(row);
    Panel1->LoadEditorPanel();
    releaseFocus();
    UpdateCommandStates();
}

void TForm1::SelectFirstFrame()
{
    if (m_document->count() == 0)
        return;
    ActiveSelected(0);
    ScrollBox1->setScrollPosition(0);
    releaseFocus();
}

void TForm1::SelectFrameAt(int row)
{
    if (m_document->count() == 0)
        return;
    ActiveSelected(row);
    releaseFocus();
}

void TForm1::bringCurrentIntoView()
{
    // Only when the strip is out of sight, so that a visible selection does
    // not make the list jump.
    if (m_current < 0 || m_current >= m_document->count())
        return;
    const int top = m_current * frame::kHeight;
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
    if (row >= 0 && row < m_document->count())
        ScrollBox1->setScrollPosition(row * frame::kHeight);
}

void TForm1::loadEditorPanel()
{
    Panel1->setCurrentRow(m_current);
    Panel1->LoadEditorPanel();
}

Settings TForm1::currentSettings() const
{
    Settings settings;
    settings.language = uiLanguage();
    settings.ComPortName = m_comPortName;
    settings.ProjectFileName = m_projectFileName;
    settings.ExportPath = m_exportPath;
    settings.IOOption = m_ioOption;
    settings.EthernetOption = m_ethernetOption;
    return settings;
}

void TForm1::releaseFocus()
{
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
}

void TForm1::UpdateCommandStates()
{
    const int count = m_document->count();
    const bool empty = count == 0;
    const bool canAdd = count < kMaxPrograms;
    for (QAction *a : {New1, SpeedButton1})
        a->setEnabled(canAdd);
    for (QAction *a : {Delete1, DeleteGroupOfColor1->menuAction(), SpeedButton2, Couper1, Copier1, SpeedButton7, SpeedButton6})
        a->setEnabled(!empty);
    const bool current = !empty && m_current >= 0 && m_current < count;
    for (QAction *a : {MoveProgramUp1, SpeedButton25})
        a->setEnabled(current && m_current > 0);
    for (QAction *a : {MoveProgramDown1, SpeedButton26})
        a->setEnabled(current && m_current < count - 1);
    for (QAction *a : {Coller1, SpeedButton5})
        a->setEnabled(!m_clipboard.isEmpty());
    Panel1->setVisible(!empty);
}

// ---------------------------------------------------------------------------
// Keyboard and wheel

void TForm1::FormKeyDown(int key)
{
    const NavigationStep step = NavigateKey(key, m_current, m_document->count(), ScrollBox1->scrollPosition(),
                                            ScrollBox1->viewport()->height(), frame::kHeight);
    if (step.row < 0)
        return;
    ActiveSelected(step.row);
    if (step.scroll)
        ScrollBox1->setScrollPosition(*step.scroll);
}

void TForm1::FormMouseWheelDown() { FormKeyDown(Qt::Key_Down); }

void TForm1::FormMouseWheelUp() { FormKeyDown(Qt::Key_Up); }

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

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::Wheel) || !watched->isWidgetType())
        return QMainWindow::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != this || QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return QMainWindow::eventFilter(watched, event);

    QWidget *focused = QApplication::focusWidget();
    const bool editing = focused && focused->window() == this && isEditingControl(focused, ScrollBox1);
    if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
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
    m_wheelAccumulator += wheel->angleDelta().y();
    while (m_wheelAccumulator >= kWheelNotch) {
        m_wheelAccumulator -= kWheelNotch;
        FormMouseWheelUp();
    }
    while (m_wheelAccumulator <= -kWheelNotch) {
        m_wheelAccumulator += kWheelNotch;
        FormMouseWheelDown();
    }
    return true;
}

// ---------------------------------------------------------------------------
// Languages

void TForm1::setLanguage(Language language)
{
    setUiLanguage(language);
    const Language current = uiLanguage();
    French1->setChecked(current == kFrench);
    English1->setChecked(current == kEnglish);
    Espaol1->setChecked(current == kSpanish);
    Deutsch1->setChecked(current == kGerman);
}

void TForm1::French1Click()
{
    setLanguage(kFrench);
    ApplyLanguage();
}

void TForm1::English1Click()
{
    setLanguage(kEnglish);
    ApplyLanguage();
}

void TForm1::Espaol1Click()
{
    setLanguage(kSpanish);
    ApplyLanguage();
}

void TForm1::Deutsch1Click()
{
    setLanguage(kGerman);
    ApplyLanguage();
}

void TForm1::ApplyLanguage()
{
    const QList<QAction *> file{File1->menuAction(), New2, Property1, Open1, Save1, SaveAs1, Export1, Exit1, Import1};
    for (int row = 0; row < file.size(); ++row)
        file[row]->setText(Tr(3, row));
    const QList<QAction *> edit{Edit1->menuAction(), New1, Delete1, Couper1, Copier1, Coller1,
                                DeleteGroupOfColor1->menuAction(), MoveProgramUp1, MoveProgramDown1};
    for (int row = 0; row < edit.size(); ++row)
        edit[row]->setText(Tr(4, row));
    SendReceive1->menuAction()->setText(Tr(5, 0));
    Transmit1->setText(Tr(5, 1));
    Receive1->setText(Tr(5, 2));
    CheckSchedule1->setText(horalis::Tr(CheckText::MenuItem, uiLanguage()));
    if (m_findingsWindow)
        m_findingsWindow->applyLanguage();
    Options1->menuAction()->setText(Tr(6, 0));
    RS2321->setText(Tr(6, 1));
    Language1->menuAction()->setText(Tr(7, 0));
    English1->setText(Tr(7, 1));
    French1->setText(Tr(7, 2));
    const QList<QAction *> help{Help1->menuAction(), About1, Web1->menuAction(), HomePage1, SendEmailToSupport1};
    for (int row = 0; row < help.size(); ++row)
        help[row]->setText(Tr(8, row));

    const QList<QAction *> hints{SpeedButton1, SpeedButton2, SpeedButton7, SpeedButton6, SpeedButton5, SpeedButton10,
                                 SpeedButton8, SpeedButton9, SpeedButton11, SpeedButton24, SpeedButton25, SpeedButton26};
    for (int i = 0; i < hints.size(); ++i) {
        hints[i]->setToolTip(Tr(1, i + 2));
        hints[i]->setText(Tr(1, i + 2));
    }

    View1->menuAction()->setText(Tr(agenda_text::kViewMenu, uiLanguage()));
    WeekAtAGlance1->setText(Tr(agenda_text::kWeekAtAGlance, uiLanguage()));
    if (m_weekWindow)
        m_weekWindow->ApplyLanguage();

    m_model->refreshAll();
    Panel1->ApplyLanguage();
    updateMinimumSize();
}

void TForm1::updateMinimumSize()
{
    // Below this the editor panel's boxes would be drawn over one another;
    // taken from the panel even while it is hidden, so the window does not
    // jump when the first program arrives.
    constexpr int kVisibleStrips = 3;
    const int width = qMax(Panel1->minimumSizeHint().width(), ToolBar1->minimumSizeHint().width());
    const int chrome = menuBar()->sizeHint().height() + ToolBar1->sizeHint().height() + statusBar()->sizeHint().height();
    setMinimumSize(width, chrome + kVisibleStrips * frame::kHeight + EditorPanel::kExpandedHeight);
}

void TForm1::WeekAtAGlance1Click()
{
    if (!m_weekWindow) {
        m_weekWindow = new WeekWindow(m_document, this);
        connect(m_weekWindow, &WeekWindow::programActivated, this, &TForm1::SelectFrameAt);
    }
    m_weekWindow->show();
    m_weekWindow->raise();
    m_weekWindow->activateWindow();
}

} // namespace horalis
