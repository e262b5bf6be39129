#pragma once
// Palettes for readers who need more than the desktop's default: a dark one
// and a high-contrast one, both for Qt's Fusion style. HORALIS_PALETTE=dark or
// HORALIS_PALETTE=high-contrast in the environment starts the editor with one.

#include <QPalette>

namespace horalis {

QPalette DarkPalette();
QPalette HighContrastPalette();

// Applies the palette the environment asks for (Fusion with it); false when
// it asks for none or names one that does not exist.
bool ApplyPaletteFromEnvironment();

} // namespace horalis
