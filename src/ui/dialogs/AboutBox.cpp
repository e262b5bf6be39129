/*
 * Builds a fixed-size about dialog: a sunken banner holding a mark picture, three centred lines of
 * text and an icon, above a centred OK button. The widgets are reached through the private Ui
 * struct. The pictures are rendered once, at construction, for the window's pixel density. The
 * texts are set in showEvent, so each showing uses the interface language current at that moment.
 * The file also builds the Help menu's home-page URL and its support mailto URL from constants.
 */
#include "ui/dialogs/AboutBox.h"

#include "ui/dialogs/DialogButtons.h"
#include "text/Links.h"
#include "text/Catalogue.h"
#include "ui/UiLanguage.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#ifdef HORALIS_HAVE_SVG
#include <QSvgRenderer>
#endif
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
    // The pixmap holds size × dpr device pixels but reports the logical size; 128×54 at dpr 2 is
    // 256×108 real pixels.
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    // Filling with transparency lets the banner show through wherever the picture draws nothing.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
#ifdef HORALIS_HAVE_SVG
    QSvgRenderer renderer(resource);
    // The painter works in logical units on a pixmap with a set ratio, so drawing into the logical
    // rect fills every device pixel.
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
#else
    // Built without Qt Svg, the resource holds a large PNG of the picture.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Smooth transformation keeps the large PNG from looking jagged when it is scaled down to the
    // label size.
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), QImage(resource));
#endif
    return pixmap;
}

QLabel *centredText(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    // Plain text shows translated strings literally, even when they contain characters that rich
    // text would treat as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFont largerArial(const QFont &base)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    // A 9-point base gives 12 points; a base with no point size (pointSizeF 0 or less, as with
    // pixel-sized fonts) also falls back to 12.
    font.setPointSizeF(base.pointSizeF() > 0 ? base.pointSizeF() + 3 : 12);
    return font;
}

} // namespace

// These pointers are set in the constructor; the widgets belong to the dialog through their Qt
// parents, and the destructor deletes only the struct.
struct AboutBox::Ui {
    QFrame *banner = nullptr;
    QLabel *mark = nullptr;
    QLabel *productName = nullptr;
    QLabel *version = nullptr;
    QLabel *webAddress = nullptr;
    QLabel *icon = nullptr;
    QPushButton *OKBtn = nullptr;
};

AboutBox::AboutBox(QWidget *parent) : QDialog(parent, kFixedDialogFlags), ui(new Ui)
{
    // Registers the resources before the first ":/about/" path below is used.
    initAboutResources();
    setObjectName(QStringLiteral("Form2"));
    setFixedSize(431, 124);
    setWindowIcon(QIcon(QStringLiteral(":/about/icon.svg")));
    // The density is read once, so both pictures are rendered at the ratio the window has at
    // construction.
    const qreal dpr = devicePixelRatioF();

    ui->banner = new QFrame(this);
    ui->banner->setObjectName(QStringLiteral("Bevel1"));
    ui->banner->setFrameShape(QFrame::StyledPanel);
    ui->banner->setFrameShadow(QFrame::Sunken);

    ui->mark = new QLabel(ui->banner);
    ui->mark->setObjectName(QStringLiteral("Image1"));
    ui->mark->setFixedSize(128, 54);
    ui->mark->setAttribute(Qt::WA_TranslucentBackground);
    ui->mark->setPixmap(svgPixmap(QStringLiteral(":/about/mark.svg"), QSize(128, 54), dpr));

    ui->productName = centredText(ui->banner, "StaticText1");
    ui->productName->setFont(largerArial(font()));
    ui->version = centredText(ui->banner, "StaticText2");
    ui->webAddress = centredText(ui->banner, "StaticText3");
    ui->webAddress->setFont(largerArial(font()));

    ui->icon = new QLabel(ui->banner);
    ui->icon->setObjectName(QStringLiteral("Image2"));
    ui->icon->setFixedSize(32, 32);
    ui->icon->setPixmap(svgPixmap(QStringLiteral(":/about/icon.svg"), QSize(32, 32), dpr));

    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(ui->productName);
    texts->addWidget(ui->version);
    texts->addWidget(ui->webAddress);

    // The layout on the banner puts the mark on the left, the texts in the middle taking all spare
    // width (stretch 1), and the icon on the right.
    auto *upper = new QHBoxLayout(ui->banner);
    upper->setContentsMargins(6, 4, 6, 4);
    upper->addWidget(ui->mark, 0, Qt::AlignVCenter);
    upper->addLayout(texts, 1);
    upper->addWidget(ui->icon, 0, Qt::AlignVCenter);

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
    // Stretch 1 gives the banner any extra height, while the button row keeps its natural size.
    layout->addWidget(ui->banner, 1);
    layout->addLayout(buttons);
}

AboutBox::~AboutBox() { delete ui; }

void AboutBox::showEvent(QShowEvent *event)
{
    // Setting the texts on every show picks up a change of interface language made since the last
    // time the box was shown.
    setWindowTitle(Tr(text::About::Title));
    ui->productName->setText(Tr(text::About::Product));
    ui->version->setText(Tr(text::About::Version));
    ui->webAddress->setText(Tr(text::About::Website));
    QDialog::showEvent(event);
    // The focus is set after the base handler has run, so the OK button has the keyboard focus
    // once the box is visible.
    ui->OKBtn->setFocus();
}

QUrl HomePageUrl() { return QUrl(QString::fromLatin1(kHomePageUrl)); }

QUrl SupportMailUrl()
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // The address becomes the path of the mailto URL, and the subject and body go in its query
    // string.
    url.setPath(QString::fromLatin1(kSupportMailAddress));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Subject : Orvik Support Request"));
    // An empty, not a null, value: "body=" rather than a bare "body".
    query.addQueryItem(QStringLiteral("body"), QStringLiteral(""));
    url.setQuery(query);
    return url;
}

} // namespace horalis
