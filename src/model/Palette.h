#pragma once
#include <QtGlobal>
#include <array>

namespace horalis {

inline constexpr int kColorGroupCount = 26;

// The 26 colour groups, values as stored: 0x00BBGGRR (red in the low byte).
inline constexpr std::array<quint32, kColorGroupCount> kPalette = {
    0x0080FF, 0x00FF80, 0xFF8000, 0x8000FF, 0xFF0080, 0xFFFFFF, 0x808080, 0x000000, 0x8080FF,
    0x0000FF, 0x000080, 0xFF8080, 0xFF0000, 0x800000, 0x80FF80, 0x00FF00, 0x008000, 0x80FFFF,
    0x00FFFF, 0x008080, 0xFF80FF, 0xFF00FF, 0x800080, 0xFFFF80, 0xFFFF00, 0x808000,
};

// Palette colour of group 1..26.
constexpr quint32 PaletteColor(int group) { return kPalette.at(std::size_t(group - 1)); }

// Group 1..26 of a stored colour, or 0 when it is not a palette colour.
constexpr int ColorGroupOf(quint32 color)
{
    for (int g = 0; g < kColorGroupCount; ++g)
        if (kPalette[std::size_t(g)] == color)
            return g + 1;
    return 0;
}

// 0x00BBGGRR to 0xRRGGBB, for painting.
constexpr quint32 ToRgb(quint32 color)
{
    return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

} // namespace horalis
