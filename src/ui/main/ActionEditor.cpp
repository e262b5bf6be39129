/*
 * Builds the action panel: one row per action slot (a light strip under a main button and a value
 * button) and the popup menus those buttons open. The menus are built together on first use. A
 * choice is mapped back to its entry in kActionMenuKinds through m_topEntries, m_kindMenus or the
 * transport submenu, then written into the current program with one editProgram call. ShowActions
 * redraws the rows from the program. ShowActionSlot shows a slot in use, and ShowAddButton offers
 * the next slot unless the previous action ends the list. Each row's RowState tells
 * CaptionActionSlot which caption to write, so captions can be refreshed without redrawing.
 */
#include "ui/main/ActionEditor.h"

#include "document/ProjectSession.h"
#include "model/ActionRules.h"
#include "model/Palette.h"
#include "model/ProjectDocument.h"
#include "text/ActionMenuText.h"
#include "text/ProgramText.h"
#include "ui/Prompts.h"
#include "text/Catalogue.h"
#include "ui/UiLanguage.h"
#include "ui/main/ColumnMenu.h"
#include "ui/main/MainIcons.h"
#include "ui/main/ProgramMenus.h"

#include <QCursor>
#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

// The action icons live in a resource of this static library: the linker
// keeps them only when something refers to them.
static void initActionResources() { Q_INIT_RESOURCE(actions); }

namespace horalis {

namespace {

// Rows of the action text table.
constexpr int kNoAction = 0;
// Caption of slot 1 while it is only the filler row, before any action is stored.
constexpr int kDirectorySong = 11;
// Prefix of the value button's caption, as in "<value text> : " followed by the three-digit value.
constexpr int kValue = 16;

// Icons of the action image list, by index.
constexpr int kIconDirectory = 1;
// Index in kIconFiles of the picture for an empty or offered slot.
constexpr int kIconNoAction = 9;
constexpr int kIconValue = 18;
constexpr int kIconProgram = 19;
constexpr int kIconProgramPowerOfTwo = 26;

// The image list: index -> resource. One place, so that a new picture
// replaces an old one without touching any menu.
constexpr std::array<const char *, 27> kIconFiles = {
    "timer-file",      // 0  timer file Txxx.mp3
    "directory",       // 1  directory Fxxx / SONG
    "sleep",           // 2  sleep mode
    "transport",       // 3  the transport command entry
    "play",            // 4
    "pause",           // 5
    "stop",            // 6
    "forward",         // 7  FWD
    "rewind",          // 8  RWD
    "no-action",       // 9  no action, unknown command
    "directory-next",  // 10 DIR+
    "directory-prev",  // 11 DIR-
    "volume-up",       // 12 VOL+
    "volume-down",     // 13 VOL-
    "usb",             // 14 USB mode
    "output-internal", // 15
    "output-external", // 16
    "volume",          // 17
    "value",           // 18 value of an external output
    "program",         // 19 a program number
    "goto-program",    // 20
    "activate",        // 21
    "deactivate",      // 22
    "ftp",             // 23
    "email",           // 24
    "reset",           // 25
    "program-bit",     // 26 program numbers 1, 2, 4 ... 128
};

// Entries per column in the numbered submenus and the value menu: the value menu's 256 entries
// fill 256 / 32 = 8 columns.
constexpr int kColumnRows = 32;

// Caption of a row of the action text table, translated by Tr into the current interface language.
QString rowText(int row) { return Tr(text::Action(row)); }

} // namespace

// The session must be non-null: its document is read here once and kept for the editor's lifetime.
ActionEditor::ActionEditor(ProjectSession *session, Prompts *prompts, QWidget *parent)
    : QFrame(parent)
    , m_session(session)
    , m_document(session->document())
    , m_prompts(prompts)
{
    setObjectName(QStringLiteral("ActionBox"));
    setFrameShape(QFrame::StyledPanel);

    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(6, 4, 6, 6);
    box->setSpacing(2);
    m_caption = new QLabel(QStringLiteral("Actions :"), this);
    m_caption->setObjectName(QStringLiteral("Label2"));
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    box->addWidget(m_caption);

    // Strip colour is the Base colour darkened by 4% (darker(104)).
    const QColor strip = palette().color(QPalette::Base).darker(104);
    for (int k = 1; k <= kActionSlots; ++k) {
        Row &row = m_rows[std::size_t(k - 1)];
        auto *cell = new QGridLayout;
        cell->setContentsMargins(0, 0, 0, 0);

        // The light strip behind the row; its enabled state marks a row in
        // use or offered.
        row.label = new QLabel(this);
        // Strips are named Label11 onward, main buttons SpeedButton12 onward and value buttons
        // SpeedButton18 onward, each counted from slot 1.
        row.label->setObjectName(QStringLiteral("Label%1").arg(10 + k));
        row.label->setAutoFillBackground(true);
        QPalette pal = row.label->palette();
        pal.setColor(QPalette::Active, QPalette::Window, strip);
        pal.setColor(QPalette::Inactive, QPalette::Window, strip);
        // A disabled strip takes the panel's own Window colour, so a hidden row leaves no visible
        // band.
        pal.setColor(QPalette::Disabled, QPalette::Window, palette().color(QPalette::Window));
        row.label->setPalette(pal);
        row.label->setFrameShape(QFrame::NoFrame);
        cell->addWidget(row.label, 0, 0);

        auto *buttons = new QHBoxLayout;
        buttons->setContentsMargins(2, 1, 2, 1);
        buttons->setSpacing(2);
        // The "tag" property carries the 1-based slot number; chooseValue and storeChoice read it
        // back from m_actionTarget to know which slot to edit.
        auto makeButton = [this, k](int number) {
            auto *b = new QToolButton(this);
            b->setObjectName(QStringLiteral("SpeedButton%1").arg(number));
            b->setProperty("tag", k);
            b->setText(QStringLiteral("..."));
            b->setAutoRaise(true);
            b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            b->setFocusPolicy(Qt::NoFocus);
            b->setIconSize(QSize(16, 16));
            return b;
        };
        row.main = makeButton(11 + k);
        row.main->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        row.value = makeButton(17 + k);
        row.value->setMinimumWidth(110);
        buttons->addWidget(row.main, 1);
        buttons->addWidget(row.value);
        // The buttons go into the same grid cell (0, 0) as the strip, so they are drawn on top of
        // it.
        cell->addLayout(buttons, 0, 0);
        box->addLayout(cell);

        connect(row.main, &QToolButton::clicked, this, [this, b = row.main] { chooseAction(b); });
        connect(row.value, &QToolButton::clicked, this, [this, b = row.value] { chooseValue(b); });
    }
    box->addStretch(1);

    // Runs last, because it touches every row built by the loop above.
    ResetActionArea();
}

// Each menu getter builds all the menus on its first call, so callers never see a null menu.
QMenu *ActionEditor::actionMenu()
{
    BuildActionMenus();
    return m_actionMenu;
}

ColumnMenu *ActionEditor::valueMenu()
{
    BuildActionMenus();
    return m_valueMenu;
}

ProgramMenus *ActionEditor::programMenus()
{
    BuildActionMenus();
    return m_programMenus.get();
}

// Goes through programMenus() so the menus exist before the number menu is handed out.
ColumnMenu *ActionEditor::numberMenu() { return programMenus()->numberMenu(); }

ColumnMenu *ActionEditor::colorMenu() { return programMenus()->colorMenu(); }

// The transport and kind submenus have m_actionMenu as their Qt parent and are deleted with it;
// m_programMenus is freed by its unique_ptr.
ActionEditor::~ActionEditor()
{
    // The menus have no widget parent (they are popups of their own).
    delete m_actionMenu;
    delete m_valueMenu;
}

// Icons are cached in a static array and loaded on first request, index by index. The resource is
// registered once, through the static initialiser of `initialised`. An index outside 0..26 gives a
// null icon. For example, index 18 loads ":/icons/actions/value.svg".
QIcon ActionEditor::ActionIcon(int index)
{
    static std::array<QIcon, kIconFiles.size()> icons;
    static const bool initialised = (initActionResources(), true);
    Q_UNUSED(initialised);
    if (index < 0 || index >= int(kIconFiles.size()))
        return QIcon();
    QIcon &icon = icons[std::size_t(index)];
    if (icon.isNull())
        icon = QIcon(QStringLiteral(":/icons/actions/%1.svg").arg(QLatin1String(kIconFiles[std::size_t(index)])));
    return icon;
}


// m_built is set before anything is created, so the ApplyLanguage call at the end captions the new
// entries instead of returning early.
void ActionEditor::BuildActionMenus()
{
    if (m_built)
        return;
    m_built = true;

    m_actionMenu = new QMenu;
    m_actionMenu->setObjectName(QStringLiteral("PopupMenu1"));

    const Language language = uiLanguage();
    for (const ActionMenuKind &kind : kActionMenuKinds) {
        const QIcon icon = ActionIcon(kind.icon);
        QAction *entry = nullptr;
        ColumnMenu *sub = nullptr;
        // Each kind gets exactly one top entry. Only Numbered kinds also get a ColumnMenu in
        // m_kindMenus; for the others, m_kindMenus holds nullptr.
        switch (kind.param) {
        case ActionParamKind::None: // the entry itself is the choice
            // The caption is left empty here; ApplyLanguage fills it in.
            entry = m_actionMenu->addAction(icon, QString());
            break;
        case ActionParamKind::Transport:
            m_transportMenu = new QMenu(m_actionMenu);
            m_transportMenu->setIcon(icon);
            m_transportMenu->setObjectName(QStringLiteral("TransportMenu"));
            for (const TransportEntry &t : kTransportEntries) {
                QAction *a = m_transportMenu->addAction(ActionIcon(t.icon), Tr(text::Transport(t.nameRow)));
                // Each transport entry carries its command in data(); storeChoice uses that as the
                // parameter. Hidden entries are still created, so that menu order keeps matching
                // kTransportEntries in ApplyLanguage.
                a->setData(int(t.command));
                a->setVisible(t.shown);
            }
            entry = m_actionMenu->addMenu(m_transportMenu);
            break;
        case ActionParamKind::Numbered:
            sub = new ColumnMenu(kColumnRows, m_actionMenu);
            sub->setIcon(icon);
            // The optional song entry is tag 0 and comes before the numbered range first..last.
            if (kind.songEntryRow >= 0)
                sub->addEntry(ActionEntryCaption(kind, 0, language), icon, 0);
            for (int t = kind.first; t <= kind.last; ++t)
                sub->addEntry(ActionEntryCaption(kind, t, language), icon, t);
            entry = m_actionMenu->addMenu(sub);
            break;
        }
        // Both arrays are indexed by kind.entry and hold 13 slots.
        m_topEntries[std::size_t(kind.entry)] = entry;
        m_kindMenus[std::size_t(kind.entry)] = sub;
        entry->setVisible(kind.shown);
        entry->setEnabled(kind.enabled);
    }

    // The value menu has no parent, so the destructor deletes it. Its entries are tagged 0..255,
    // and chooseValue stores that tag as the slot's value.
    m_valueMenu = new ColumnMenu(kColumnRows);
    m_valueMenu->setObjectName(QStringLiteral("PopupMenu2"));
    const QIcon valueIcon = ActionIcon(kIconValue);
    for (int t = 0; t <= 255; ++t)
        m_valueMenu->addEntry(ZeroPadded(t, 3), valueIcon, t);

    m_programMenus = std::make_unique<ProgramMenus>(ActionIcon(kIconProgram), ActionIcon(kIconProgramPowerOfTwo));

    ApplyLanguage();
}

// The panel caption is always updated. The menus are re-captioned only once built, since
// m_topEntries is all nullptr before then.
void ActionEditor::ApplyLanguage()
{
    m_caption->setText(Tr(text::Panel::Actions));
    if (!m_built)
        return;
    const Language language = uiLanguage();
    for (const ActionMenuKind &kind : kActionMenuKinds) {
        // Numbered entries are re-captioned from the tag in their data(), so the caption depends
        // only on kind, tag and language.
        m_topEntries[std::size_t(kind.entry)]->setText(ActionKindCaption(kind, language));
        // Only the captions drawn from the text tables depend on the language.
        if (ColumnMenu *sub = m_kindMenus[std::size_t(kind.entry)];
            sub && (kind.prefix != EntryPrefix::Literal || kind.songEntryRow >= 0))
            for (QAction *a : sub->entries())
                a->setText(ActionEntryCaption(kind, a->data().toInt(), language));
    }
    // Transport actions are matched to kTransportEntries by position, which holds because they
    // were added in that order and nothing else is added to that menu.
    const QList<QAction *> transport = m_transportMenu->actions();
    for (int i = 0; i < transport.size(); ++i)
        transport[i]->setText(Tr(text::Transport(kTransportEntries[std::size_t(i)].nameRow)));
}

// -1 when the session has no current program.
int ActionEditor::currentRow() const { return m_session->current(); }

bool ActionEditor::hasProgram() const { return currentRow() >= 0 && currentRow() < m_document->count(); }

// Valid only while hasProgram() is true; every caller checks that first.
const TimerProgram &ActionEditor::program() const { return m_document->program(currentRow()); }

void ActionEditor::setRowLabelEnabled(int slot, bool enabled)
{
    m_rows[std::size_t(slot - 1)].label->setEnabled(enabled);
}

// Slot 1 always stays visible with the filler caption; its strip is not disabled here. Every other
// slot is hidden with a disabled strip, and every value button is hidden.
void ActionEditor::ResetActionArea()
{
    Row &first = m_rows[0];
    first.main->setText(rowText(kDirectorySong));
    first.main->setIcon(ActionIcon(kIconDirectory));
    first.main->setVisible(true);
    first.state = RowState::Filler;
    for (int k = 2; k <= kActionSlots; ++k) {
        Row &row = m_rows[std::size_t(k - 1)];
        row.main->setText(rowText(kNoAction));
        row.main->setIcon(ActionIcon(kIconNoAction));
        row.main->setVisible(false);
        row.state = RowState::Hidden;
        setRowLabelEnabled(k, false);
    }
    for (Row &row : m_rows) {
        row.value->setText(QStringLiteral("..."));
        row.value->setIcon(QIcon());
        row.value->setVisible(false);
    }
}

// Does nothing for a slot outside 1..kActionSlots or when no program is selected.
void ActionEditor::ShowActionSlot(int slot)
{
    if (slot < 1 || slot > kActionSlots || !hasProgram())
        return;
    Row &row = m_rows[std::size_t(slot - 1)];
    row.main->setVisible(true);
    setRowLabelEnabled(slot, true);
    row.state = RowState::Action;
    const quint8 code = program().ActionCode[std::size_t(slot - 1)];
    const quint8 param = program().ActionParam[std::size_t(slot - 1)];
    row.main->setIcon(ActionIcon(ActionIconIndex(code, param)));
    row.value->setIcon(ActionIcon(kIconValue));
    // The state must be Action before this call; otherwise CaptionActionSlot writes the filler or
    // no-action caption instead of the description.
    CaptionActionSlot(slot);
    // Only action code 6 has a value, so only then is the value button shown.
    row.value->setVisible(code == 6);
}

// After an ending action nothing is offered, so the following slot stays as ResetActionArea left
// it.
void ActionEditor::ShowAddButton(int slot, quint8 previousCode)
{
    if (slot < 1 || slot > kActionSlots || IsEndingAction(previousCode))
        return;
    Row &row = m_rows[std::size_t(slot - 1)];
    row.main->setVisible(true);
    row.main->setText(rowText(kNoAction));
    row.main->setIcon(ActionIcon(kIconNoAction));
    row.value->setVisible(false);
    row.state = RowState::Offer;
    setRowLabelEnabled(slot, true);
}

// The row's state alone decides the caption. Only Action rows read the program, so Hidden, Filler
// and Offer rows can be re-captioned when no program is selected.
void ActionEditor::CaptionActionSlot(int slot)
{
    if (slot < 1 || slot > kActionSlots)
        return;
    Row &row = m_rows[std::size_t(slot - 1)];
    switch (row.state) {
    case RowState::Hidden:
        return;
    case RowState::Filler:
        row.main->setText(rowText(kDirectorySong));
        return;
    case RowState::Offer:
        row.main->setText(rowText(kNoAction));
        return;
    case RowState::Action:
        break;
    }
    if (!hasProgram())
        return;
    const std::size_t i = std::size_t(slot - 1);
    const TimerProgram &p = program();
    row.main->setText(ActionDescription(p.ActionCode[i], p.ActionParam[i], uiLanguage()));
    // The value caption is updated only for code 6, matching the value button's visibility in
    // ShowActionSlot.
    if (p.ActionCode[i] == 6)
        row.value->setText(rowText(kValue) + QStringLiteral(" : ") + ZeroPadded(p.ActionValue[i], 3));
}

// Example with a count of 3: slots 1 to 3 are shown, and slot 4 is offered unless action 3 ends
// the list. With a count of kActionSlots, every slot is shown and none offered. With a count of 0,
// only the filler slot 1 remains.
void ActionEditor::ShowActions()
{
    ResetActionArea();
    if (!hasProgram())
        return;
    const TimerProgram &p = program();
    const int count = p.ActionCount;
    for (int i = 1; i <= count && i <= kActionSlots; ++i) {
        // Slot 6 is an action only when exactly six are counted; a larger
        // count from a file leaves it to the free-slot offer.
        if (i == kActionSlots && count != kActionSlots)
            break;
        ShowActionSlot(i);
        if (i < kActionSlots)
            ShowAddButton(i + 1, p.ActionCode[std::size_t(i - 1)]);
    }
}

// The menus must exist before m_topEntries is read. m_topEntries[0] is disabled only when the
// button belongs to slot 1.
void ActionEditor::chooseAction(QAbstractButton *sender)
{
    if (!sender)
        return;
    // Slot 1 can never be removed.
    BuildActionMenus();
    m_topEntries[0]->setEnabled(sender->property("tag").toInt() != 1);
    // Remembered so that storeChoice, run after exec returns, knows which slot was clicked.
    m_actionTarget = sender;
    if (QAction *chosen = m_prompts->execMenu(m_actionMenu, QCursor::pos()))
        storeChoice(chosen);
}

void ActionEditor::chooseValue(QAbstractButton *sender)
{
    if (!sender)
        return;
    BuildActionMenus();
    m_actionTarget = sender;
    QAction *chosen = m_prompts->execMenu(m_valueMenu, QCursor::pos());
    // The value is stored only for an entry of the value menu, and only when a program is still
    // selected.
    if (!chosen || chosen->parent() != m_valueMenu || !hasProgram())
        return;
    const int slot = m_actionTarget->property("tag").toInt();
    m_session->setActionValue(currentRow(), slot, quint8(chosen->data().toInt()));
}

// A choice is matched by where it comes from. An entry of the transport submenu stores the
// Transport code with its command. A top entry stores its kind's code with parameter 0, or clears
// slots if the kind has no code. An entry of a kind submenu stores that kind's code with the
// entry's tag. Anything else is ignored.
void ActionEditor::storeChoice(QAction *chosen)
{
    if (!m_actionTarget || !hasProgram())
        return;
    const int slot = m_actionTarget->property("tag").toInt();
    if (slot < 1 || slot > kActionSlots)
        return;
    const auto param = quint8(chosen->data().toInt());

    const auto top = std::find(m_topEntries.begin(), m_topEntries.end(), chosen);
    const auto sub = std::find(m_kindMenus.begin(), m_kindMenus.end(), chosen->parent());
    if (chosen->parent() == m_transportMenu) {
        storeAction(slot, ActionCode::Transport, param);
    } else if (top != m_topEntries.end()) {
        // A top entry's position in m_topEntries picks its kind in kActionMenuKinds.
        const ActionMenuKind &kind = kActionMenuKinds[std::size_t(top - m_topEntries.begin())];
        if (!kind.code) // "No Action...": this slot and all after it go
            m_session->editProgram(currentRow(), ProgramField::Actions, [slot](TimerProgram &p) {
                RemoveActionsFrom(p, slot);
                NormalizeActions(p);
            });
        else
            storeAction(slot, *kind.code, 0);
    } else if (sub != m_kindMenus.end() && *sub) {
        storeAction(slot, *kActionMenuKinds[std::size_t(sub - m_kindMenus.begin())].code, param);
    }
}

void ActionEditor::storeAction(int slot, ActionCode code, quint8 param)
{
    // The choice and the fillers it implies after an ending action: one step.
    m_session->editProgram(currentRow(), ProgramField::Actions, [slot, code, param](TimerProgram &p) {
        StoreActionChoice(p, slot, code, param);
        NormalizeActions(p);
    });
}

} // namespace horalis
