/*
 * Shows a fixed-size about box: a sunken frame holds a picture on the left, three centred lines of
 * text in the middle and the window icon on the right, with a single OK button centred below. The
 * constructor builds every widget once but leaves the text empty; showEvent fills the caption and
 * the three lines from the catalogue in the current language each time the box opens. HomePageUrl
 * and SupportMailUrl build the links for the web page and the support mail.
 */
#include "ui/dialogs/TForm2.h"

#include "ui/dialogs/DialogButtons.h"
#include "text/Links.h"
#include "text/Catalogue.h"
#include "ui/UiLanguage.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSvgRenderer>
#include <QUrlQuery>
#include <QVBoxLayout>

// Resources of a static library are not linked in unless referenced.
static void initAboutResources() { Q_INIT_RESOURCE(about); }

namespace horalis {
namespace {

// Renders a picture of the about resources at the screen's pixel density, so
// that it stays sharp on high-density displays.
QPixmap svgPixmap(const QString &resource, QSize size, qreal dpr)
{
    // The pixmap has size times dpr device pixels but reports size as its logical size, so at dpr
    // 2 the 128 by 54 mark gets 256 by 108 pixels yet lays out as 128 by 54.
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    // A new QPixmap's contents are undefined, so without this fill the transparent parts of the
    // picture would show whatever the memory held.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    // The target rectangle is in logical units; the painter scales it by the pixmap's device pixel
    // ratio.
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

// Plain text format keeps catalogue strings from being read as rich text.
QLabel *centredText(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFont largerArial(const QFont &base)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    // pointSizeF is negative when the base font was set in pixels, so it then falls back to 12
    // points; a 9-point base gives 12 points.
    font.setPointSizeF(base.pointSizeF() > 0 ? base.pointSizeF() + 3 : 12);
    return font;
}

} // namespace

struct TForm2::Ui {
    QFrame *Bevel1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QLabel *StaticText3 = nullptr;
    QLabel *Image2 = nullptr;
    QPushButton *OKBtn = nullptr;
};

// The three text labels stay empty until showEvent sets them.
TForm2::TForm2(QWidget *parent) : QDialog(parent, kFixedDialogFlags), ui(new Ui)
{
    // Must run before any ":/about/" path below is loaded, or the pictures and icon come out
    // empty.
    initAboutResources();
    setObjectName(QStringLiteral("Form2"));
    setFixedSize(431, 124);
    setWindowIcon(QIcon(QStringLiteral(":/about/icon.svg")));
    // Read once, so the pictures are not rendered again if the window later moves to a screen of
    // another density.
    const qreal dpr = devicePixelRatioF();

    ui->Bevel1 = new QFrame(this);
    ui->Bevel1->setObjectName(QStringLiteral("Bevel1"));
    ui->Bevel1->setFrameShape(QFrame::StyledPanel);
    ui->Bevel1->setFrameShadow(QFrame::Sunken);

    ui->Image1 = new QLabel(ui->Bevel1);
    ui->Image1->setObjectName(QStringLiteral("Image1"));
    ui->Image1->setFixedSize(128, 54);
    ui->Image1->setAttribute(Qt::WA_TranslucentBackground);
    ui->Image1->setPixmap(svgPixmap(QStringLiteral(":/about/mark.svg"), QSize(128, 54), dpr));

    ui->StaticText1 = centredText(ui->Bevel1, "StaticText1");
    ui->StaticText1->setFont(largerArial(font()));
    ui->StaticText2 = centredText(ui->Bevel1, "StaticText2");
    ui->StaticText3 = centredText(ui->Bevel1, "StaticText3");
    ui->StaticText3->setFont(largerArial(font()));

    ui->Image2 = new QLabel(ui->Bevel1);
    ui->Image2->setObjectName(QStringLiteral("Image2"));
    ui->Image2->setFixedSize(32, 32);
    ui->Image2->setPixmap(svgPixmap(QStringLiteral(":/about/icon.svg"), QSize(32, 32), dpr));

    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(ui->StaticText1);
    texts->addWidget(ui->StaticText2);
    texts->addWidget(ui->StaticText3);

    auto *upper = new QHBoxLayout(ui->Bevel1);
    upper->setContentsMargins(6, 4, 6, 4);
    upper->addWidget(ui->Image1, 0, Qt::AlignVCenter);
    // The text column takes stretch 1 and so all the width the two fixed-size pictures leave.
    upper->addLayout(texts, 1);
    upper->addWidget(ui->Image2, 0, Qt::AlignVCenter);

    ui->OKBtn = new QPushButton(QStringLiteral("OK"), this);
    ui->OKBtn->setObjectName(QStringLiteral("OKBtn"));
    ui->OKBtn->setDefault(true);
    connect(ui->OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ui->OKBtn);
    buttons->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 6);
    layout->setSpacing(6);
    // The frame takes all the height left over once the button row has its own.
    layout->addWidget(ui->Bevel1, 1);
    layout->addLayout(buttons);
}

TForm2::~TForm2() { delete ui; }

// Setting the texts on each show lets a change of language reach the box the next time it opens;
// the focus is set after the base call so that OK holds it on screen.
void TForm2::showEvent(QShowEvent *event)
{
    setWindowTitle(Tr(text::About::Title));
    ui->StaticText1->setText(Tr(text::About::Product));
    ui->StaticText2->setText(Tr(text::About::Version));
    ui->StaticText3->setText(Tr(text::About::Website));
    QDialog::showEvent(event);
    ui->OKBtn->setFocus();
}

QUrl HomePageUrl() { return QUrl(QString::fromLatin1(kHomePageUrl)); }

// Gives a mailto link whose path is the support address and whose query carries a fixed subject
// and an empty body.
QUrl SupportMailUrl()
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(QString::fromLatin1(kSupportMailAddress));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Subject : Orvik Support Request"));
    // An empty, not a null, value: "body=" rather than a bare "body".
    query.addQueryItem(QStringLiteral("body"), QStringLiteral(""));
    url.setQuery(query);
    return url;
}

} // namespace horalis
