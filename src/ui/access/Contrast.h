#pragma once
// Text over a colour the user chose stays readable: the contrast between two
// colours by the WCAG formula, and the text colour that reads best on a fill.

#include <QColor>

namespace horalis {

// Relative luminance 0..1 of an sRGB colour (alpha ignored).
double RelativeLuminance(const QColor &color);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(const QColor &a, const QColor &b);
// Black or white, whichever stands out more from `background`. Either one
// reaches 4.5:1 against any colour, so this never falls short.
QColor ReadableTextOn(const QColor &background);
// `preferred` when it already reads at `minimum` on `background`, else the
// readable black or white: the palette's own text colour is kept wherever it works.
QColor TextOn(const QColor &background, const QColor &preferred, double minimum = 4.5);

} // namespace horalis
