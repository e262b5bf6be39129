// The main window's actions, menus and tool bar, and their captions.

#include "document/ProjectSession.h"
#include "link/LinkTexts.h"
#include "model/Palette.h"
#include "schedule/AgendaTexts.h"
#include "schedule/CheckTexts.h"
#include "text/ProgramText.h"
#include "text/Catalogue.h"
#include "ui/UiLanguage.h"
#include "ui/main/EditorPanel.h"
#include "ui/main/FrameContent.h"
#include "ui/main/MainIcons.h"
#include "ui/main/ProgramListModel.h"
#include "ui/main/MainWindow.h"
#include "ui/print/PrintCommands.h"
#include "ui/schedule/HolidayCommands.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

#include <utility>

namespace horalis {

// Makes every QAction that the menus and tool bar later place. Each is parented to the window,
// which therefore owns and deletes them, and each gets an object name; the tool bar button names
// are built from it. Most captions stay empty here because retranslate fills them. This must run
// after m_session exists, since its undo stack is read below, and before buildMenusAndToolBar,
// which only places these pointers.
void MainWindow::buildActions()
{
    // One helper serves menu items and tool bar buttons alike: a null icon name means no icon, an
    // empty key sequence means no shortcut, and the member function pointer is connected to
    // triggered.
    auto action = [this](const char *name, const char *icon, const QKeySequence &shortcut, void (MainWindow::*handler)()) {
        auto *a = new QAction(this);
        a->setObjectName(QLatin1String(name));
        if (icon)
            a->setIcon(MainIcon(icon));
        if (!shortcut.isEmpty())
            a->setShortcut(shortcut);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    // Ctrl+N opens a new project while Ctrl+Alt+N makes a new program. If two enabled actions
    // shared one shortcut, Qt would treat the key as ambiguous and trigger neither.
    m_newProjectAction = action("New2", "new-project", QKeySequence(Qt::CTRL | Qt::Key_N), &MainWindow::newProject);
    m_propertiesAction = action("Property1", nullptr, QKeySequence(Qt::CTRL | Qt::Key_P), &MainWindow::editProperties);
    m_openAction = action("Open1", "open", QKeySequence(Qt::CTRL | Qt::Key_O), &MainWindow::openProject);
    m_saveAction = action("Save1", "save", QKeySequence(Qt::CTRL | Qt::Key_S), &MainWindow::saveProject);
    m_saveAsAction = action("SaveAs1", nullptr, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S), &MainWindow::saveProjectAs);
    m_exportAction = action("Export1", "export", QKeySequence(Qt::Key_F9), &MainWindow::exportSchedule);
    m_importAction = action("Import1", "import", QKeySequence(Qt::Key_F12), &MainWindow::importSchedule);
    m_exitAction = action("Exit1", nullptr, {}, &MainWindow::quit);
    // The trace of the export has no entry in the text tables: one caption for every language.
    m_verificationAction = action("Verification1", nullptr, {}, &MainWindow::showVerification);
    // retranslate has no row for this action, so this caption survives every language change.
    m_verificationAction->setText(QStringLiteral("&Verification..."));

    m_transmitAction = action("Transmit1", nullptr, {}, &MainWindow::transmitSchedule);
    m_receiveAction = action("Receive1", nullptr, {}, &MainWindow::receiveSchedule);
    m_portAction = action("RS2321", nullptr, {}, &MainWindow::choosePort);
    // Built by hand rather than with the helper because nothing is connected to it; only its
    // checked state matters, and it starts checked.
    m_verifyAfterTransmitAction = new QAction(this);
    m_verifyAfterTransmitAction->setObjectName(QStringLiteral("VerifyAfterTransmit1"));
    m_verifyAfterTransmitAction->setCheckable(true);
    m_verifyAfterTransmitAction->setChecked(true);

    m_undoAction = action("Undo1", nullptr, QKeySequence(Qt::CTRL | Qt::Key_Z), &MainWindow::undo);
    m_redoAction = action("Redo1", nullptr, {}, &MainWindow::redo);
    // setShortcuts gives redo two keys, Ctrl+Y and Ctrl+Shift+Z, and replaces the single one the
    // helper could set, which is why the helper got an empty sequence.
    m_redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    QUndoStack *stack = m_session->undoStack();
    // These connections keep both actions enabled only while the stack can move. The stack emits
    // these signals only on a change, so the two setEnabled calls below read its present state
    // once.
    connect(stack, &QUndoStack::canUndoChanged, m_undoAction, &QAction::setEnabled);
    connect(stack, &QUndoStack::canRedoChanged, m_redoAction, &QAction::setEnabled);
    // The captions come from the session and are asked for again on each index change and each
    // change of the clean state.
    connect(stack, &QUndoStack::indexChanged, this, &MainWindow::updateUndoCaptions);
    connect(stack, &QUndoStack::cleanChanged, this, &MainWindow::updateUndoCaptions);
    m_undoAction->setEnabled(stack->canUndo());
    m_redoAction->setEnabled(stack->canRedo());

    m_newProgramAction = action("New1", "new-program", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N), &MainWindow::newProgram);
    m_deleteProgramAction = action("Delete1", "delete", QKeySequence(Qt::Key_Delete), &MainWindow::deleteProgram);
    m_cutAction = action("Couper1", "cut", QKeySequence(Qt::CTRL | Qt::Key_X), &MainWindow::cutPrograms);
    m_copyAction = action("Copier1", "copy", QKeySequence(Qt::CTRL | Qt::Key_C), &MainWindow::copyPrograms);
    m_pasteAction = action("Coller1", "paste", QKeySequence(Qt::CTRL | Qt::Key_V), &MainWindow::pastePrograms);
    m_moveUpAction = action("MoveProgramUp1", "move-up", QKeySequence(Qt::CTRL | Qt::Key_U), &MainWindow::moveProgramUp);
    m_moveDownAction =
        action("MoveProgramDown1", "move-down", QKeySequence(Qt::CTRL | Qt::Key_D), &MainWindow::moveProgramDown);
    m_checkScheduleAction = action("CheckSchedule1", nullptr, QKeySequence(Qt::Key_F7), &MainWindow::checkSchedule);

    m_englishAction = action("English1", nullptr, {}, &MainWindow::chooseEnglish);
    m_frenchAction = action("French1", nullptr, {}, &MainWindow::chooseFrench);
    m_spanishAction = action("Espaol1", nullptr, {}, &MainWindow::chooseSpanish);
    m_germanAction = action("Deutsch1", nullptr, {}, &MainWindow::chooseGerman);
    // A QActionGroup is exclusive by default, so checking one language clears the check on the
    // other three.
    m_languageGroup = new QActionGroup(this);
    for (QAction *a : {m_englishAction, m_frenchAction, m_spanishAction, m_germanAction}) {
        a->setCheckable(true);
        m_languageGroup->addAction(a);
    }
    // Fixed captions: the same in every language.
    m_englishAction->setText(QStringLiteral("&English"));
    m_frenchAction->setText(QStringLiteral("&Français"));
    m_spanishAction->setText(QStringLiteral("E&spañol"));
    m_germanAction->setText(QStringLiteral("&Deutsch"));

    m_aboutAction = action("About1", nullptr, QKeySequence(Qt::Key_F1), &MainWindow::showAbout);
    m_homePageAction = action("HomePage1", nullptr, {}, &MainWindow::openHomePage);
    m_mailSupportAction = action("SendEmailToSupport1", nullptr, {}, &MainWindow::mailSupport);

    // Tool bar buttons: their own actions, without shortcuts (the menu items carry them).
    m_newProjectButton = action("SpeedButton10", "new-project", {}, &MainWindow::newProject);
    m_openButton = action("SpeedButton8", "open", {}, &MainWindow::openProject);
    m_saveButton = action("SpeedButton9", "save", {}, &MainWindow::saveProject);
    m_newProgramButton = action("SpeedButton1", "new-program", {}, &MainWindow::newProgram);
    m_deleteProgramButton = action("SpeedButton2", "delete", {}, &MainWindow::deleteProgram);
    m_cutButton = action("SpeedButton7", "cut", {}, &MainWindow::cutPrograms);
    m_copyButton = action("SpeedButton6", "copy", {}, &MainWindow::copyPrograms);
    m_pasteButton = action("SpeedButton5", "paste", {}, &MainWindow::pastePrograms);
    m_moveUpButton = action("SpeedButton25", "move-up", {}, &MainWindow::moveProgramUp);
    m_moveDownButton = action("SpeedButton26", "move-down", {}, &MainWindow::moveProgramDown);
    m_exportButton = action("SpeedButton11", "export", {}, &MainWindow::exportSchedule);
    m_importButton = action("SpeedButton24", "import", {}, &MainWindow::importSchedule);
}

// Places the actions from buildActions into menus and the tool bar, then adds the print and
// holiday commands, which put their own items into the File and Edit menus. Menus start with empty
// titles because retranslate, called later, captions them through their menuAction. The bar's
// order is set by the loop near the end, not by the order of creation, so View is built last yet
// shows third.
void MainWindow::buildMenusAndToolBar()
{
    // The menu and its menuAction get the same object name, so a lookup by name finds either the
    // widget or the entry in its parent.
    auto menu = [this](QWidget *parent, const char *name) {
        auto *m = new QMenu(parent);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    m_fileMenu = menu(bar, "File1");
    m_fileMenu->addActions({m_newProjectAction, m_propertiesAction, m_openAction, m_saveAction, m_saveAsAction});
    m_fileMenu->addSeparator();
    m_fileMenu->addActions({m_exportAction, m_importAction, m_verificationAction});
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_exitAction);

    m_editMenu = menu(bar, "Edit1");
    m_editMenu->addActions({m_undoAction, m_redoAction});
    m_editMenu->addSeparator();
    m_editMenu->addActions({m_newProgramAction, m_deleteProgramAction});
    m_editMenu->addSeparator();
    m_editMenu->addActions({m_cutAction, m_copyAction, m_pasteAction});
    m_editMenu->addSeparator();
    m_deleteColorGroupMenu = menu(m_editMenu, "DeleteGroupOfColor1");
    // One entry for each colour group from 1 to kColorGroupCount. Each shows a swatch and the
    // group number padded to three places. The object name adds 26 to the number, so group 1 is
    // named ColorGroup27. The lambda captures group by value, so each entry deletes its own group,
    // and setData stores the number on the action as well.
    for (int group = 1; group <= kColorGroupCount; ++group) {
        QAction *entry = m_deleteColorGroupMenu->addAction(ColorSwatchIcon(PaletteColor(group)), ZeroPadded(group, 3));
        entry->setObjectName(QStringLiteral("ColorGroup") + QString::number(26 + group));
        entry->setData(group);
        connect(entry, &QAction::triggered, this, [this, group] { deleteColorGroup(group); });
    }
    m_editMenu->addMenu(m_deleteColorGroupMenu);
    m_editMenu->addSeparator();
    m_editMenu->addActions({m_moveUpAction, m_moveDownAction});
    m_editMenu->addSeparator();
    m_editMenu->addAction(m_checkScheduleAction);

    m_sendReceiveMenu = menu(bar, "SendReceive1");
    m_sendReceiveMenu->addActions({m_transmitAction, m_receiveAction});

    m_optionsMenu = menu(bar, "Options1");
    m_optionsMenu->addAction(m_portAction);
    m_optionsMenu->addAction(m_verifyAfterTransmitAction);
    m_optionsMenu->addSeparator();
    m_languageMenu = menu(m_optionsMenu, "Language1");
    m_languageMenu->addActions({m_englishAction, m_frenchAction, m_spanishAction, m_germanAction});
    m_optionsMenu->addMenu(m_languageMenu);

    m_helpMenu = menu(bar, "Help1");
    m_helpMenu->addAction(m_aboutAction);
    m_helpMenu->addSeparator();
    m_webMenu = menu(m_helpMenu, "Web1");
    m_webMenu->addActions({m_homePageAction, m_mailSupportAction});
    m_helpMenu->addMenu(m_webMenu);

    m_viewMenu = menu(bar, "View1");
    // The only item of the View menu is made by addAction with its slot, so it has no icon or
    // shortcut; its caption comes from retranslate.
    m_weekAtAGlanceAction = m_viewMenu->addAction(QString(), this, &MainWindow::showWeekAtAGlance);
    m_weekAtAGlanceAction->setObjectName(QStringLiteral("WeekAtAGlance1"));

    // The bar shows File, Edit, View, Send/Receive, Options and Help in this order.
    for (QMenu *m : {m_fileMenu, m_editMenu, m_viewMenu, m_sendReceiveMenu, m_optionsMenu, m_helpMenu})
        bar->addMenu(m);
    // The pointer to the print commands is not kept. They get the File menu and the Exit action's
    // object name.
    new PrintCommands(this, m_session, m_prompts, m_fileMenu, m_exitAction->objectName());
    // The holiday's programs arrive through the session as one undo step;
    // the first of them is shown.
    connect(new HolidayCommands(this, m_session, m_prompts, m_editMenu), &HolidayCommands::programsAdded, this,
            [this](int first) {
                // The first added program is selected, then scrolled to, so it is both current and
                // in view.
                SelectFrameAt(first);
                ScrollToFrame(first);
            });

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    // The bar cannot be moved or floated, and PreventContextMenu stops the right-click menu that
    // QMainWindow would otherwise offer for hiding tool bars.
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(24, 24));
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    m_toolBar->addActions({m_newProjectButton, m_openButton, m_saveButton});
    m_toolBar->addSeparator();
    m_toolBar->addActions({m_newProgramButton, m_deleteProgramButton});
    m_toolBar->addSeparator();
    m_toolBar->addActions({m_cutButton, m_copyButton, m_pasteButton, m_moveUpButton, m_moveDownButton});
    m_toolBar->addSeparator();
    m_toolBar->addActions({m_exportButton, m_importButton});
    // widgetForAction returns the button Qt made for each action; separators are skipped. Every
    // button is named after its action plus "Button" and given a fixed 40 by 34 size around the 24
    // by 24 icon. NoFocus leaves keyboard focus where it was when the button is clicked.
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
        // This lambda is connected after the handler from buildActions, so Qt calls it once the
        // handler has returned, after any modal dialog has closed. It then clears WA_UnderMouse on
        // each button that still claims the pointer while the cursor lies outside its rectangle,
        // and repaints that button.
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
// Languages

void MainWindow::setLanguage(Language language)
{
    // The check marks are set from the language actually in effect, read back through uiLanguage,
    // rather than from the argument.
    setUiLanguage(language);
    showLanguageChoice();
}

void MainWindow::showLanguageChoice()
{
    const Language current = uiLanguage();
    m_frenchAction->setChecked(current == kFrench);
    m_englishAction->setChecked(current == kEnglish);
    m_spanishAction->setChecked(current == kSpanish);
    m_germanAction->setChecked(current == kGerman);
}

// Each choose slot only names its language; all four go through setLanguage.
void MainWindow::chooseFrench()
{
    setLanguage(kFrench);
}

void MainWindow::chooseEnglish()
{
    setLanguage(kEnglish);
}

void MainWindow::chooseSpanish()
{
    setLanguage(kSpanish);
}

void MainWindow::chooseGerman()
{
    setLanguage(kGerman);
}

void MainWindow::ApplyLanguage()
{
    // Qt's own event, sent rather than posted so that every caption is in the
    // new language when the command returns; QWidget hands it on to every
    // child widget (the panel, the findings and week windows), and each
    // re-captions itself in its changeEvent.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(this, &change);
}

void MainWindow::changeEvent(QEvent *event)
{
    // The window's own captions are redone first; the event then goes on to the base class like
    // every other change.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

// Captions come from tables of pairs of an action and a text row, one loop per table. Menu titles
// are set through each menu's menuAction. The program list's rows are refreshed, and the minimum
// size is recomputed last because it reads size hints that the new texts change.
void MainWindow::retranslate()
{
    using text::FileMenu, text::EditMenu, text::HelpMenu, text::Hint;
    const std::pair<QAction *, FileMenu> file[] = {
        {m_fileMenu->menuAction(), FileMenu::Menu}, {m_newProjectAction, FileMenu::NewProject}, {m_propertiesAction, FileMenu::ProjectProperties},
        {m_openAction, FileMenu::Open},  {m_saveAction, FileMenu::Save},   {m_saveAsAction, FileMenu::SaveAs},
        {m_exportAction, FileMenu::Export}, {m_exitAction, FileMenu::Exit}, {m_importAction, FileMenu::Import}};
    for (const auto &[action, row] : file)
        action->setText(Tr(row));
    const std::pair<QAction *, EditMenu> edit[] = {
        {m_editMenu->menuAction(), EditMenu::Menu},  {m_newProgramAction, EditMenu::NewProgram}, {m_deleteProgramAction, EditMenu::DeleteProgram},
        {m_cutAction, EditMenu::Cut},               {m_copyAction, EditMenu::Copy},    {m_pasteAction, EditMenu::Paste},
        {m_deleteColorGroupMenu->menuAction(), EditMenu::DeleteColorGroup},
        {m_moveUpAction, EditMenu::MoveProgramUp}, {m_moveDownAction, EditMenu::MoveProgramDown}};
    for (const auto &[action, row] : edit)
        action->setText(Tr(row));
    updateUndoCaptions();
    m_sendReceiveMenu->menuAction()->setText(Tr(text::LinkMenu::Menu));
    m_transmitAction->setText(Tr(text::LinkMenu::Transmit));
    m_receiveAction->setText(Tr(text::LinkMenu::Receive));
    // The check and agenda texts take the language as an argument, unlike the catalogue rows
    // above.
    m_checkScheduleAction->setText(Tr(check_text::kMenuItem, uiLanguage()));
    m_optionsMenu->menuAction()->setText(Tr(text::OptionsMenu::Menu));
    m_portAction->setText(Tr(text::OptionsMenu::SerialPort));
    m_verifyAfterTransmitAction->setText(Tr(link_text::kVerifyAfterTransmit));
    m_languageMenu->menuAction()->setText(Tr(text::LanguageMenu::Menu));
    m_englishAction->setText(Tr(text::LanguageMenu::English));
    m_frenchAction->setText(Tr(text::LanguageMenu::French));
    const std::pair<QAction *, HelpMenu> help[] = {
        {m_helpMenu->menuAction(), HelpMenu::Menu}, {m_aboutAction, HelpMenu::About}, {m_webMenu->menuAction(), HelpMenu::Web},
        {m_homePageAction, HelpMenu::HomePage},       {m_mailSupportAction, HelpMenu::SupportMail}};
    for (const auto &[action, row] : help)
        action->setText(Tr(row));

    // The tool bar has no button for the first two hints (Transmit, Receive).
    const std::pair<QAction *, Hint> hints[] = {
        {m_newProgramButton, Hint::NewProgram},     {m_deleteProgramButton, Hint::DeleteProgram},  {m_cutButton, Hint::Cut},
        {m_copyButton, Hint::Copy},           {m_pasteButton, Hint::Paste},          {m_newProjectButton, Hint::NewProject},
        {m_openButton, Hint::OpenProject},    {m_saveButton, Hint::SaveProject},    {m_exportButton, Hint::ExportProject},
        {m_importButton, Hint::ImportProject}, {m_moveUpButton, Hint::MoveProgramUp}, {m_moveDownButton, Hint::MoveProgramDown}};
    // Each button action gets the same text as its tool tip and as its text; under the tool bar's
    // default icon-only style only the tool tip is seen.
    for (const auto &[action, row] : hints) {
        action->setToolTip(Tr(row));
        action->setText(Tr(row));
    }

    m_viewMenu->menuAction()->setText(Tr(agenda_text::kViewMenu, uiLanguage()));
    m_weekAtAGlanceAction->setText(Tr(agenda_text::kWeekAtAGlance, uiLanguage()));

    m_model->refreshAll();
    updateMinimumSize();
}

// Also called from retranslate, so the undo and redo captions follow both the stack and the
// language.
void MainWindow::updateUndoCaptions()
{
    m_undoAction->setText(m_session->undoCaption());
    m_redoAction->setText(m_session->redoCaption());
}

void MainWindow::updateMinimumSize()
{
    // Below this the editor panel's boxes would be drawn over one another;
    // taken from the panel even while it is hidden, so the window does not
    // jump when the first program arrives.
    constexpr int kVisibleStrips = 3;
    // The width is the larger of the panel's and the tool bar's minimum widths.
    const int width = qMax(m_editorPanel->minimumSizeHint().width(), m_toolBar->minimumSizeHint().width());
    // statusBar() creates a status bar if the window has none, so after this call the window
    // always has one.
    const int chrome = menuBar()->sizeHint().height() + m_toolBar->sizeHint().height() + statusBar()->sizeHint().height();
    // The height is the menu bar, tool bar and status bar plus three strips and the expanded
    // panel. For example, if those three bars added up to 90 pixels, a strip were 40 and the
    // expanded panel 200, the least height would be 90 + 120 + 200 = 410.
    setMinimumSize(width, chrome + kVisibleStrips * frame::kHeight + EditorPanel::kExpandedHeight);
}

} // namespace horalis
