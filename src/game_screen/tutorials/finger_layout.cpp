#include "game_screen/tutorials/finger.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

constexpr Vec2 kHandSize{200, 250};
/// The fingertip, in fractions of the drawing.
constexpr Vec2 kFingertip{0.37f, 0.92f};
constexpr float kHandTilt = 36;
/// Where a tap lands, from the target's centre: below the line of a button's label, which must stay readable.
constexpr Vec2 kTouchPoint{60, -36};
constexpr Vec2 kHoverOffset{36, -22};
constexpr Vec2 kRippleSize{190};
constexpr float kRippleLine = 14;

}  // namespace

void BuildFinger(Node& root) {
    root.Add<IgnoreLayout>();
    auto& tap = root.Add<FingerTap>();
    tap.touchPoint = kTouchPoint;
    tap.hoverOffset = kHoverOffset;
    tap.ripple = &AddShape(root, "Ripple", palette::kCard.WithAlpha(0), kFullyRounded,
                           At(anchor::kCenter, kTouchPoint, kRippleSize));
    tap.ripple->SetOutline(kRippleLine);
    tap.hand = &root.AddChild("Hand").SetSize(kHandSize).SetPivot(kFingertip).SetRotation(kHandTilt);
    tap.hand->Add<Image>(LoadSprite("art/pointing_hand"));
}

}  // namespace mosaria
