#pragma once
// The editor panel below the program list: every field of the selected
// program, each change one step of the session's undo stack.

#include <QFrame>
#include <functional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QTimeEdit;

namespace horalis {

class ActionEditor;
class ProjectDocument;
class ProjectSession;
class TimerProgram;
enum class ProgramField : quint8;
class Prompts;
class CommentaryDialog;
class TitleDialog;

class EditorPanel : public QFrame {
    Q_OBJECT
public:
    EditorPanel(ProjectSession *session, Prompts *prompts, QWidget *parent = nullptr);
    ~EditorPanel() override;

    // The program the panel edits: the session's current program, which the
    // panel follows (the session repairs a program's action slots as it
    // becomes current; the panel never changes a program by showing it).
    int currentRow() const;

    // Fills every control, the action rows included, from the current program,
    // then asks the window to take the focus back. The panel does the filling
    // by itself whenever the current program or its record changes.
    void LoadEditorPanel();
    // Re-captions labels, the day list, the action menus and the action rows
    // in the current interface language.
    void ApplyLanguage();

    ActionEditor *actionEditor() const { return m_actions; }
    // The dialogs of the commentary and the title, made the first time they open.
    CommentaryDialog *commentaryDialog();
    TitleDialog *titleDialog();

    // Panel heights: expanded, and collapsed to the title row.
    static constexpr int kExpandedHeight = 254;
    static constexpr int kCollapsedHeight = 30;
    bool isCollapsed() const;

signals:
    // The window should take the keyboard focus away from every control, so
    // that the list navigation keys reach it.
    void focusReleaseRequested();

protected:
    // Re-captions itself when the window announces a new language.
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool hasProgram() const;
    void showProgram();
    // One edit of the current program through the session (typing merges).
    void edit(ProgramField field, const std::function<void(TimerProgram &)> &change);
    void buildControls();
    void showCommentary();

    // Handlers, one per control.
    void toggleActive();
    void togglePriority();
    void toggleOnOff();
    void chooseTimerMode(QAbstractButton *sender);
    void timeEdited();
    void dateEdited();
    void weekDayChosen();
    void minuteEdited();
    void editCommentary();
    void editTitle();
    void chooseNumber();
    // Enables every entry of the number menu but the numbers in use.
    void UpdateNumberMenu();
    void chooseColor(const QPoint &globalPos);
    void applyColorGroup(int group);
    void collapse();
    void expand();

    ProjectSession *m_session;
    ProjectDocument *m_document;
    Prompts *m_prompts;
    // While the panel writes its own edit: the control already shows it.
    bool m_editing = false;

    QWidget *m_body = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_collapseButton = nullptr;
    QLabel *m_expandButton = nullptr;
    QCheckBox *m_activeBox = nullptr;
    QCheckBox *m_priorityBox = nullptr;
    QCheckBox *m_onOffBox = nullptr;
    QLabel *m_timerModeLabel = nullptr;
    QLabel *m_commentsLabel = nullptr;
    QLabel *m_startAtLabel = nullptr;
    QLabel *m_numberLabel = nullptr;
    QLabel *m_colorLabel = nullptr;
    QLabel *m_clockLabel = nullptr;
    QLabel *m_number = nullptr;
    QFrame *m_colorSwatch = nullptr;
    QPlainTextEdit *m_commentary = nullptr;
    QTimeEdit *m_timeEdit = nullptr;
    QDateEdit *m_dateEdit = nullptr;
    QButtonGroup *m_modes = nullptr;
    QRadioButton *m_modeButtons[4] = {};
    QComboBox *m_weekDayBox = nullptr;
    QLabel *m_minuteText = nullptr;
    QSpinBox *m_minuteSpin = nullptr;
    ActionEditor *m_actions = nullptr;
    CommentaryDialog *m_commentaryDialog = nullptr;
    TitleDialog *m_titleDialog = nullptr;
};

} // namespace horalis
