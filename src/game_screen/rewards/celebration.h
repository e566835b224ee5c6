#pragma once

#include "ui_framework/style/kit.h"

namespace mosaria {

class ButtonGroup;
class NumTextComponent;

// The pieces from which the reward popups are laid out. A celebration has three places, one above the other: the
// ribbon, the prize in its rays, and the buttons.

namespace celebration {
/// Opaque, so that neither the buttons of the screen behind are taken for the popup's nor their ghosts show through it.
inline constexpr Color kNight = Color::Rgb(0x101C2B);
inline constexpr Color kGold = Color::Rgb(0xFFD66B);
inline constexpr Color kRibbonGreen = Color::Rgb(0x4DAA78);
/// From the centre of the screen.
inline constexpr Vec2 kPrizeCenter{0, 200};
}  // namespace celebration

/// A night sky for `popup`, with golden rays turning behind the prize.
void MakeCelebration(MenuOverlay& popup);
Node& AddRibbon(Node& parent, std::string name, const Wording& title, Color color);
/// A line or two below the prize.
Text& AddPrizeCaption(Node& parent, std::string name, const Wording& wording);
/// A column for buttons of metrics::kButtonSize.
ButtonGroup& AddButtonGroup(Node& parent);

/// The drawing assets/art/rewards/<art>.svg, which keeps its shape.
Node& AddArt(Node& parent, std::string name, std::string_view art, const Placement& placement,
             Color tint = Color::White());
Node& AddRays(Node& parent, const Placement& placement, Color color);
/// Glints all over `parent`'s rectangle.
void AddSparkles(Node& parent);
/// The diamonds pile up one after another. `width` is that of the whole heap.
Node& AddDiamondHeap(Node& parent, Vec2 center, float width);
/// Chunky digits, as high as `placement` makes the node.
NumTextComponent& AddBigNumber(Node& parent, const Placement& placement);

}  // namespace mosaria
