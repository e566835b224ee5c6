/*
 * Lays badges and a darkening scrim over a picture as child nodes, anchored so that they keep
 * their place at any picture size.
 */
#include "menu_pages/home/picture_overlays.h"

namespace mosaria {
namespace {

constexpr float kBadgePadding = 24;
constexpr float kBadgeGap = 10;
constexpr float kScrimShare = 0.55f;
constexpr Color kScrim = Color::Rgb(0x0B120E, 0.72f);

}  // namespace

Node& AddBadge(Node& picture, std::string name, Vec2 corner, Color fill) {
    // Points from the corner towards the middle: corner {0, 0} gives {22, 22} and corner {1, 1}
    // gives {-22, -22}.
    const Vec2 inwards = (Vec2(1) - 2.0f * corner) * kBadgeInset;
    Node& badge =
        AddShape(picture, std::move(name), fill, kFullyRounded, At(corner, inwards, Vec2(kBadgeHeight))).GetNode();
    badge.Add<LabelRow>(kBadgeGap).padding = {.left = kBadgePadding, .right = kBadgePadding};
    // Replaces the width of the square set above, so the badge grows with its labels.
    badge.Add<FitContent>(FitContent::Axes::Width);
    return badge;
}

Text& AddBadgeLabel(Node& badge, const Wording& wording, Color ink) {
    return AddLabel(badge, "Label", wording, kBadgeText.In(ink), Sized({0, 0}));
}

void AddScrim(Node& picture, float cornerRadius) {
    AddShape(picture, "Scrim", kScrim, cornerRadius, [](Node& scrim) {
        // With no size delta the anchors alone set the size: full width, 55% of the height.
        scrim.SetAnchors(anchor::kBottomLeft, {1, kScrimShare}).SetSizeDelta({0, 0});
    }).SetGradient(Color::White().WithAlpha(0), Color::White());
}

}  // namespace mosaria
