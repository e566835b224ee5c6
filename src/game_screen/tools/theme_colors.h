/*
 * Holds the theme colours as compile-time constants, one row of kThemes for each theme. The opaque
 * rows are packed from separate channels, while the translucent tints are written as one number
 * with its opacity on top.
 */
#pragma once

#include <cstdint>

#include "platform/core/maths.h"

namespace mosaria {

/// From 0xAARRGGBB.
constexpr Color HexToColor(std::uint32_t hexColor) {
    // The top byte becomes the opacity: 0x7F gives 127 / 255, about 0.5, and 0xB4 gives about
    // 0.71.
    return Color::Rgb(hexColor, static_cast<float>(hexColor >> 24) / 255);
}

struct ThemeColors {
    Color shadow;
    Color topBar;
    /// For an image that has no picture in this theme.
    Color background = Color::White();
};

constexpr Color RgbBytes(int red, int green, int blue) {
    // Channels must lie in 0 to 255, since a larger one would spill into its neighbour; 243, 255,
    // 247 packs to 0xF3FFF7.
    return Color::Rgb(red << 16 | green << 8 | blue);
}

inline constexpr ThemeColors kThemes[] = {{RgbBytes(239, 239, 239), RgbBytes(243, 255, 247), RgbBytes(247, 247, 247)},
                                          {RgbBytes(175, 206, 183), RgbBytes(192, 219, 237), RgbBytes(202, 227, 210)},
                                          {RgbBytes(193, 181, 211), RgbBytes(194, 182, 214), RgbBytes(214, 205, 231)},
                                          {RgbBytes(87, 66, 40), RgbBytes(116, 90, 58)},
                                          {RgbBytes(82, 51, 29), RgbBytes(96, 62, 40)},
                                          {RgbBytes(154, 138, 123), RgbBytes(224, 205, 178)},
                                          {RgbBytes(37, 61, 87), RgbBytes(55, 83, 116)},
                                          {RgbBytes(92, 118, 21), RgbBytes(109, 140, 25)},
                                          {RgbBytes(31, 32, 34), RgbBytes(22, 22, 24)}};
// An index into kThemes, so it has to move when a row is put in before the dark one.
inline constexpr int kDarkTheme = 8;
inline constexpr Color kDarkPlate = HexToColor(0x7F000000);
/// The grain shows through the board's shade.
inline constexpr Color kShadeOverTexture = HexToColor(0xB4FFFFFF);

}  // namespace mosaria
