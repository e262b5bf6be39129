#include "ui/main/EditorPanel.h"

#include "model/Palette.h"
#include "document/ProjectSession.h"
#include "model/ProjectDocument.h"
#include "storage/LocaleFormats.h"
#include "text/Cp1252.h"
#include "text/ProgramText.h"
#include "ui/EditorTexts.h"
#include "ui/Prompts.h"
#include "text/Catalogue.h"
#include "ui/UiLanguage.h"
#include "ui/dialogs/TOKBottomDlg3.h"
#include "ui/dialogs/TOKBottomDlg4.h"
#include "ui/main/ActionEditor.h"
#include "ui/main/ColumnMenu.h"
#include "ui/main/ProgramMenus.h"

#include <QEvent>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QScopedValueRollback>
#include <QTimer>
#include <QUndoStack>
#include <QStyleOptionSpinBox>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace horalis {

namespace {
QTime toQTime(TDateTime value)
{
    const TimeParts t = DecodeTime(value);
    return QTime(t.hour, t.minute, t.second, t.msec);
}

QDate toQDate(TDateTime value)
{
    const DateParts d = DecodeDate(value);
    return QDate(d.year, d.month, d.day);
}

} // namespace

EditorPanel::EditorPanel(ProjectSession *session, Prompts *prompts, QWidget *parent)
    : QFrame(parent)
    , m_session(session)
    , m_document(session->document())
    , m_prompts(prompts)
{
    setObjectName(QStringLiteral("Panel1"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setMinimumHeight(kCollapsedHeight);
    setMaximumHeight(kExpandedHeight);
    setFixedHeight(kExpandedHeight);

    buildControls();
    m_commentaryDialog = new TOKBottomDlg3(this);
    m_titleDialog = new TOKBottomDlg4(this);
    ApplyLanguage();
    setEnabled(false);

    // The panel shows the session's current program and follows every change
    // to it, whoever made it (an undo, a dialog, another window).
    connect(m_session, &ProjectSession::currentChanged, this, [this](int row) {
        showProgram();
        // Not during the undo or redo that made it current: the repair would
        // be pushed in the middle of the stack's own step.
        if (row >= 0)
            QTimer::singleShot(0, this, [this, row] {
                if (m_session->current() == row && !m_session->undoStack()->canRedo())
                    repairCurrent();
            });
    });
    connect(m_document, &ProjectDocument::programChanged, this, [this](int row) {
        if (row == currentRow() && !m_editing)
            showProgram();
    });
    // Rows from `row` on now hold other programs.
    for (auto signal : {&ProjectDocument::programInserted, &ProjectDocument::programRemoved})
        connect(m_document, signal, this, [this](int row) {
            if (currentRow() >= row)
                showProgram();
        });
    connect(m_document, &ProjectDocument::programsSwapped, this, [this](int row) {
        if (currentRow() == row || currentRow() == row + 1)
            showProgram();
    });
    connect(m_document, &ProjectDocument::resetDone, this, &EditorPanel::showProgram);
}

void EditorPanel::repairCurrent()
{
    // An explicit step on the undo stack ("Repair Actions"): the panel never
    // changes a program just by showing it.
    if (hasProgram())
        m_session->normalizeActions(currentRow());
}

void EditorPanel::edit(ProgramField field, const std::function<void(TOrvikProg &)> &change)
{
    const QScopedValueRollback<bool> editing(m_editing, true);
    m_session->editProgram(currentRow(), field, change);
}

EditorPanel::~EditorPanel() = default;

void EditorPanel::setCurrentRow(int row)
{
    m_session->setCurrent(row);
    repairCurrent();
}

int EditorPanel::currentRow() const { return m_session->current(); }

bool EditorPanel::hasProgram() const { return currentRow() >= 0 && currentRow() < m_document->count(); }

bool EditorPanel::isCollapsed() const { return !m_body->isVisibleTo(this); }

void EditorPanel::LoadEditorPanel()
{
    showProgram();
    emit focusReleaseRequested();
}

void EditorPanel::showProgram()
{
    if (!hasProgram()) {
        setEnabled(false);
        return;
    }
    setEnabled(true);

    const TOrvikProg &p = m_document->program(currentRow());

    // Showing a program is not editing it: no handler may write back.
    const QSignalBlocker b1(mxFlatCheckBox1), b2(mxFlatCheckBox2), b3(mxFlatCheckBox3), b4(m_modes),
        b5(mxFlatDateTimePicker1), b6(mxFlatDateTimePicker2), b7(mxFlatComboBox1), b8(mxFlatSpinEdit1);

    Panel2->setText(ZeroPadded(p.Number, 3));
    StaticText1->setText(cp1252::toUnicode(p.Title));
    QPalette swatch = Shape8->palette();
    swatch.setColor(QPalette::Window, QColor::fromRgb(ToRgb(p.Color)));
    Shape8->setPalette(swatch);
    showCommentary();

    mxFlatCheckBox2->setChecked(p.Priority != 0);
    mxFlatCheckBox3->setChecked(p.OnOff != 0);
    mxFlatCheckBox1->setChecked(p.Active != 0);

    const int mode = p.TimerMode <= 3 ? p.TimerMode : 0;
    mxFlatRadioButton[mode]->setChecked(true);

    mxFlatDateTimePicker1->setTime(toQTime(p.Time));
    mxFlatDateTimePicker2->setDate(toQDate(p.Date));

    mxFlatComboBox1->setCurrentIndex(p.WeekDay >= 1 && p.WeekDay <= 7 ? p.WeekDay - 1 : -1);

    const int minute = mxFlatDateTimePicker1->time().minute();
    mxFlatSpinEdit1->setValue(minute);
    mxFlatPanel1->setText(ZeroPadded(minute, 2));

    m_actions->ShowActions();
}

void EditorPanel::showCommentary()
{
    const TOrvikProg &p = m_document->program(currentRow());
    QStringList lines;
    lines.reserve(p.Commentary.size());
    for (const Text &line : p.Commentary)
        lines << cp1252::toUnicode(line);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

void EditorPanel::ApplyLanguage()
{
    Image16->setToolTip(Tr(editor_text::kCollapsePanel));
    Image19->setToolTip(Tr(editor_text::kExpandPanel));
    mxFlatCheckBox1->setText(Tr(text::Panel::Activate));
    mxFlatCheckBox2->setText(Tr(text::Panel::Priority));
    mxFlatCheckBox3->setText(Tr(text::Panel::OnOff));
    Label7->setText(Tr(text::Panel::Color));
    Label1->setText(Tr(text::Panel::TimerMode));
    Label3->setText(Tr(text::Panel::Comments));
    Label5->setText(Tr(text::Panel::Number));
    Label17->setText(Tr(text::Panel::Clock));
    const text::Panel modes[] = {text::Panel::Date, text::Panel::EveryDay, text::Panel::Every};
    for (int i = 0; i < 3; ++i)
        mxFlatRadioButton[i]->setText(Tr(modes[i]));
    mxFlatRadioButton[3]->setText(Tr(text::Panel::StartAt));
    m_actions->ApplyLanguage();

    {
        const QSignalBlocker blocker(mxFlatComboBox1);
        const int selected = mxFlatComboBox1->currentIndex();
        for (int d = 0; d < 7; ++d)
            mxFlatComboBox1->setItemText(d, Tr(text::DayName(d)));
        mxFlatComboBox1->setCurrentIndex(selected);
    }

    if (hasProgram())
        for (int k = 1; k <= kActionSlots; ++k)
            m_actions->CaptionActionSlot(k);
}

bool EditorPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == Shape8) {
        Shape8MouseDown(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            if (watched == StaticText1)
                StaticText1Click();
            else if (watched == Memo1->viewport())
                Memo1Click();
            else if (watched == Panel2)
                Panel2Click();
            else if (watched == Image16)
                Image16Click();
            else if (watched == Image19)
                Image19Click();
            else
                return QFrame::eventFilter(watched, event);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void EditorPanel::mxFlatCheckBox1Click()
{
    if (!hasProgram())
        return;
    const quint8 value = mxFlatCheckBox1->isChecked() ? 1 : 0;
    edit(ProgramField::Active, [value](TOrvikProg &p) { p.Active = value; });
}

void EditorPanel::mxFlatCheckBox2Click()
{
    if (!hasProgram())
        return;
    const quint8 value = mxFlatCheckBox2->isChecked() ? 1 : 0;
    edit(ProgramField::Priority, [value](TOrvikProg &p) { p.Priority = value; });
}

void EditorPanel::mxFlatCheckBox3Click()
{
    if (!hasProgram())
        return;
    const quint8 value = mxFlatCheckBox3->isChecked() ? 1 : 0;
    edit(ProgramField::OnOff, [value](TOrvikProg &p) { p.OnOff = value; });
}

void EditorPanel::mxFlatRadioButton1Click(QAbstractButton *sender)
{
    if (!hasProgram() || !sender)
        return;
    // The mode alone changes: date, weekday and time stay, so switching back
    // restores the earlier schedule.
    const bool checked = sender->isChecked();
    const auto mode = quint8(sender->property("tag").toInt() - 1);
    edit(ProgramField::TimerMode, [checked, mode](TOrvikProg &p) {
        if (checked)
            p.TimerMode = mode;
    });
}

void EditorPanel::mxFlatDateTimePicker1Change()
{
    if (!hasProgram())
        return;
    const QTime t = mxFlatDateTimePicker1->time();
    // The "XX" field is the clock's minute in every hour: it shows what the
    // clock now says, and the arrows step from there.
    {
        const QSignalBlocker blocker(mxFlatSpinEdit1);
        mxFlatSpinEdit1->setValue(t.minute());
    }
    mxFlatPanel1->setText(ZeroPadded(t.minute(), 2));
    const TDateTime value = EncodeTime(t.hour(), t.minute(), t.second(), t.msec());
    edit(ProgramField::Time, [value](TOrvikProg &p) { p.Time = value; });
}

void EditorPanel::mxFlatDateTimePicker2Change()
{
    if (!hasProgram())
        return;
    const QDate d = mxFlatDateTimePicker2->date();
    if (!d.isValid() || !IsValidDate(d.year(), d.month(), d.day()))
        return;
    const TDateTime value = EncodeDate(d.year(), d.month(), d.day());
    edit(ProgramField::Date, [value](TOrvikProg &p) { p.SetDate(value); });
}

void EditorPanel::mxFlatComboBox1Change()
{
    if (!hasProgram())
        return;
    const auto day = quint8(mxFlatComboBox1->currentIndex() + 1);
    edit(ProgramField::WeekDay, [day](TOrvikProg &p) { p.WeekDay = day; });
}

void EditorPanel::mxFlatSpinEdit1Change()
{
    if (!hasProgram())
        return;
    // The arrows replace the minute of the clock as it now stands.
    const QTime current = mxFlatDateTimePicker1->time();
    int minute = mxFlatSpinEdit1->value();
    if (minute <= 0) {
        minute = 0;
        const QSignalBlocker blocker(mxFlatSpinEdit1);
        mxFlatSpinEdit1->setValue(0);
    }
    mxFlatPanel1->setText(ZeroPadded(minute, 2));
    const QTime changed(current.hour(), minute, current.second(), current.msec());
    {
        const QSignalBlocker blocker(mxFlatDateTimePicker1);
        mxFlatDateTimePicker1->setTime(changed);
    }
    const TDateTime value = EncodeTime(changed.hour(), changed.minute(), changed.second(), changed.msec());
    edit(ProgramField::Minute, [value](TOrvikProg &p) { p.Time = value; });
}

void EditorPanel::Memo1Click()
{
    if (!hasProgram())
        return;
    m_commentaryDialog->setLines(m_document->program(currentRow()).Commentary);
    if (m_prompts->execDialog(m_commentaryDialog) != QDialog::Accepted)
        return;
    const TextLines lines = m_commentaryDialog->lines();
    m_session->setCommentary(currentRow(), lines);
    emit focusReleaseRequested();
}

void EditorPanel::StaticText1Click()
{
    if (!hasProgram())
        return;
    m_titleDialog->setTitle(m_document->program(currentRow()).Title);
    if (m_prompts->execDialog(m_titleDialog) != QDialog::Accepted)
        return;
    const Text title = m_titleDialog->title();
    m_session->setTitle(currentRow(), title);
    emit focusReleaseRequested();
}

void EditorPanel::UpdateNumberMenu() { m_actions->programMenus()->updateNumbers(m_document->programs()); }

void EditorPanel::Panel2Click()
{
    if (!hasProgram())
        return;
    UpdateNumberMenu();
    QAction *chosen = m_prompts->execMenu(m_actions->numberMenu(), QCursor::pos());
    if (!chosen || !chosen->isEnabled())
        return;
    const auto number = quint8(chosen->data().toInt());
    m_session->setNumber(currentRow(), number);
}

void EditorPanel::Shape8MouseDown(const QPoint &globalPos)
{
    if (!hasProgram())
        return;
    if (QAction *chosen = m_prompts->execMenu(m_actions->colorMenu(), globalPos))
        Color1Click(chosen->data().toInt());
}

void EditorPanel::Color1Click(int group)
{
    if (!hasProgram() || group < 1 || group > kColorGroupCount)
        return;
    m_session->setColorGroup(currentRow(), group);
}

void EditorPanel::Image16Click()
{
    m_body->setVisible(false);
    setFixedHeight(kCollapsedHeight);
}

void EditorPanel::Image19Click()
{
    m_body->setVisible(true);
    setFixedHeight(kExpandedHeight);
}

void EditorPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ApplyLanguage();
    QFrame::changeEvent(event);
}

} // namespace horalis
