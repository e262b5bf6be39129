/*
 * Computes WCAG relative luminance and contrast ratio, then picks a text colour with them: the
 * caller's preferred colour when it reaches the minimum ratio, otherwise black or white.
 */
#include "ui/access/Contrast.h"

#include <algorithm>
#include <cmath>

namespace horalis {

namespace {

double linear(double channel)
{
    // Undoes sRGB gamma for one channel in 0..1: the curve is linear up to the threshold and a 2.4
    // power above it.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableTextOn(const QColor &background)
{
    const QColor black(Qt::black), white(Qt::white);
    // The >= sends ties to black.
    return ContrastRatio(background, black) >= ContrastRatio(background, white) ? black : white;
}

QColor TextOn(const QColor &background, const QColor &preferred, double minimum)
{
    return ContrastRatio(background, preferred) >= minimum ? preferred : ReadableTextOn(background);
}

} // namespace horalis
