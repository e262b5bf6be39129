// The editor panel's controls: built once, laid out as the operator knows
// them, wired to the panel's handlers.

#include "ui/main/EditorPanel.h"

#include "ui/DateFields.h"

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




// The minute arrows: a spin box whose number cannot be typed, only stepped.
class MinuteSpin : public QSpinBox {
public:
    // The range stops at 0 and 59 with no wrapping, so stepping up from 59 stays at 59 rather than
    // rolling over to 0.
    explicit MinuteSpin(QWidget *parent)
        : QSpinBox(parent)
    {
        setRange(0, 59);
        setSingleStep(1);
        setWrapping(false);
        // The read-only edit with a two-character limit means the value changes only through the
        // arrows or the Up and Down keys, never by typing.
        lineEdit()->setReadOnly(true);
        lineEdit()->setMaxLength(2);
        // A click on the arrows gives them the keyboard, so that Up and Down
        // then step the minute instead of walking the list.
        setFocusPolicy(Qt::ClickFocus);
        // Only the arrows show; the minute itself is in the panel beside them.
        lineEdit()->hide();
        // The style is asked where the up arrow sits in a nominal 60 by 22 spin box. The width is
        // then that arrow's width, plus twice the gap between its right edge and the nominal right
        // edge, plus 2. For example, an up rect of width 16 ending at x 59 has a gap of 0 and
        // gives 18; one ending at x 57 has a gap of 2 and gives 22.
        QStyleOptionSpinBox opt;
        initStyleOption(&opt);
        opt.rect = QRect(0, 0, 60, 22);
        const QRect up = style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxUp, this);
        setFixedSize(up.width() + 2 * (60 - up.right() - 1) + 2, 22);
    }
};

// A single click into a date or time field selects the section under the
// pointer, so that typing replaces it at once: inserting digits inside a
// section that is already full is refused, and a double click is not
// something a user thinks of.
class SelectSectionOnClick : public QObject {
public:
    // The filter is parented to the edit, so it is destroyed with it. It watches the edit's inner
    // line edit; if findChild finds none, no filter is installed and clicks behave as usual.
    explicit SelectSectionOnClick(QDateTimeEdit *edit)
        : QObject(edit)
        , m_edit(edit)
    {
        if (auto *line = edit->findChild<QLineEdit *>())
            line->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only a left-button release is handled. If the user dragged out a selection,
        // hasSelectedText is true and that selection is kept.
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            auto *line = static_cast<QLineEdit *>(watched);
            // The selection is set through a zero-delay timer, so it runs after the release has
            // gone through the line edit and the date edit. Whatever those do with the cursor on
            // release then comes first, and the section selection is the last word.
            if (!line->hasSelectedText())
                QTimer::singleShot(0, m_edit, [edit = m_edit] { edit->setSelectedSection(edit->currentSection()); });
        }
        // Returning the base result leaves the release unconsumed, so the line edit still places
        // the cursor that currentSection is read from.
        return QObject::eventFilter(watched, event);
    }

private:
    QDateTimeEdit *m_edit;
};

// Plain-text format makes a caption that looks like markup show exactly as typed. The object name
// is set on every label made here.
QLabel *makeLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The font is taken by value, so the caller's font is untouched and a bold copy comes back.
QFont boldFont(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

// The panel is laid out top to bottom as the title row, then the body. The body holds three
// columns: the program box and the timer box at fixed width, then the action editor, the only
// column that takes extra width. Every field is created and connected here, so this must run
// before any handler can fire.
void EditorPanel::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 3, 4, 3);
    outer->setSpacing(3);

    // Title row: the only row left when the panel is collapsed.
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(4);
    // These two labels act as buttons. Their clicks, like those on the title, number, colour
    // swatch and commentary viewport, reach this panel's own eventFilter because the panel is
    // installed as their filter.
    m_collapseButton = makeLabel(QStringLiteral("Image16"), QString(), this);
    m_collapseButton->setPixmap(style()->standardIcon(QStyle::SP_TitleBarShadeButton).pixmap(16, 16));
    m_expandButton = makeLabel(QStringLiteral("Image19"), QString(), this);
    m_expandButton->setPixmap(style()->standardIcon(QStyle::SP_TitleBarUnshadeButton).pixmap(16, 16));
    for (QLabel *image : {m_collapseButton, m_expandButton}) {
        image->setFixedSize(18, 18);
        image->setAlignment(Qt::AlignCenter);
        image->setCursor(Qt::PointingHandCursor);
        image->installEventFilter(this);
    }
    m_title = makeLabel(QStringLiteral("StaticText1"), QStringLiteral("..."), this);
    m_title->setFrameShape(QFrame::StyledPanel);
    m_title->setFrameShadow(QFrame::Sunken);
    m_title->setAutoFillBackground(true);
    m_title->setBackgroundRole(QPalette::Base);
    m_title->setFont(boldFont(m_title->font()));
    // An Ignored horizontal policy stops a long title from widening the panel; the text is cut to
    // the width it is given instead.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_title->setFixedHeight(20);
    m_title->setCursor(Qt::PointingHandCursor);
    m_title->installEventFilter(this);
    titleRow->addWidget(m_collapseButton);
    titleRow->addWidget(m_expandButton);
    titleRow->addWidget(m_title, 1);
    outer->addLayout(titleRow);

    // Everything under the title row lives in m_body, which takes all of the outer layout's spare
    // height through stretch 1.
    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("EditorBody"));
    auto *columns = new QHBoxLayout(m_body);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(4);
    outer->addWidget(m_body, 1);

    // Left: the program's own data.
    auto *programBox = new QFrame(m_body);
    programBox->setObjectName(QStringLiteral("ProgramBox"));
    programBox->setFrameShape(QFrame::StyledPanel);
    // At least the classic width, wider when its fields need more (large
    // fonts, long captions): a box never draws over its neighbour.
    programBox->setMinimumWidth(290);
    // Fixed horizontally, the box keeps its size-hint width, never less than the 290 minimum,
    // however wide the panel grows.
    programBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto *program = new QGridLayout(programBox);
    program->setContentsMargins(6, 4, 6, 4);
    program->setVerticalSpacing(4);
    m_activeBox = new QCheckBox(QStringLiteral("Activate"), programBox);
    m_activeBox->setObjectName(QStringLiteral("mxFlatCheckBox1"));
    m_priorityBox = new QCheckBox(QStringLiteral("Prioritary"), programBox);
    m_priorityBox->setObjectName(QStringLiteral("mxFlatCheckBox2"));
    m_numberLabel = makeLabel(QStringLiteral("Label5"), QStringLiteral("Number :"), programBox);
    m_number = makeLabel(QStringLiteral("Panel2"), QStringLiteral("000"), programBox);
    m_number->setFrameShape(QFrame::StyledPanel);
    m_number->setFrameShadow(QFrame::Sunken);
    m_number->setAutoFillBackground(true);
    m_number->setBackgroundRole(QPalette::Base);
    m_number->setAlignment(Qt::AlignCenter);
    m_number->setFont(boldFont(m_number->font()));
    m_number->setFixedSize(44, 20);
    m_number->setCursor(Qt::PointingHandCursor);
    m_number->installEventFilter(this);
    m_colorLabel = makeLabel(QStringLiteral("Label7"), QStringLiteral("Color : "), programBox);
    m_colorSwatch = new QFrame(programBox);
    m_colorSwatch->setObjectName(QStringLiteral("Shape8"));
    m_colorSwatch->setFrameShape(QFrame::Box);
    m_colorSwatch->setAutoFillBackground(true);
    m_colorSwatch->setFixedSize(44, 20);
    m_colorSwatch->setCursor(Qt::PointingHandCursor);
    m_colorSwatch->installEventFilter(this);
    m_commentsLabel = makeLabel(QStringLiteral("Label3"), QStringLiteral("Comments :"), programBox);
    // The commentary cannot be edited, focused or selected in place. Its viewport only takes
    // clicks for the panel's filter.
    m_commentary = new QPlainTextEdit(programBox);
    m_commentary->setObjectName(QStringLiteral("Memo1"));
    m_commentary->setReadOnly(true);
    m_commentary->setFrameShape(QFrame::NoFrame);
    m_commentary->setFocusPolicy(Qt::NoFocus);
    m_commentary->setTextInteractionFlags(Qt::NoTextInteraction);
    m_commentary->viewport()->setCursor(Qt::PointingHandCursor);
    m_commentary->viewport()->installEventFilter(this);
    QPalette memoPalette = m_commentary->palette();
    // darker(103) divides the brightness by 1.03. A base of value 255 becomes about 248, just
    // enough to set the memo apart from the panel.
    memoPalette.setColor(QPalette::Base, palette().color(QPalette::Base).darker(103));
    m_commentary->setPalette(memoPalette);

    auto *checks = new QHBoxLayout;
    checks->addWidget(m_activeBox);
    checks->addWidget(m_priorityBox);
    checks->addStretch(1);
    // Row 0 holds both check boxes across four columns. Row 1 holds the number and its swatch
    // pair, and column 2's stretch pushes the colour caption against the swatch. The commentary in
    // row 3 takes the remaining height.
    program->addLayout(checks, 0, 0, 1, 4);
    program->addWidget(m_numberLabel, 1, 0);
    program->addWidget(m_number, 1, 1);
    program->addWidget(m_colorLabel, 1, 2, Qt::AlignRight);
    program->addWidget(m_colorSwatch, 1, 3);
    program->addWidget(m_commentsLabel, 2, 0, 1, 4);
    program->addWidget(m_commentary, 3, 0, 1, 4);
    program->setRowStretch(3, 1);
    program->setColumnStretch(2, 1);
    columns->addWidget(programBox);

    // Middle: when the program fires.
    auto *timerBox = new QFrame(m_body);
    timerBox->setObjectName(QStringLiteral("TimerBox"));
    timerBox->setFrameShape(QFrame::StyledPanel);
    // At least the classic width, wider when its fields need more (large
    // fonts, long captions): a box never draws over its neighbour.
    timerBox->setMinimumWidth(290);
    timerBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto *timer = new QGridLayout(timerBox);
    timer->setContentsMargins(6, 4, 6, 4);
    timer->setVerticalSpacing(4);
    m_timerModeLabel = makeLabel(QStringLiteral("Label1"), QStringLiteral("Timer Mode"), timerBox);
    m_timerModeLabel->setFont(boldFont(m_timerModeLabel->font()));
    m_onOffBox = new QCheckBox(QStringLiteral("On/Off"), timerBox);
    m_onOffBox->setObjectName(QStringLiteral("mxFlatCheckBox3"));
    m_clockLabel = makeLabel(QStringLiteral("Label17"), QStringLiteral("Clock :"), timerBox);
    m_timeEdit = new QTimeEdit(timerBox);
    m_timeEdit->setObjectName(QStringLiteral("mxFlatDateTimePicker1"));
    m_timeEdit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    m_dateEdit = new QDateEdit(timerBox);
    m_dateEdit->setObjectName(QStringLiteral("mxFlatDateTimePicker2"));
    m_dateEdit->setDisplayFormat(DateFieldFormat());
    m_dateEdit->setCalendarPopup(true);
    // The date field accepts years 1900 to 9999; a calendar pick outside that range is refused by
    // the edit.
    m_dateEdit->setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 31));
    new SelectSectionOnClick(m_timeEdit);
    new SelectSectionOnClick(m_dateEdit);
    // The group is parented to the panel, not to the box. The ids 1 to 4 are the same numbers
    // stored as each radio's "tag" property, so a handler can read the mode either way.
    m_modes = new QButtonGroup(this);
    m_modes->setExclusive(true);
    static constexpr const char *modeTexts[4] = {"Date :", "Every Day", "Every :", "Start at :"};
    for (int i = 0; i < 4; ++i) {
        auto *radio = new QRadioButton(QString::fromLatin1(modeTexts[i]), timerBox);
        radio->setObjectName(QStringLiteral("mxFlatRadioButton%1").arg(i + 1));
        radio->setProperty("tag", i + 1);
        m_modes->addButton(radio, i + 1);
        m_modeButtons[i] = radio;
    }
    m_weekDayBox = new QComboBox(timerBox);
    m_weekDayBox->setObjectName(QStringLiteral("mxFlatComboBox1"));
    // The week-day list is filled from the English catalogue, with combo index d equal to the
    // DayName argument 0 to 6.
    for (int d = 0; d < 7; ++d)
        m_weekDayBox->addItem(T(text::DayName(d), kEnglish));
    m_startAtLabel = makeLabel(QStringLiteral("Label4"), QStringLiteral("XX :"), timerBox);
    m_minuteText = makeLabel(QStringLiteral("mxFlatPanel1"), QStringLiteral("00"), timerBox);
    m_minuteText->setFrameShape(QFrame::StyledPanel);
    m_minuteText->setFrameShadow(QFrame::Sunken);
    m_minuteText->setAutoFillBackground(true);
    m_minuteText->setBackgroundRole(QPalette::Base);
    m_minuteText->setAlignment(Qt::AlignCenter);
    m_minuteText->setFixedSize(30, 22);
    m_minuteSpin = new MinuteSpin(timerBox);
    m_minuteSpin->setObjectName(QStringLiteral("mxFlatSpinEdit1"));

    auto *header = new QHBoxLayout;
    header->addWidget(m_timerModeLabel);
    header->addStretch(1);
    header->addWidget(m_onOffBox);
    // Rows run as follows: 0 header, 1 clock, 2 date mode and date, 3 every-day mode across both
    // columns, 4 weekday mode and list, 5 start-at mode and minute. The stretch on empty row 6
    // keeps these rows packed at the top.
    timer->addLayout(header, 0, 0, 1, 2);
    timer->addWidget(m_clockLabel, 1, 0);
    timer->addWidget(m_timeEdit, 1, 1);
    timer->addWidget(m_modeButtons[0], 2, 0);
    timer->addWidget(m_dateEdit, 2, 1);
    timer->addWidget(m_modeButtons[1], 3, 0, 1, 2);
    timer->addWidget(m_modeButtons[2], 4, 0);
    timer->addWidget(m_weekDayBox, 4, 1);
    timer->addWidget(m_modeButtons[3], 5, 0);
    auto *startAt = new QHBoxLayout;
    startAt->setSpacing(3);
    startAt->addWidget(m_startAtLabel);
    startAt->addWidget(m_minuteText);
    startAt->addWidget(m_minuteSpin);
    startAt->addStretch(1);
    timer->addLayout(startAt, 5, 1);
    timer->setRowStretch(6, 1);
    columns->addWidget(timerBox);
    // Tab reads the timer box row by row, each mode before its field.
    QWidget *const timerOrder[] = {m_timeEdit,       m_modeButtons[0], m_dateEdit,       m_modeButtons[1],
                                   m_modeButtons[2], m_weekDayBox,     m_modeButtons[3], m_minuteSpin};
    // The eight widgets give seven setTabOrder calls, each linking entry i-1 to entry i.
    for (std::size_t i = 1; i < std::size(timerOrder); ++i)
        setTabOrder(timerOrder[i - 1], timerOrder[i]);

    // Right: the six action rows.
    m_actions = new ActionEditor(m_session, m_prompts, m_body);
    columns->addWidget(m_actions, 1);

    // Priority and On/Off stay out of the operator's reach in this edition;
    // they are loaded and wired all the same.
    for (QCheckBox *box : {m_priorityBox, m_onOffBox}) {
        box->setVisible(false);
        box->setEnabled(false);
    }

    // The check boxes use clicked and the modes use buttonClicked, which fire only on user action.
    // The four signals below also fire when the fields are set from code, so loading a program
    // into them reaches those handlers too.
    connect(m_activeBox, &QCheckBox::clicked, this, &EditorPanel::toggleActive);
    connect(m_priorityBox, &QCheckBox::clicked, this, &EditorPanel::togglePriority);
    connect(m_onOffBox, &QCheckBox::clicked, this, &EditorPanel::toggleOnOff);
    connect(m_modes, &QButtonGroup::buttonClicked, this, &EditorPanel::chooseTimerMode);
    connect(m_timeEdit, &QTimeEdit::timeChanged, this, &EditorPanel::timeEdited);
    connect(m_dateEdit, &QDateEdit::dateChanged, this, &EditorPanel::dateEdited);
    connect(m_weekDayBox, &QComboBox::currentIndexChanged, this, &EditorPanel::weekDayChosen);
    connect(m_minuteSpin, &QSpinBox::valueChanged, this, &EditorPanel::minuteEdited);
}

} // namespace horalis
