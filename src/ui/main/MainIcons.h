#pragma once
// The main window's pictures: SVG drawings bundled as resources, and the
// colour swatches painted in code.

#include <QIcon>

namespace horalis {

// ":/icons/main/<name>.svg", e.g. MainIcon("power-on").
QIcon MainIcon(const char *name);
// A solid square of a stored colour (0x00BBGGRR) with a thin outline.
QIcon ColorSwatchIcon(quint32 storedColor);

} // namespace horalis
