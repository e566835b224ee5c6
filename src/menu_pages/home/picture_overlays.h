#pragma once

#include "ui_framework/style/kit.h"

namespace mosaria {

// What the menus lay over their pictures.

inline constexpr float kBadgeHeight = 68;
/// From a picture's edge to its badges.
inline constexpr float kBadgeInset = 22;
inline constexpr Color kBadgeShade = Color::Rgb(0x101814, 0.62f);
inline constexpr LabelStyle kBadgeText = text_style::kCaption.Bold().In(palette::kCard);

/// A pill in a corner of `picture`, as wide as the icons and labels that are added to it.
Node& AddBadge(Node& picture, std::string name, Vec2 corner, Color fill);
Text& AddBadgeLabel(Node& badge, const Wording& wording, Color ink = palette::kCard);

/// Darkens the foot of a picture, so that white text can be read on any.
void AddScrim(Node& picture, float cornerRadius = metrics::kCardRadius);

}  // namespace mosaria
