#pragma once
// The action editor: the six action rows of the editor panel and the popup
// menus from which the operator picks an action, its parameter and, for an
// external output, its value. It also holds the panel's number and colour
// menus (ProgramMenus), which share its icons.
//
// Every choice is one step of the session's undo stack on the current
// program; the panel follows the document's change and redraws the rows.

#include "model/ActionRules.h"
#include "model/TimerProgram.h"
#include "ui/main/ProgramMenus.h"

#include <QFrame>
#include <array>
#include <memory>

class QAbstractButton;
class QAction;
class QLabel;
class QMenu;
class QToolButton;

namespace horalis {

class ColumnMenu;
class Prompts;
class ProjectDocument;
class ProjectSession;

class ActionEditor : public QFrame {
    Q_OBJECT
public:
    ActionEditor(ProjectSession *session, Prompts *prompts, QWidget *parent = nullptr);
    ~ActionEditor() override;

    // The program the rows show: the session's current program, or -1.
    int currentRow() const;

    // The popup menus, some 2,400 entries, made together the first time one
    // of them is needed rather than when the window starts.
    QMenu *actionMenu();              // PopupMenu1
    ColumnMenu *valueMenu();          // PopupMenu2
    ProgramMenus *programMenus();
    ColumnMenu *numberMenu();         // PopupMenu3
    ColumnMenu *colorMenu();          // PopupMenu4
    // The button that opened the action or value menu last; nullptr at start.
    QAbstractButton *ActionTarget() const { return m_actionTarget; }

    void CaptionActionSlot(int slot);
    // The rows of the selected program: reset, then every slot in use and the
    // offered free slot.
    void ShowActions();

    // The action menu's captions in the current interface language.
    void ApplyLanguage();

private:
    // Creates every generated menu entry, once.
    void BuildActionMenus();
    void ResetActionArea();
    void ShowActionSlot(int slot);
    void ShowAddButton(int slot, quint8 previousCode);
    void chooseAction(QAbstractButton *sender);
    void chooseValue(QAbstractButton *sender);
    // Icon `index` (0..26) of the action image list.
    static QIcon ActionIcon(int index);

    enum class RowState { Hidden, Filler, Action, Offer };
    struct Row {
        QLabel *label = nullptr;
        QToolButton *main = nullptr;
        QToolButton *value = nullptr;
        RowState state = RowState::Hidden;
    };

    bool hasProgram() const;
    const TimerProgram &program() const;
    void storeChoice(QAction *chosen);
    void storeAction(int slot, ActionCode code, quint8 param);
    void setRowLabelEnabled(int slot, bool enabled);

    ProjectSession *m_session;
    ProjectDocument *m_document;
    Prompts *m_prompts;
    QAbstractButton *m_actionTarget = nullptr;
    std::array<Row, kActionSlots> m_rows;
    QLabel *m_caption = nullptr;

    QMenu *m_actionMenu = nullptr;
    std::array<QAction *, 13> m_topEntries{};
    QMenu *m_transportMenu = nullptr;
    std::array<ColumnMenu *, 13> m_kindMenus{};
    ColumnMenu *m_valueMenu = nullptr;
    std::unique_ptr<ProgramMenus> m_programMenus;
    bool m_built = false;
};

} // namespace horalis
