/*
 * Shows the session's current program in a panel of controls and turns each control change into
 * one session edit. showProgram fills every control from the document with their signals blocked,
 * so filling never writes back. Each handler reads its control, builds a lambda that changes one
 * field and passes it through edit. edit sets m_editing, so the document's programChanged echo of
 * the panel's own edit does not refill the controls. Title, commentary, number and colour go
 * through dialogs or menus opened from the event filter and reach the session through their own
 * setters. With no current program the whole panel is disabled.
 */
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
#include "ui/dialogs/CommentaryDialog.h"
#include "ui/dialogs/TitleDialog.h"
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
#include <QStyleOptionSpinBox>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace horalis {

namespace {
// Splits the time part of a TDateTime into fields; fields QTime rejects give an invalid QTime.
QTime toQTime(TDateTime value)
{
    const TimeParts t = DecodeTime(value);
    return QTime(t.hour, t.minute, t.second, t.msec);
}

// Same for the date part; an out-of-range day or month gives an invalid QDate.
QDate toQDate(TDateTime value)
{
    const DateParts d = DecodeDate(value);
    return QDate(d.year, d.month, d.day);
}

} // namespace

// The height starts fixed at the expanded size, and the minimum and maximum bracket the two
// heights that collapse and expand switch between. buildControls must run before ApplyLanguage,
// which dereferences the controls it creates. Nothing is shown until a signal or LoadEditorPanel
// calls showProgram.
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
    ApplyLanguage();
    setEnabled(false);

    // The panel shows the session's current program and follows every change
    // to it, whoever made it (an undo, a dialog, another window).
    connect(m_session, &ProjectSession::currentChanged, this, &EditorPanel::showProgram);
    // Only a change to the shown row refills the panel. One that comes from the panel's own edit
    // is skipped, while one from undo or a dialog refills.
    connect(m_document, &ProjectDocument::programChanged, this, [this](int row) {
        if (row == currentRow() && !m_editing)
            showProgram();
    });
    // Rows from `row` on now hold other programs.
    for (auto signal : {&ProjectDocument::programInserted, &ProjectDocument::programRemoved})
        connect(m_document, signal, this, [this](int row) {
            // Example: with row 5 current, inserting or removing at row 2 shifts which program row
            // 5 holds, so the panel refills; a change at row 7 does not.
            if (currentRow() >= row)
                showProgram();
        });
    connect(m_document, &ProjectDocument::programsSwapped, this, [this](int row) {
        // A swap of rows row and row+1 refills when either one is current; swapping 3 and 4
        // refills when row 3 or row 4 is shown.
        if (currentRow() == row || currentRow() == row + 1)
            showProgram();
    });
    connect(m_document, &ProjectDocument::resetDone, this, &EditorPanel::showProgram);
}

void EditorPanel::edit(ProgramField field, const std::function<void(TimerProgram &)> &change)
{
    // The rollback restores the previous value of m_editing on every exit, and it nests: an inner
    // edit leaves the flag true for the outer one.
    const QScopedValueRollback<bool> editing(m_editing, true);
    m_session->editProgram(currentRow(), field, change);
}

EditorPanel::~EditorPanel() = default;

CommentaryDialog *EditorPanel::commentaryDialog()
{
    // Created on the first call and reused afterwards.
    if (!m_commentaryDialog)
        m_commentaryDialog = new CommentaryDialog(this);
    return m_commentaryDialog;
}

TitleDialog *EditorPanel::titleDialog()
{
    if (!m_titleDialog)
        m_titleDialog = new TitleDialog(this);
    return m_titleDialog;
}

int EditorPanel::currentRow() const { return m_session->current(); }

// Both bounds are checked, so -1 and a row past the end after a removal both count as having no
// program.
bool EditorPanel::hasProgram() const { return currentRow() >= 0 && currentRow() < m_document->count(); }

// isVisibleTo(this) reads the body's own hidden state rather than whether it is on screen, so the
// answer holds even while the window is hidden.
bool EditorPanel::isCollapsed() const { return !m_body->isVisibleTo(this); }

void EditorPanel::LoadEditorPanel()
{
    showProgram();
    emit focusReleaseRequested();
}

void EditorPanel::showProgram()
{
    // With no program the panel is disabled as a whole, and the controls keep whatever they last
    // showed.
    if (!hasProgram()) {
        setEnabled(false);
        return;
    }
    setEnabled(true);

    const TimerProgram &p = m_document->program(currentRow());

    // Showing a program is not editing it: no handler may write back.
    const QSignalBlocker b1(m_activeBox), b2(m_priorityBox), b3(m_onOffBox), b4(m_modes),
        b5(m_timeEdit), b6(m_dateEdit), b7(m_weekDayBox), b8(m_minuteSpin);

    m_number->setText(ZeroPadded(p.Number, 3));
    m_title->setText(cp1252::toUnicode(p.Title));
    QPalette swatch = m_colorSwatch->palette();
    swatch.setColor(QPalette::Window, QColor::fromRgb(ToRgb(p.Color)));
    m_colorSwatch->setPalette(swatch);
    showCommentary();

    m_priorityBox->setChecked(p.Priority != 0);
    m_onOffBox->setChecked(p.OnOff != 0);
    m_activeBox->setChecked(p.Active != 0);

    // A stored TimerMode above 3 shows as mode 0 without changing the stored value; a 7 checks the
    // first button while the program keeps 7.
    const int mode = p.TimerMode <= 3 ? p.TimerMode : 0;
    m_modeButtons[mode]->setChecked(true);

    m_timeEdit->setTime(toQTime(p.Time));
    m_dateEdit->setDate(toQDate(p.Date));

    // WeekDay 1..7 selects rows 0..6; any other value clears the selection to -1.
    m_weekDayBox->setCurrentIndex(p.WeekDay >= 1 && p.WeekDay <= 7 ? p.WeekDay - 1 : -1);

    // The minute field is read back from the clock control rather than from the stored time, so
    // the two always agree.
    const int minute = m_timeEdit->time().minute();
    m_minuteSpin->setValue(minute);
    m_minuteText->setText(ZeroPadded(minute, 2));

    m_actions->ShowActions();
}

void EditorPanel::showCommentary()
{
    // Each stored line is converted by cp1252::toUnicode and the lines are joined with newlines;
    // an empty commentary gives an empty text.
    const TimerProgram &p = m_document->program(currentRow());
    QStringList lines;
    lines.reserve(p.Commentary.size());
    for (const Text &line : p.Commentary)
        lines << cp1252::toUnicode(line);
    m_commentary->setPlainText(lines.join(QLatin1Char('\n')));
}

void EditorPanel::ApplyLanguage()
{
    m_collapseButton->setToolTip(Tr(editor_text::kCollapsePanel));
    m_expandButton->setToolTip(Tr(editor_text::kExpandPanel));
    m_activeBox->setText(Tr(text::Panel::Activate));
    m_priorityBox->setText(Tr(text::Panel::Priority));
    m_onOffBox->setText(Tr(text::Panel::OnOff));
    m_colorLabel->setText(Tr(text::Panel::Color));
    m_timerModeLabel->setText(Tr(text::Panel::TimerMode));
    m_commentsLabel->setText(Tr(text::Panel::Comments));
    m_numberLabel->setText(Tr(text::Panel::Number));
    m_clockLabel->setText(Tr(text::Panel::Clock));
    // Only the first three mode buttons take their captions from this table; the fourth reads
    // StartAt.
    const text::Panel modes[] = {text::Panel::Date, text::Panel::EveryDay, text::Panel::Every};
    for (int i = 0; i < 3; ++i)
        m_modeButtons[i]->setText(Tr(modes[i]));
    m_modeButtons[3]->setText(Tr(text::Panel::StartAt));
    m_actions->ApplyLanguage();

    {
        const QSignalBlocker blocker(m_weekDayBox);
        // Rewriting the item texts keeps the selected index, and the blocker keeps the relabelling
        // from being taken for a choice.
        const int selected = m_weekDayBox->currentIndex();
        for (int d = 0; d < 7; ++d)
            m_weekDayBox->setItemText(d, Tr(text::DayName(d)));
        m_weekDayBox->setCurrentIndex(selected);
    }

    // Action slot captions depend on the program, so they are refreshed only when one is shown,
    // for slots 1..kActionSlots.
    if (hasProgram())
        for (int k = 1; k <= kActionSlots; ++k)
            m_actions->CaptionActionSlot(k);
}

bool EditorPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The colour swatch reacts to a press of any button and opens its menu at the pointer's global
    // position. The other clickable labels act on a left-button release.
    if (event->type() == QEvent::MouseButtonPress && watched == m_colorSwatch) {
        chooseColor(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            if (watched == m_title)
                editTitle();
            else if (watched == m_commentary->viewport())
                editCommentary();
            else if (watched == m_number)
                chooseNumber();
            else if (watched == m_collapseButton)
                collapse();
            else if (watched == m_expandButton)
                expand();
            else
                return QFrame::eventFilter(watched, event);
            // A handled release is consumed, so the watched widget never sees it.
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void EditorPanel::toggleActive()
{
    if (!hasProgram())
        return;
    // Each toggle writes 1 or 0 from the box's state. Any nonzero stored value shows as checked
    // and becomes 1 on the next toggle.
    const quint8 value = m_activeBox->isChecked() ? 1 : 0;
    edit(ProgramField::Active, [value](TimerProgram &p) { p.Active = value; });
}

void EditorPanel::togglePriority()
{
    if (!hasProgram())
        return;
    const quint8 value = m_priorityBox->isChecked() ? 1 : 0;
    edit(ProgramField::Priority, [value](TimerProgram &p) { p.Priority = value; });
}

void EditorPanel::toggleOnOff()
{
    if (!hasProgram())
        return;
    const quint8 value = m_onOffBox->isChecked() ? 1 : 0;
    edit(ProgramField::OnOff, [value](TimerProgram &p) { p.OnOff = value; });
}

void EditorPanel::chooseTimerMode(QAbstractButton *sender)
{
    if (!hasProgram() || !sender)
        return;
    // The mode alone changes: date, weekday and time stay, so switching back
    // restores the earlier schedule.
    const bool checked = sender->isChecked();
    // The mode is the button's "tag" property minus one, so tag 1 gives mode 0. Only the call for
    // the button being checked changes the mode.
    const auto mode = quint8(sender->property("tag").toInt() - 1);
    edit(ProgramField::TimerMode, [checked, mode](TimerProgram &p) {
        if (checked)
            p.TimerMode = mode;
    });
}

void EditorPanel::timeEdited()
{
    if (!hasProgram())
        return;
    const QTime t = m_timeEdit->time();
    // The "XX" field is the clock's minute in every hour: it shows what the
    // clock now says, and the arrows step from there.
    {
        // Blocked so that mirroring the minute into the spin box is not taken for a user edit of
        // it.
        const QSignalBlocker blocker(m_minuteSpin);
        m_minuteSpin->setValue(t.minute());
    }
    m_minuteText->setText(ZeroPadded(t.minute(), 2));
    const TDateTime value = EncodeTime(t.hour(), t.minute(), t.second(), t.msec());
    edit(ProgramField::Time, [value](TimerProgram &p) { p.Time = value; });
}

void EditorPanel::dateEdited()
{
    if (!hasProgram())
        return;
    const QDate d = m_dateEdit->date();
    // A date QDate accepts but IsValidDate rejects is dropped without an edit. The stored date is
    // written through SetDate, not by plain assignment.
    if (!d.isValid() || !IsValidDate(d.year(), d.month(), d.day()))
        return;
    const TDateTime value = EncodeDate(d.year(), d.month(), d.day());
    edit(ProgramField::Date, [value](TimerProgram &p) { p.SetDate(value); });
}

void EditorPanel::weekDayChosen()
{
    if (!hasProgram())
        return;
    // Row index plus one is stored, so row 0 becomes WeekDay 1.
    const auto day = quint8(m_weekDayBox->currentIndex() + 1);
    edit(ProgramField::WeekDay, [day](TimerProgram &p) { p.WeekDay = day; });
}

void EditorPanel::minuteEdited()
{
    if (!hasProgram())
        return;
    // The arrows replace the minute of the clock as it now stands.
    const QTime current = m_timeEdit->time();
    int minute = m_minuteSpin->value();
    // A value at or below 0 is pinned to 0, and the spin box is reset silently. Example: with the
    // clock at 14:37:20 and the spin box at 52, the new time is 14:52:20 and the field reads "52".
    if (minute <= 0) {
        minute = 0;
        const QSignalBlocker blocker(m_minuteSpin);
        m_minuteSpin->setValue(0);
    }
    m_minuteText->setText(ZeroPadded(minute, 2));
    const QTime changed(current.hour(), minute, current.second(), current.msec());
    {
        // Blocked so that moving the clock here is not taken for a separate clock edit.
        const QSignalBlocker blocker(m_timeEdit);
        m_timeEdit->setTime(changed);
    }
    const TDateTime value = EncodeTime(changed.hour(), changed.minute(), changed.second(), changed.msec());
    // Recorded under the Minute field rather than Time, though it writes the same p.Time.
    edit(ProgramField::Minute, [value](TimerProgram &p) { p.Time = value; });
}

void EditorPanel::editCommentary()
{
    if (!hasProgram())
        return;
    CommentaryDialog *dialog = commentaryDialog();
    dialog->setLines(m_document->program(currentRow()).Commentary);
    // The dialog starts from the stored lines. A cancel changes nothing; an accept writes all
    // lines in one session call and then asks for the focus back.
    if (m_prompts->execDialog(dialog) != QDialog::Accepted)
        return;
    const TextLines lines = dialog->lines();
    m_session->setCommentary(currentRow(), lines);
    emit focusReleaseRequested();
}

void EditorPanel::editTitle()
{
    if (!hasProgram())
        return;
    TitleDialog *dialog = titleDialog();
    dialog->setTitle(m_document->program(currentRow()).Title);
    // Same flow as the commentary: a cancel changes nothing, and an accept writes the title and
    // releases the focus.
    if (m_prompts->execDialog(dialog) != QDialog::Accepted)
        return;
    const Text title = dialog->title();
    m_session->setTitle(currentRow(), title);
    emit focusReleaseRequested();
}

void EditorPanel::UpdateNumberMenu() { m_actions->programMenus()->updateNumbers(m_document->programs()); }

void EditorPanel::chooseNumber()
{
    if (!hasProgram())
        return;
    // The menu is refreshed from all programs before it opens. No choice, or an entry that is
    // disabled, is ignored; otherwise the entry's data is the new number.
    UpdateNumberMenu();
    QAction *chosen = m_prompts->execMenu(m_actions->numberMenu(), QCursor::pos());
    if (!chosen || !chosen->isEnabled())
        return;
    const auto number = quint8(chosen->data().toInt());
    m_session->setNumber(currentRow(), number);
}

void EditorPanel::chooseColor(const QPoint &globalPos)
{
    if (!hasProgram())
        return;
    // The chosen entry's data is the colour group, and applyColorGroup checks its range.
    if (QAction *chosen = m_prompts->execMenu(m_actions->colorMenu(), globalPos))
        applyColorGroup(chosen->data().toInt());
}

void EditorPanel::applyColorGroup(int group)
{
    if (!hasProgram() || group < 1 || group > kColorGroupCount)
        return;
    m_session->setColorGroup(currentRow(), group);
}

void EditorPanel::collapse()
{
    // Hiding the body and fixing the collapsed height leaves only the title row, and isCollapsed
    // reads the body's state back; expand reverses both steps.
    m_body->setVisible(false);
    setFixedHeight(kCollapsedHeight);
}

void EditorPanel::expand()
{
    m_body->setVisible(true);
    setFixedHeight(kExpandedHeight);
}

void EditorPanel::changeEvent(QEvent *event)
{
    // The panel re-captions itself first and then passes the event on to QFrame.
    if (event->type() == QEvent::LanguageChange)
        ApplyLanguage();
    QFrame::changeEvent(event);
}

} // namespace horalis
