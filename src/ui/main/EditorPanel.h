#pragma once
// The editor panel below the program list: every field of the selected
// program, each change written into the document at once.

#include <QFrame>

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
class Prompts;
class TOKBottomDlg3;
class TOKBottomDlg4;

class EditorPanel : public QFrame {
    Q_OBJECT
public:
    EditorPanel(ProjectDocument *document, Prompts *prompts, QWidget *parent = nullptr);
    ~EditorPanel() override;

    // The program the panel edits: a row of the document, or -1 for none.
    // Setting it does not load the panel; LoadEditorPanel does.
    void setCurrentRow(int row);
    int currentRow() const;

    // Fills every control, the action rows included, from the current program.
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
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool hasProgram() const;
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

    ProjectDocument *m_document;
    Prompts *m_prompts;
    int m_row = -1;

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
