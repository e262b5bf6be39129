#include "ui/main/FrameDelegate.h"

#include "ui/access/Contrast.h"
#include "ui/main/FrameContent.h"
#include "ui/main/MainIcons.h"
#include "ui/main/ProgramListModel.h"
#include "ui/schedule/ScheduleMarks.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

namespace horalis {

namespace {

constexpr QRect kSwatch(1, 1, 16, 26);
constexpr QRect kPower(26, 7, 17, 17);
constexpr QRect kSelectionBar(19, 2, 4, 24);
// In the free space between the power icon and the number box.
constexpr QRectF kScheduleMark(45, 8, 11, 11);

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace

FrameLayout FrameLayout::forFont(const QFontMetrics &fm)
{
    // The strip keeps its designed places as long as the texts fit them. A
    // wider font first takes room from the long title box, then widens the strip.
    int schedule = 0;
    for (const char *sample : {"Date : 00/00/0000 - At : 00:00", "Every : Wednesday - At : 00:00",
                               "Tous les : Dimanche - A : 00:00", "Jeden: Donnerstag - Um: 00:00"})
        schedule = qMax(schedule, fm.horizontalAdvance(QLatin1String(sample)));
    const int numberWidth = qMax(32, fm.horizontalAdvance(QStringLiteral("000")) + 8);
    const int actionWidth = qMax(52, fm.horizontalAdvance(QStringLiteral("OFF 000")) + 10);
    const int scheduleWidth = qMax(613 - 450, schedule + 12);
    const int extra = (numberWidth - 32) + (scheduleWidth - (613 - 450)) + kActionSlots * (actionWidth - 52);
    const int titleWidth = 311 - qMin(extra, 111);

    FrameLayout l;
    l.numberBox = QRect(58, 5, numberWidth, 17);
    l.titleBox = QRect(l.numberBox.right() + 9, 5, titleWidth, 17);
    l.modeIcon = QRect(l.titleBox.right() + 12, 2, 17, 17);
    l.clock = l.modeIcon.translated(8, 8);
    l.scheduleLeft = l.modeIcon.left() + 30;
    l.firstActionLeft = l.scheduleLeft + scheduleWidth;
    l.actionWidth = actionWidth;
    l.actionPitch = actionWidth + 5;
    l.width = qMax(frame::kWidth, l.firstActionLeft + kActionSlots * l.actionPitch - 5 + 3);
    return l;
}

FrameDelegate::FrameDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

FrameDelegate::~FrameDelegate() = default;

const FrameDelegate::Pictures &FrameDelegate::pictures() const
{
    if (!m_pictures)
        m_pictures.reset(new Pictures{MainIcon("power-on"),
                                      MainIcon("power-off"),
                                      MainIcon("clock"),
                                      {MainIcon("mode-1"), MainIcon("mode-2"), MainIcon("mode-3"), MainIcon("mode-4")}});
    return *m_pictures;
}

const FrameLayout &FrameDelegate::layoutFor(const QFont &font) const
{
    if (!m_layoutValid || font != m_layoutFont) {
        m_layoutFont = font;
        m_layout = FrameLayout::forFont(QFontMetrics(font));
        m_layoutValid = true;
    }
    return m_layout;
}

QSize FrameDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {layoutFor(option.font).width, frame::kHeight};
}

void FrameDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto content = index.data(ProgramListModel::FrameContentRole).value<FrameContent>();
    // Of several selected strips the current one looks as a lone selection
    // does; the others carry the mark of the extended selection.
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const bool inSelection = option.state & QStyle::State_Selected;
    const bool selected = inSelection && (!view || view->currentIndex() == index);
    const bool marked = inSelection && !selected;
    const FrameLayout &l = layoutFor(option.font);
    // Laying out a dozen texts costs more than drawing a picture of them: a
    // strip is drawn once per content and kept while it does not change.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // Each text goes in with its length, so no title can pass for another strip.
    QString key = QStringLiteral("horalis-strip:%1:%2:%3:%4:%5:%6")
                      .arg(int(content.active) | int(content.clock) << 1 | int(selected) << 2
                           | int(content.scheduleError) << 3 | int(marked) << 4)
                      .arg(int(content.modeIcon))
                      .arg(content.swatch.rgba())
                      .arg(ratio)
                      .arg(option.palette.cacheKey())
                      .arg(option.font.key());
    for (const QString *text : {&content.number, &content.title, &content.schedule})
        key += QLatin1Char('|') + QString::number(text->size()) + QLatin1Char(':') + *text;
    for (const QString &action : content.actions)
        key += QLatin1Char('|') + QString::number(action.size()) + QLatin1Char(':') + action;
    QPixmap strip;
    if (!QPixmapCache::find(key, &strip)) {
        strip = QPixmap(QSize(l.width, frame::kHeight) * ratio);
        strip.setDevicePixelRatio(ratio);
        strip.fill(Qt::transparent);
        QPainter stripPainter(&strip);
        paintFrame(&stripPainter, QRect(0, 0, l.width, frame::kHeight), option.palette, option.font, content, selected,
                   marked);
        stripPainter.end();
        QPixmapCache::insert(key, strip);
    }
    painter->drawPixmap(option.rect.topLeft(), strip);
}

void FrameDelegate::paintFrame(QPainter *painter, const QRect &rect, const QPalette &palette, const QFont &font,
                               const FrameContent &c, bool selected, bool marked) const
{
    painter->save();
    painter->setFont(font);
    const FrameLayout &l = layoutFor(font);
    painter->translate(rect.topLeft());
    const QRect strip(0, 0, l.width, frame::kHeight);
    painter->setClipRect(strip);

    // Panel1: button face, or the selection mark.
    const QColor face = palette.color(QPalette::Button);
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor background = selected ? mix(face, highlight, 0.45) : marked ? mix(face, highlight, 0.2) : face;
    painter->fillRect(strip, background);

    painter->setPen(palette.color(QPalette::Mid));
    painter->drawLine(0, frame::kHeight - 1, l.width - 1, frame::kHeight - 1);

    painter->fillRect(kSwatch, c.swatch);
    // A bar beside the swatch tells the other selected strips from the
    // current one even where the theme's highlight is close to the button face.
    if (marked)
        painter->fillRect(kSelectionBar, highlight);

    const Pictures &p = pictures();
    (c.active ? p.powerOn : p.powerOff).paint(painter, kPower);
    if (c.scheduleError)
        PaintScheduleMark(painter, kScheduleMark, Severity::Error);

    const QColor shadow = palette.color(QPalette::Dark);
    const QColor light = palette.color(QPalette::Light);
    auto box = [&](const QRect &outline, const QString &text, Qt::Alignment align) {
        painter->setPen(shadow);
        painter->setBrush(light);
        painter->drawRect(outline.adjusted(0, 0, -1, -1));
        painter->setPen(TextOn(light, palette.color(QPalette::Text)));
        painter->drawText(outline.adjusted(3, 0, -3, 0), int(align | Qt::AlignVCenter), text);
    };
    box(l.numberBox, c.number, Qt::AlignHCenter);
    box(l.titleBox, painter->fontMetrics().elidedText(c.title, Qt::ElideRight, l.titleBox.width() - 6), Qt::AlignLeft);

    if (c.modeIcon != FrameContent::ModeIcon::None)
        p.modes[std::size_t(c.modeIcon)].paint(painter, l.modeIcon);
    if (c.clock)
        p.clock.paint(painter, l.clock);

    // Any palette, light or dark, and the selection's tint: each text takes
    // the palette's colour where it reads well enough, black or white elsewhere.
    painter->setPen(TextOn(background, palette.color(QPalette::WindowText)));
    painter->drawText(QRect(l.scheduleLeft, 0, l.firstActionLeft - l.scheduleLeft - 4, frame::kHeight),
                      int(Qt::AlignLeft | Qt::AlignVCenter), c.schedule);

    painter->setPen(ContrastRatio(background, shadow) >= 4.5 ? shadow
                                                              : TextOn(background, palette.color(QPalette::WindowText)));
    for (int k = 0; k < kActionSlots; ++k)
        painter->drawText(QRect(l.firstActionLeft + k * l.actionPitch, 0, l.actionWidth, frame::kHeight),
                          int(Qt::AlignHCenter | Qt::AlignVCenter), c.actions[std::size_t(k)]);
    for (int k = 0; k < kActionSlots - 1; ++k)
        painter->fillRect(QRect(l.firstActionLeft + l.actionWidth + k * l.actionPitch, 11, 5, 5), shadow);

    painter->restore();
}

} // namespace horalis
