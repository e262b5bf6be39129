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
#include "ui/main/TForm1.h"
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
    VerifyAfterTransmit1 = new QAction(this);
    VerifyAfterTransmit1->setObjectName(QStringLiteral("VerifyAfterTransmit1"));
    VerifyAfterTransmit1->setCheckable(true);
    VerifyAfterTransmit1->setChecked(true);

    Undo1 = action("Undo1", nullptr, QKeySequence(Qt::CTRL | Qt::Key_Z), &TForm1::Undo1Click);
    Redo1 = action("Redo1", nullptr, {}, &TForm1::Redo1Click);
    Redo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    QUndoStack *stack = m_session->undoStack();
    connect(stack, &QUndoStack::canUndoChanged, Undo1, &QAction::setEnabled);
    connect(stack, &QUndoStack::canRedoChanged, Redo1, &QAction::setEnabled);
    connect(stack, &QUndoStack::indexChanged, this, &TForm1::updateUndoCaptions);
    connect(stack, &QUndoStack::cleanChanged, this, &TForm1::updateUndoCaptions);
    Undo1->setEnabled(stack->canUndo());
    Redo1->setEnabled(stack->canRedo());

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
    Edit1->addActions({Undo1, Redo1});
    Edit1->addSeparator();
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
    Options1->addAction(VerifyAfterTransmit1);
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
    new PrintCommands(this, m_session, m_prompts, File1, Exit1->objectName());
    // The holiday's programs arrive through the session as one undo step;
    // the first of them is shown.
    connect(new HolidayCommands(this, m_session, m_prompts, Edit1), &HolidayCommands::programsAdded, this,
            [this](int first) {
                SelectFrameAt(first);
                ScrollToFrame(first);
            });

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
// Languages

void TForm1::setLanguage(Language language)
{
    setUiLanguage(language);
    showLanguageChoice();
}

void TForm1::showLanguageChoice()
{
    const Language current = uiLanguage();
    French1->setChecked(current == kFrench);
    English1->setChecked(current == kEnglish);
    Espaol1->setChecked(current == kSpanish);
    Deutsch1->setChecked(current == kGerman);
}

void TForm1::French1Click()
{
    setLanguage(kFrench);
}

void TForm1::English1Click()
{
    setLanguage(kEnglish);
}

void TForm1::Espaol1Click()
{
    setLanguage(kSpanish);
}

void TForm1::Deutsch1Click()
{
    setLanguage(kGerman);
}

void TForm1::ApplyLanguage()
{
    // Qt's own event, sent rather than posted so that every caption is in the
    // new language when the command returns; QWidget hands it on to every
    // child widget (the panel, the findings and week windows), and each
    // re-captions itself in its changeEvent.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(this, &change);
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void TForm1::retranslate()
{
    using text::FileMenu, text::EditMenu, text::HelpMenu, text::Hint;
    const std::pair<QAction *, FileMenu> file[] = {
        {File1->menuAction(), FileMenu::Menu}, {New2, FileMenu::NewProject}, {Property1, FileMenu::ProjectProperties},
        {Open1, FileMenu::Open},  {Save1, FileMenu::Save},   {SaveAs1, FileMenu::SaveAs},
        {Export1, FileMenu::Export}, {Exit1, FileMenu::Exit}, {Import1, FileMenu::Import}};
    for (const auto &[action, row] : file)
        action->setText(Tr(row));
    const std::pair<QAction *, EditMenu> edit[] = {
        {Edit1->menuAction(), EditMenu::Menu},  {New1, EditMenu::NewProgram}, {Delete1, EditMenu::DeleteProgram},
        {Couper1, EditMenu::Cut},               {Copier1, EditMenu::Copy},    {Coller1, EditMenu::Paste},
        {DeleteGroupOfColor1->menuAction(), EditMenu::DeleteColorGroup},
        {MoveProgramUp1, EditMenu::MoveProgramUp}, {MoveProgramDown1, EditMenu::MoveProgramDown}};
    for (const auto &[action, row] : edit)
        action->setText(Tr(row));
    updateUndoCaptions();
    SendReceive1->menuAction()->setText(Tr(text::LinkMenu::Menu));
    Transmit1->setText(Tr(text::LinkMenu::Transmit));
    Receive1->setText(Tr(text::LinkMenu::Receive));
    CheckSchedule1->setText(Tr(CheckText::MenuItem, uiLanguage()));
    Options1->menuAction()->setText(Tr(text::OptionsMenu::Menu));
    RS2321->setText(Tr(text::OptionsMenu::SerialPort));
    VerifyAfterTransmit1->setText(Tr(linktext::kVerifyAfterTransmit));
    Language1->menuAction()->setText(Tr(text::LanguageMenu::Menu));
    English1->setText(Tr(text::LanguageMenu::English));
    French1->setText(Tr(text::LanguageMenu::French));
    const std::pair<QAction *, HelpMenu> help[] = {
        {Help1->menuAction(), HelpMenu::Menu}, {About1, HelpMenu::About}, {Web1->menuAction(), HelpMenu::Web},
        {HomePage1, HelpMenu::HomePage},       {SendEmailToSupport1, HelpMenu::SupportMail}};
    for (const auto &[action, row] : help)
        action->setText(Tr(row));

    // The tool bar has no button for the first two hints (Transmit, Receive).
    const std::pair<QAction *, Hint> hints[] = {
        {SpeedButton1, Hint::NewProgram},     {SpeedButton2, Hint::DeleteProgram},  {SpeedButton7, Hint::Cut},
        {SpeedButton6, Hint::Copy},           {SpeedButton5, Hint::Paste},          {SpeedButton10, Hint::NewProject},
        {SpeedButton8, Hint::OpenProject},    {SpeedButton9, Hint::SaveProject},    {SpeedButton11, Hint::ExportProject},
        {SpeedButton24, Hint::ImportProject}, {SpeedButton25, Hint::MoveProgramUp}, {SpeedButton26, Hint::MoveProgramDown}};
    for (const auto &[action, row] : hints) {
        action->setToolTip(Tr(row));
        action->setText(Tr(row));
    }

    View1->menuAction()->setText(Tr(agenda_text::kViewMenu, uiLanguage()));
    WeekAtAGlance1->setText(Tr(agenda_text::kWeekAtAGlance, uiLanguage()));

    m_model->refreshAll();
    updateMinimumSize();
}

void TForm1::updateUndoCaptions()
{
    Undo1->setText(m_session->undoCaption());
    Redo1->setText(m_session->redoCaption());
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

} // namespace horalis
