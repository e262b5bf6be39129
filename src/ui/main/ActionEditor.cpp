#include "ui/main/ActionEditor.h"

#include "model/Palette.h"
#include "model/ProjectDocument.h"
#include "text/ProgramText.h"
#include "ui/Prompts.h"
#include "ui/UiLanguage.h"
#include "ui/main/ColumnMenu.h"
#include "ui/main/MainIcons.h"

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

// Text tables of the action editor.
constexpr int kActionTexts = 15;  // action menu entries and descriptions
constexpr int kTransportNames = 16;
constexpr int kPanelLabels = 17;

// Rows of the action text table.
constexpr int kNoAction = 0;
constexpr int kOutputPrefix = 9;
constexpr int kDirectorySong = 11;
constexpr int kValue = 16;

// Icons of the action image list, by index.
constexpr int kIconDirectory = 1;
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

// Top-level entries of the action menu: icon, the code they store (-1 for
// "No Action..."), and whether the operator sees them in this edition.
struct TopEntry {
    int icon;
    int code;
    bool shown;
};
constexpr std::array<TopEntry, 13> kTopEntries = {{
    {-1, -1, true},  // 0  No Action...
    {0, 0, false},   // 1  timer file
    {1, 1, false},   // 2  directory
    {2, 2, false},   // 3  sleep mode
    {3, 3, true},    // 4  transport command (Play and Stop only)
    {17, 4, false},  // 5  volume
    {15, 5, false},  // 6  internal output
    {16, 6, false},  // 7  external output
    {20, 8, false},  // 8  go to program
    {21, 9, true},   // 9  activate program
    {22, 10, true},  // 10 deactivate program
    {23, 11, false}, // 11 FTP client
    {24, 12, false}, // 12 send e-mail
}};

// Transport entries A..K: parameter, icon, name row in the transport table,
// shown to the operator.
struct TransportEntry {
    int param;
    int icon;
    int nameRow;
    bool shown;
};
constexpr std::array<TransportEntry, 11> kTransport = {{
    {1, 4, 1, true},    // A Play
    {2, 5, 2, false},   // B Pause
    {3, 6, 3, true},    // C Stop
    {4, 7, 4, false},   // D FWD
    {5, 8, 5, false},   // E RWD
    {6, 10, 6, false},  // F DIR+
    {7, 11, 7, false},  // G DIR-
    {8, 12, 8, false},  // H VOL+
    {9, 13, 9, false},  // I VOL-
    {10, 14, 10, false}, // J USB Mode
    {12, 25, 13, false}, // K RESET
}};

constexpr int kColumnRows = 32;
constexpr int kColorColumnRows = 13;

// "%.3d" and "%.2d" without a printf per entry: BuildActionMenus formats
// some 2,400 captions at start-up.
QString rowText(int row) { return Tr(kActionTexts, row); }

} // namespace

ActionEditor::ActionEditor(ProjectDocument *document, Prompts *prompts, QWidget *parent)
    : QFrame(parent)
    , m_document(document)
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

    const QColor strip = palette().color(QPalette::Base).darker(104);
    for (int k = 1; k <= kActionSlots; ++k) {
        Row &row = m_rows[std::size_t(k - 1)];
        auto *cell = new QGridLayout;
        cell->setContentsMargins(0, 0, 0, 0);

        // The light strip behind the row; its enabled state marks a row in
        // use or offered.
        row.label = new QLabel(this);
        row.label->setObjectName(QStringLiteral("Label%1").arg(10 + k));
        row.label->setAutoFillBackground(true);
        QPalette pal = row.label->palette();
        pal.setColor(QPalette::Active, QPalette::Window, strip);
        pal.setColor(QPalette::Inactive, QPalette::Window, strip);
        pal.setColor(QPalette::Disabled, QPalette::Window, palette().color(QPalette::Window));
        row.label->setPalette(pal);
        row.label->setFrameShape(QFrame::NoFrame);
        cell->addWidget(row.label, 0, 0);

        auto *buttons = new QHBoxLayout;
        buttons->setContentsMargins(2, 1, 2, 1);
        buttons->setSpacing(2);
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
        cell->addLayout(buttons, 0, 0);
        box->addLayout(cell);

        connect(row.main, &QToolButton::clicked, this, [this, b = row.main] { SpeedButton12Click(b); });
        connect(row.value, &QToolButton::clicked, this, [this, b = row.value] { SpeedButton18Click(b); });
    }
    box->addStretch(1);

    BuildActionMenus();
    ResetActionArea();
}

ActionEditor::~ActionEditor()
{
    // The menus have no widget parent (they are popups of their own).
    delete m_actionMenu;
    delete m_valueMenu;
    delete m_numberMenu;
    delete m_colorMenu;
}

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

QIcon ActionEditor::ColorIcon(quint32 color) { return ColorSwatchIcon(color); }

void ActionEditor::BuildActionMenus()
{
    if (m_built)
        return;
    m_built = true;

    m_actionMenu = new QMenu;
    m_actionMenu->setObjectName(QStringLiteral("PopupMenu1"));

    const QString outputPrefix = rowText(kOutputPrefix);
    for (int e = 0; e < int(kTopEntries.size()); ++e) {
        const TopEntry &top = kTopEntries[std::size_t(e)];
        const QIcon icon = ActionIcon(top.icon);
        QAction *entry = nullptr;
        ColumnMenu *sub = nullptr;
        auto subMenu = [&](auto fill) {
            sub = new ColumnMenu(kColumnRows, m_actionMenu);
            sub->setIcon(icon);
            fill(sub);
            entry = m_actionMenu->addMenu(sub);
        };
        switch (e) {
        case 0: // No Action...
        case 3: // sleep mode: the entry itself is the choice
            entry = m_actionMenu->addAction(icon, QString());
            break;
        case 1:
            subMenu([&](ColumnMenu *m) {
                for (int t = 1; t <= 255; ++t)
                    m->addEntry(QLatin1Char('T') + ZeroPadded(t, 3), icon, t);
            });
            break;
        case 2:
            subMenu([&](ColumnMenu *m) {
                m->addEntry(Tr(kTransportNames, 0), icon, 0);
                for (int t = 1; t <= 255; ++t)
                    m->addEntry(QLatin1Char('F') + ZeroPadded(t, 3), icon, t);
            });
            break;
        case 4: {
            m_transportMenu = new QMenu(m_actionMenu);
            m_transportMenu->setIcon(icon);
            m_transportMenu->setObjectName(QStringLiteral("TransportMenu"));
            for (const TransportEntry &t : kTransport) {
                QAction *a = m_transportMenu->addAction(ActionIcon(t.icon), Tr(kTransportNames, t.nameRow));
                a->setData(t.param);
                a->setVisible(t.shown);
            }
            entry = m_actionMenu->addMenu(m_transportMenu);
            break;
        }
        case 5:
            subMenu([&](ColumnMenu *m) {
                for (int t = 0; t <= 71; ++t)
                    m->addEntry(QLatin1Char('-') + ZeroPadded(t, 2) + QStringLiteral(" dB"), icon, t);
            });
            break;
        case 6:
            subMenu([&](ColumnMenu *m) {
                for (int t = 0; t <= 15; ++t)
                    m->addEntry(outputPrefix + ZeroPadded(t, 2), icon, t);
            });
            break;
        case 7:
            subMenu([&](ColumnMenu *m) {
                for (int t = 1; t <= 255; ++t)
                    m->addEntry(outputPrefix + ZeroPadded(t, 3), icon, t);
            });
            break;
        case 8:
        case 9:
        case 10:
            subMenu([&](ColumnMenu *m) {
                for (int t = 1; t <= 255; ++t)
                    m->addEntry(ZeroPadded(t, 3), icon, t);
            });
            break;
        case 11:
            subMenu([&](ColumnMenu *m) {
                const QString prefix = Tr(kTransportNames, 11);
                for (int t = 1; t <= 8; ++t)
                    m->addEntry(prefix + QString::number(t), icon, t);
            });
            break;
        case 12:
            subMenu([&](ColumnMenu *m) {
                const QString prefix = Tr(kTransportNames, 12);
                for (int t = 1; t <= 255; ++t)
                    m->addEntry(prefix + ZeroPadded(t, 3), icon, t);
            });
            break;
        }
        m_topEntries[std::size_t(e)] = entry;
        m_kindMenus[std::size_t(e)] = sub;
        entry->setVisible(top.shown);
    }
    // The timer-file entry is hidden and disabled as well.
    m_topEntries[1]->setEnabled(false);

    m_valueMenu = new ColumnMenu(kColumnRows);
    m_valueMenu->setObjectName(QStringLiteral("PopupMenu2"));
    const QIcon valueIcon = ActionIcon(kIconValue);
    for (int t = 0; t <= 255; ++t)
        m_valueMenu->addEntry(ZeroPadded(t, 3), valueIcon, t);

    m_numberMenu = new ColumnMenu(kColumnRows);
    m_numberMenu->setObjectName(QStringLiteral("PopupMenu3"));
    const QIcon programIcon = ActionIcon(kIconProgram);
    const QIcon bitIcon = ActionIcon(kIconProgramPowerOfTwo);
    for (int t = 1; t <= 255; ++t) {
        const bool powerOfTwo = (t & (t - 1)) == 0;
        m_numberMenu->addEntry(ZeroPadded(t, 3), powerOfTwo ? bitIcon : programIcon, t);
    }

    m_colorMenu = new ColumnMenu(kColorColumnRows);
    m_colorMenu->setObjectName(QStringLiteral("PopupMenu4"));
    m_colorMenu->setColumnBar(true);
    for (int g = 1; g <= kColorGroupCount; ++g)
        m_colorMenu->addEntry(ZeroPadded(g, 2), ColorIcon(PaletteColor(g)), g)
            ->setObjectName(QStringLiteral("Color%1").arg(g));

    ApplyLanguage();
}

void ActionEditor::ApplyLanguage()
{
    m_caption->setText(Tr(kPanelLabels, 10));
    if (!m_built)
        return;
    for (int e = 0; e <= 8; ++e)
        m_topEntries[std::size_t(e)]->setText(rowText(e));
    for (int e = 9; e <= 12; ++e)
        m_topEntries[std::size_t(e)]->setText(rowText(e + 9));
    m_kindMenus[2]->entries().first()->setText(Tr(kTransportNames, 0));
    const QList<QAction *> transport = m_transportMenu->actions();
    for (int i = 0; i < transport.size(); ++i)
        transport[i]->setText(Tr(kTransportNames, kTransport[std::size_t(i)].nameRow));
    const QString outputPrefix = rowText(kOutputPrefix);
    for (QAction *a : m_kindMenus[6]->entries())
        a->setText(outputPrefix + ZeroPadded(a->data().toInt(), 2));
    for (QAction *a : m_kindMenus[7]->entries())
        a->setText(outputPrefix + ZeroPadded(a->data().toInt(), 3));
}

bool ActionEditor::hasProgram() const { return m_row >= 0 && m_row < m_document->count(); }

const TOrvikProg &ActionEditor::program() const { return m_document->program(m_row); }

int ActionEditor::CountLeadingActions(const TOrvikProg &p)
{
    for (int i = 2; i <= kActionSlots; ++i)
        if (IsEndingAction(p.ActionCode[std::size_t(i - 1)]))
            return i - 1;
    return kActionSlots;
}

int ActionEditor::CountLeadingActions() const { return hasProgram() ? CountLeadingActions(program()) : 1; }

bool ActionEditor::NormalizeActions(TOrvikProg &p)
{
    bool changed = false;
    auto set = [&changed](quint8 &field, quint8 value) {
        if (field != value) {
            field = value;
            changed = true;
        }
    };
    for (std::size_t i = 0; i + 1 < kActionSlots; ++i) {
        if (IsEndingAction(p.ActionCode[i])) {
            set(p.ActionCode[i + 1], 1);
            set(p.ActionParam[i + 1], 0);
        }
    }
    for (std::size_t i = 0; i < kActionSlots; ++i)
        if (p.ActionCode[i] != 6)
            set(p.ActionValue[i], 255);
    return changed;
}

void ActionEditor::NormalizeActions()
{
    if (!hasProgram())
        return;
    TOrvikProg repaired = program();
    // Loading a program must not touch it unless its slots need repair.
    if (NormalizeActions(repaired))
        m_document->modifyProgram(m_row, [](TOrvikProg &p) { NormalizeActions(p); });
}

void ActionEditor::setRowLabelEnabled(int slot, bool enabled)
{
    m_rows[std::size_t(slot - 1)].label->setEnabled(enabled);
}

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
    CaptionActionSlot(slot);
    row.value->setVisible(code == 6);
}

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
    const TOrvikProg &p = program();
    row.main->setText(ActionDescription(p.ActionCode[i], p.ActionParam[i], uiLanguage()));
    if (p.ActionCode[i] == 6)
        row.value->setText(rowText(kValue) + QStringLiteral(" : ") + ZeroPadded(p.ActionValue[i], 3));
}

void ActionEditor::ShowActions()
{
    ResetActionArea();
    if (!hasProgram())
        return;
    const TOrvikProg &p = program();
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

void ActionEditor::SpeedButton12Click(QAbstractButton *sender)
{
    if (!sender)
        return;
    // Slot 1 can never be removed.
    m_topEntries[0]->setEnabled(sender->property("tag").toInt() != 1);
    m_actionTarget = sender;
    if (QAction *chosen = m_prompts->execMenu(m_actionMenu, QCursor::pos()))
        storeChoice(chosen);
}

void ActionEditor::SpeedButton18Click(QAbstractButton *sender)
{
    if (!sender)
        return;
    m_actionTarget = sender;
    QAction *chosen = m_prompts->execMenu(m_valueMenu, QCursor::pos());
    if (!chosen || chosen->parent() != m_valueMenu || !hasProgram())
        return;
    const std::size_t i = std::size_t(m_actionTarget->property("tag").toInt() - 1);
    if (i >= kActionSlots)
        return;
    const auto value = quint8(chosen->data().toInt());
    m_document->modifyProgram(m_row, [i, value](TOrvikProg &p) { p.ActionValue[i] = value; });
    emit choiceStored();
}

void ActionEditor::storeChoice(QAction *chosen)
{
    if (!m_actionTarget || !hasProgram())
        return;
    const int slot = m_actionTarget->property("tag").toInt();
    if (slot < 1 || slot > kActionSlots)
        return;
    const auto param = quint8(chosen->data().toInt());

    if (chosen == m_topEntries[0]) {
        // "No Action...": this slot and all after it go.
        const std::size_t i = std::size_t(slot - 1);
        m_document->modifyProgram(m_row, [i, slot](TOrvikProg &p) {
            p.ActionCode[i] = 1;
            p.ActionParam[i] = 0;
            p.ActionCount = quint8(qMax(1, slot - 1));
        });
    } else if (chosen == m_topEntries[3]) {
        storeAction(slot, 2, 0);
    } else if (chosen->parent() == m_transportMenu) {
        storeAction(slot, 3, param);
    } else {
        const auto it = std::find(m_kindMenus.begin(), m_kindMenus.end(), chosen->parent());
        if (it == m_kindMenus.end() || !*it)
            return;
        const auto entry = std::size_t(it - m_kindMenus.begin());
        storeAction(slot, quint8(kTopEntries[entry].code), param);
    }
    emit choiceStored();
}

void ActionEditor::storeAction(int slot, quint8 code, quint8 param)
{
    const std::size_t i = std::size_t(slot - 1);
    m_document->modifyProgram(m_row, [i, slot, code, param](TOrvikProg &p) {
        p.ActionCode[i] = code;
        p.ActionParam[i] = param;
        // An ending action closes the list at this slot; any other keeps the
        // actions that follow up to the first ending one.
        p.ActionCount = quint8(IsEndingAction(code) ? slot : CountLeadingActions(p));
    });
}

} // namespace horalis
