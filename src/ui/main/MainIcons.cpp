#include "ui/main/MainIcons.h"

#include "model/Palette.h"

#include <QPainter>
#include <QPixmap>

// Resources of a static library are registered only when something asks for them.
static void initMainResources() { Q_INIT_RESOURCE(main); }

namespace horalis {

QIcon MainIcon(const char *name)
{
    static const bool registered = (initMainResources(), true);
    Q_UNUSED(registered);
    return QIcon(QStringLiteral(":/icons/main/") + QLatin1String(name) + QStringLiteral(".svg"));
}

QIcon ColorSwatchIcon(quint32 storedColor)
{
    QIcon icon;
    // Painted at two scales so the swatch stays crisp on high-density screens.
    for (int scale : {1, 2}) {
        QPixmap pixmap(16 * scale, 16 * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setPen(QColor(0x60, 0x60, 0x60));
        painter.setBrush(QColor::fromRgb(ToRgb(storedColor)));
        painter.drawRect(QRectF(0.5, 0.5, 15, 15));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace horalis
