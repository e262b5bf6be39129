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
class TOrvikProg;
enum class ProgramField : quint8;
class Prompts;
class TOKBottomDlg3;
class TOKBottomDlg4;

class EditorPanel : public QFrame {
    Q_OBJECT
public:
    EditorPanel(ProjectSession *session, Prompts *prompts, QWidget *parent = nullptr);
    ~EditorPanel() override;

    // The program the panel edits: the session's current program. Setting it
    // makes the row current and repairs its action slots as a step of its own
    // when they need it; the panel then shows it.
    void setCurrentRow(int row);
    int currentRow() const;

    // Fills every control, the action rows included, from the current program,
    // then asks the window to take the focus back. The panel does the filling
    // by itself whenever the current program or its record changes.
    void LoadEditorPanel();
    // Re-captions labels, the day list, the action menus and the action rows
    // in the current interface language.
    void ApplyLanguage();

    ActionEditor *actionEditor() const { return m_actions; }
    TOKBottomDlg3 *commentaryDialog() const { return m_commentaryDialog; }
    TOKBottomDlg4 *titleDialog() const { return m_titleDialog; }

    // Enables every entry of the number menu but the numbers in use.
    void UpdateNumberMenu();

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
    void repairCurrent();
    void showProgram();
    // One edit of the current program through the session (typing merges).
    void edit(ProgramField field, const std::function<void(TOrvikProg &)> &change);
    void buildControls();
    void showCommentary();

    // Handlers, one per control.
    void mxFlatCheckBox1Click();
    void mxFlatCheckBox2Click();
    void mxFlatCheckBox3Click();
    void mxFlatRadioButton1Click(QAbstractButton *sender);
    void mxFlatDateTimePicker1Change();
    void mxFlatDateTimePicker2Change();
    void mxFlatComboBox1Change();
    void mxFlatSpinEdit1Change();
    void Memo1Click();
    void StaticText1Click();
    void Panel2Click();
    void Shape8MouseDown(const QPoint &globalPos);
    void Color1Click(int group);
    void Image16Click();
    void Image19Click();

    ProjectSession *m_session;
    ProjectDocument *m_document;
    Prompts *m_prompts;
    // While the panel writes its own edit: the control already shows it.
    bool m_editing = false;

    QWidget *m_body = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *Image16 = nullptr;
    QLabel *Image19 = nullptr;
    QCheckBox *mxFlatCheckBox1 = nullptr;
    QCheckBox *mxFlatCheckBox2 = nullptr;
    QCheckBox *mxFlatCheckBox3 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label17 = nullptr;
    QLabel *Panel2 = nullptr;
    QFrame *Shape8 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QTimeEdit *mxFlatDateTimePicker1 = nullptr;
    QDateEdit *mxFlatDateTimePicker2 = nullptr;
    QButtonGroup *m_modes = nullptr;
    QRadioButton *mxFlatRadioButton[4] = {};
    QComboBox *mxFlatComboBox1 = nullptr;
    QLabel *mxFlatPanel1 = nullptr;
    QSpinBox *mxFlatSpinEdit1 = nullptr;
    ActionEditor *m_actions = nullptr;
    TOKBottomDlg3 *m_commentaryDialog = nullptr;
    TOKBottomDlg4 *m_titleDialog = nullptr;
};

} // namespace horalis
