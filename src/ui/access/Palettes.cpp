/*
 * Builds a dark palette and a high-contrast palette, and applies one of them at startup when
 * HORALIS_PALETTE names it. Both palettes start from QPalette's nine-colour constructor, which
 * fills every role from a few base colours. setColor calls then override the roles that need their
 * own colour, and the disabled text roles are greyed last. Applying a palette also switches the
 * application to the Fusion style.
 */
#include "ui/access/Palettes.h"

#include <QApplication>
#include <QStyleFactory>

namespace horalis {

QPalette DarkPalette()
{
    const QColor window(0x2d, 0x2d, 0x30), base(0x1e, 0x1e, 0x1e), text(0xee, 0xee, 0xee);
    // The constructor takes window text, button, light, dark, mid, text, bright text, base and
    // window in that order. Button and BrightText get their final colours below.
    QPalette p(text, window, window.lighter(150), window.darker(200), window.darker(150), text, text, base, window);
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3d));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::AlternateBase, QColor(0x28, 0x28, 0x2b));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0x7e, 0xd6));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0xb0, 0xb0, 0xb0));
    p.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    p.setColor(QPalette::BrightText, QColor(0xff, 0x80, 0x80));
    // Passing QPalette::Disabled changes only that colour group, so active and inactive text keep
    // their colours.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return p;
}

QPalette HighContrastPalette()
{
    const QColor black(Qt::black), white(Qt::white), yellow(0xff, 0xff, 0x00);
    // Light, dark and mid are greys here, so bevels and frames stay visible between the black
    // fills.
    QPalette p(white, black, white, QColor(0xc0, 0xc0, 0xc0), QColor(0x80, 0x80, 0x80), white, white, black, black);
    p.setColor(QPalette::Button, black);
    p.setColor(QPalette::ButtonText, white);
    p.setColor(QPalette::Highlight, yellow);
    p.setColor(QPalette::HighlightedText, black);
    p.setColor(QPalette::PlaceholderText, white);
    p.setColor(QPalette::ToolTipBase, black);
    p.setColor(QPalette::ToolTipText, white);
    p.setColor(QPalette::Link, yellow);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0xa0, 0xa0, 0xa0));
    return p;
}

bool ApplyPaletteFromEnvironment()
{
    const QByteArray wanted = qgetenv("HORALIS_PALETTE");
    QPalette palette;
    // Any other value, an unset variable included, returns false and leaves the desktop's style
    // and palette as they were.
    if (wanted == "dark")
        palette = DarkPalette();
    else if (wanted == "high-contrast")
        palette = HighContrastPalette();
    else
        return false;
    // The style goes first and the palette after it, so the chosen palette is the last one
    // applied.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(palette);
    return true;
}

} // namespace horalis
