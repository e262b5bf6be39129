#include "ui/main/EditorPanel.h"

#include "model/Palette.h"
#include "document/ProjectSession.h"
#include "model/ProjectDocument.h"
#include "storage/LocaleFormats.h"
#include "text/Cp1252.h"
#include "text/ProgramText.h"
#include "ui/EditorTexts.h"
#include "ui/Prompts.h"
#include "ui/TextTables.h"
#include "ui/UiLanguage.h"
#include "ui/dialogs/TOKBottomDlg3.h"
#include "ui/dialogs/TOKBottomDlg4.h"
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
    explicit MinuteSpin(QWidget *parent)
        : QSpinBox(parent)
    {
        setRange(0, 59);
        setSingleStep(1);
        setWrapping(false);
        lineEdit()->setReadOnly(true);
        lineEdit()->setMaxLength(2);
        // A click on the arrows gives them the keyboard, so that Up and Down
        // then step the minute instead of walking the list.
        setFocusPolicy(Qt::ClickFocus);
        // Only the arrows show; the minute itself is in the panel beside them.
        lineEdit()->hide();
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
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            auto *line = static_cast<QLineEdit *>(watched);
            if (!line->hasSelectedText())
                QTimer::singleShot(0, m_edit, [edit = m_edit] { edit->setSelectedSection(edit->currentSection()); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QDateTimeEdit *m_edit;
};

// The user's short date, in the order and with the separator the project
// files use, and with a four-digit year: two digits cannot tell 1999 from 2099.
QString shortDateFormat()
{
    const DateFormat f = DateFormat::system();
    const QString sep = QString(QLatin1Char(f.separator));
    switch (f.order) {
    case DateFormat::Order::MDY:
        return QStringLiteral("MM") + sep + QStringLiteral("dd") + sep + QStringLiteral("yyyy");
    case DateFormat::Order::YMD:
        return QStringLiteral("yyyy") + sep + QStringLiteral("MM") + sep + QStringLiteral("dd");
    case DateFormat::Order::DMY:
        break;
    }
    return QStringLiteral("dd") + sep + QStringLiteral("MM") + sep + QStringLiteral("yyyy");
}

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

QLabel *makeLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFont boldFont(QFont font)
{
    font.setBold(true);
    return font;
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

void EditorPanel::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 3, 4, 3);
    outer->setSpacing(3);

    // Title row: the only row left when the panel is collapsed.
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(4);
    Image16 = makeLabel(QStringLiteral("Image16"), QString(), this);
    Image16->setPixmap(style()->standardIcon(QStyle::SP_TitleBarShadeButton).pixmap(16, 16));
    Image19 = makeLabel(QStringLiteral("Image19"), QString(), this);
    Image19->setPixmap(style()->standardIcon(QStyle::SP_TitleBarUnshadeButton).pixmap(16, 16));
    for (QLabel *image : {Image16, Image19}) {
        image->setFixedSize(18, 18);
        image->setAlignment(Qt::AlignCenter);
        image->setCursor(Qt::PointingHandCursor);
        image->installEventFilter(this);
    }
    StaticText1 = makeLabel(QStringLiteral("StaticText1"), QStringLiteral("..."), this);
    StaticText1->setFrameShape(QFrame::StyledPanel);
    StaticText1->setFrameShadow(QFrame::Sunken);
    StaticText1->setAutoFillBackground(true);
    StaticText1->setBackgroundRole(QPalette::Base);
    StaticText1->setFont(boldFont(StaticText1->font()));
    StaticText1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    StaticText1->setFixedHeight(20);
    StaticText1->setCursor(Qt::PointingHandCursor);
    StaticText1->installEventFilter(this);
    titleRow->addWidget(Image16);
    titleRow->addWidget(Image19);
    titleRow->addWidget(StaticText1, 1);
    outer->addLayout(titleRow);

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
    programBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto *program = new QGridLayout(programBox);
    program->setContentsMargins(6, 4, 6, 4);
    program->setVerticalSpacing(4);
    mxFlatCheckBox1 = new QCheckBox(QStringLiteral("Activate"), programBox);
    mxFlatCheckBox1->setObjectName(QStringLiteral("mxFlatCheckBox1"));
    mxFlatCheckBox2 = new QCheckBox(QStringLiteral("Prioritary"), programBox);
    mxFlatCheckBox2->setObjectName(QStringLiteral("mxFlatCheckBox2"));
    Label5 = makeLabel(QStringLiteral("Label5"), QStringLiteral("Number :"), programBox);
    Panel2 = makeLabel(QStringLiteral("Panel2"), QStringLiteral("000"), programBox);
    Panel2->setFrameShape(QFrame::StyledPanel);
    Panel2->setFrameShadow(QFrame::Sunken);
    Panel2->setAutoFillBackground(true);
    Panel2->setBackgroundRole(QPalette::Base);
    Panel2->setAlignment(Qt::AlignCenter);
    Panel2->setFont(boldFont(Panel2->font()));
    Panel2->setFixedSize(44, 20);
    Panel2->setCursor(Qt::PointingHandCursor);
    Panel2->installEventFilter(this);
    Label7 = makeLabel(QStringLiteral("Label7"), QStringLiteral("Color : "), programBox);
    Shape8 = new QFrame(programBox);
    Shape8->setObjectName(QStringLiteral("Shape8"));
    Shape8->setFrameShape(QFrame::Box);
    Shape8->setAutoFillBackground(true);
    Shape8->setFixedSize(44, 20);
    Shape8->setCursor(Qt::PointingHandCursor);
    Shape8->installEventFilter(this);
    Label3 = makeLabel(QStringLiteral("Label3"), QStringLiteral("Comments :"), programBox);
    Memo1 = new QPlainTextEdit(programBox);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setTextInteractionFlags(Qt::NoTextInteraction);
    Memo1->viewport()->setCursor(Qt::PointingHandCursor);
    Memo1->viewport()->installEventFilter(this);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, palette().color(QPalette::Base).darker(103));
    Memo1->setPalette(memoPalette);

    auto *checks = new QHBoxLayout;
    checks->addWidget(mxFlatCheckBox1);
    checks->addWidget(mxFlatCheckBox2);
    checks->addStretch(1);
    program->addLayout(checks, 0, 0, 1, 4);
    program->addWidget(Label5, 1, 0);
    program->addWidget(Panel2, 1, 1);
    program->addWidget(Label7, 1, 2, Qt::AlignRight);
    program->addWidget(Shape8, 1, 3);
    program->addWidget(Label3, 2, 0, 1, 4);
    program->addWidget(Memo1, 3, 0, 1, 4);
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
    Label1 = makeLabel(QStringLiteral("Label1"), QStringLiteral("Timer Mode"), timerBox);
    Label1->setFont(boldFont(Label1->font()));
    mxFlatCheckBox3 = new QCheckBox(QStringLiteral("On/Off"), timerBox);
    mxFlatCheckBox3->setObjectName(QStringLiteral("mxFlatCheckBox3"));
    Label17 = makeLabel(QStringLiteral("Label17"), QStringLiteral("Clock :"), timerBox);
    mxFlatDateTimePicker1 = new QTimeEdit(timerBox);
    mxFlatDateTimePicker1->setObjectName(QStringLiteral("mxFlatDateTimePicker1"));
    mxFlatDateTimePicker1->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    mxFlatDateTimePicker2 = new QDateEdit(timerBox);
    mxFlatDateTimePicker2->setObjectName(QStringLiteral("mxFlatDateTimePicker2"));
    mxFlatDateTimePicker2->setDisplayFormat(shortDateFormat());
    mxFlatDateTimePicker2->setCalendarPopup(true);
    mxFlatDateTimePicker2->setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 31));
    new SelectSectionOnClick(mxFlatDateTimePicker1);
    new SelectSectionOnClick(mxFlatDateTimePicker2);
    m_modes = new QButtonGroup(this);
    m_modes->setExclusive(true);
    static constexpr const char *modeTexts[4] = {"Date :", "Every Day", "Every :", "Start at :"};
    for (int i = 0; i < 4; ++i) {
        auto *radio = new QRadioButton(QString::fromLatin1(modeTexts[i]), timerBox);
        radio->setObjectName(QStringLiteral("mxFlatRadioButton%1").arg(i + 1));
        radio->setProperty("tag", i + 1);
        m_modes->addButton(radio, i + 1);
        mxFlatRadioButton[i] = radio;
    }
    mxFlatComboBox1 = new QComboBox(timerBox);
    mxFlatComboBox1->setObjectName(QStringLiteral("mxFlatComboBox1"));
    for (int d = 0; d < 7; ++d)
        mxFlatComboBox1->addItem(T(kDayNameTable, d, kEnglish));
    Label4 = makeLabel(QStringLiteral("Label4"), QStringLiteral("XX :"), timerBox);
    mxFlatPanel1 = makeLabel(QStringLiteral("mxFlatPanel1"), QStringLiteral("00"), timerBox);
    mxFlatPanel1->setFrameShape(QFrame::StyledPanel);
    mxFlatPanel1->setFrameShadow(QFrame::Sunken);
    mxFlatPanel1->setAutoFillBackground(true);
    mxFlatPanel1->setBackgroundRole(QPalette::Base);
    mxFlatPanel1->setAlignment(Qt::AlignCenter);
    mxFlatPanel1->setFixedSize(30, 22);
    mxFlatSpinEdit1 = new MinuteSpin(timerBox);
    mxFlatSpinEdit1->setObjectName(QStringLiteral("mxFlatSpinEdit1"));

    auto *header = new QHBoxLayout;
    header->addWidget(Label1);
    header->addStretch(1);
    header->addWidget(mxFlatCheckBox3);
    timer->addLayout(header, 0, 0, 1, 2);
    timer->addWidget(Label17, 1, 0);
    timer->addWidget(mxFlatDateTimePicker1, 1, 1);
    timer->addWidget(mxFlatRadioButton[0], 2, 0);
    timer->addWidget(mxFlatDateTimePicker2, 2, 1);
    timer->addWidget(mxFlatRadioButton[1], 3, 0, 1, 2);
    timer->addWidget(mxFlatRadioButton[2], 4, 0);
    timer->addWidget(mxFlatComboBox1, 4, 1);
    timer->addWidget(mxFlatRadioButton[3], 5, 0);
    auto *startAt = new QHBoxLayout;
    startAt->setSpacing(3);
    startAt->addWidget(Label4);
    startAt->addWidget(mxFlatPanel1);
    startAt->addWidget(mxFlatSpinEdit1);
    startAt->addStretch(1);
    timer->addLayout(startAt, 5, 1);
    timer->setRowStretch(6, 1);
    columns->addWidget(timerBox);

    // Right: the six action rows.
    m_actions = new ActionEditor(m_session, m_prompts, m_body);
    columns->addWidget(m_actions, 1);

    // Priority and On/Off stay out of the operator's reach in this edition;
    // they are loaded and wired all the same.
    for (QCheckBox *box : {mxFlatCheckBox2, mxFlatCheckBox3}) {
        box->setVisible(false);
        box->setEnabled(false);
    }

    connect(mxFlatCheckBox1, &QCheckBox::clicked, this, &EditorPanel::mxFlatCheckBox1Click);
    connect(mxFlatCheckBox2, &QCheckBox::clicked, this, &EditorPanel::mxFlatCheckBox2Click);
    connect(mxFlatCheckBox3, &QCheckBox::clicked, this, &EditorPanel::mxFlatCheckBox3Click);
    connect(m_modes, &QButtonGroup::buttonClicked, this, &EditorPanel::mxFlatRadioButton1Click);
    connect(mxFlatDateTimePicker1, &QTimeEdit::timeChanged, this, &EditorPanel::mxFlatDateTimePicker1Change);
    connect(mxFlatDateTimePicker2, &QDateEdit::dateChanged, this, &EditorPanel::mxFlatDateTimePicker2Change);
    connect(mxFlatComboBox1, &QComboBox::currentIndexChanged, this, &EditorPanel::mxFlatComboBox1Change);
    connect(mxFlatSpinEdit1, &QSpinBox::valueChanged, this, &EditorPanel::mxFlatSpinEdit1Change);
}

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
    mxFlatCheckBox1->setText(Tr(kPanelLabelTable, 0));
    mxFlatCheckBox2->setText(Tr(kPanelLabelTable, 1));
    mxFlatCheckBox3->setText(Tr(kPanelLabelTable, 5));
    Label7->setText(Tr(kPanelLabelTable, 12));
    Label1->setText(Tr(kPanelLabelTable, 4));
    Label3->setText(Tr(kPanelLabelTable, 2));
    Label5->setText(Tr(kPanelLabelTable, 3));
    Label17->setText(Tr(kPanelLabelTable, 6));
    for (int i = 0; i < 3; ++i)
        mxFlatRadioButton[i]->setText(Tr(kPanelLabelTable, 7 + i));
    mxFlatRadioButton[3]->setText(Tr(kPanelLabelTable, 11));
    m_actions->ApplyLanguage();

    {
        const QSignalBlocker blocker(mxFlatComboBox1);
        const int selected = mxFlatComboBox1->currentIndex();
        for (int d = 0; d < 7; ++d)
            mxFlatComboBox1->setItemText(d, Tr(kDayNameTable, d));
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
    // The arrows replace the minute of the clock as it now stands, even when
    // the clock was changed since the minute panel was last filled.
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

void EditorPanel::UpdateNumberMenu()
{
    ColumnMenu *menu = m_actions->numberMenu();
    const QList<QAction *> &entries = menu->entries();
    for (QAction *entry : entries)
        entry->setEnabled(true);
    for (const TOrvikProg &p : m_document->programs())
        if (p.Number >= 1 && p.Number <= entries.size())
            entries[p.Number - 1]->setEnabled(false);
}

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
