// The editor panel's controls: built once, laid out as the operator knows
// them, wired to the panel's handlers.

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
        mxFlatComboBox1->addItem(T(text::DayName(d), kEnglish));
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

} // namespace horalis
