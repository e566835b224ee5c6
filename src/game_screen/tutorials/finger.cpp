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
constexpr Vec2 kRippleSize{190};
constexpr float kRippleLine = 14;

/// The hand is this far from its target, and this large, between two taps.
constexpr Vec2 kHover{36, -22};
constexpr float kHoverScale = 1.12f;
constexpr float kPressSeconds = 0.4f;
constexpr float kLiftSeconds = 0.7f;
constexpr float kRestSeconds = 0.2f;
constexpr float kSmallestRipple = 0.25f;

}  // namespace

void FingerTap::OnShown() {
    const auto hover = [this](float height) {
        hand->SetAnchoredPosition(kTouchPoint + kHover * height).SetScale(Lerp(1.0f, kHoverScale, height));
    };
    const auto spread = [this](float progress) {
        ripple->GetNode().SetScale(Lerp(kSmallestRipple, 1.0f, progress));
        ripple->SetAlpha(1 - progress * progress);
    };
    spread(1);
    taps_ = Sequence(*this)
                .Then(TweenValue(*this, 1.0f, 0.0f, kPressSeconds, hover).SetEase(Ease::InOutQuad))
                .Then(TweenValue(*this, 0.0f, 1.0f, kLiftSeconds, hover).SetEase(Ease::InOutQuad))
                .With(TweenValue(*this, 0.0f, 1.0f, kLiftSeconds, spread))
                .Pause(kRestSeconds)
                .SetLoops(Tween::kForever);
}

void BuildFinger(Node& root) {
    root.Add<IgnoreLayout>();
    auto& tap = root.Add<FingerTap>();
    tap.ripple = &AddShape(root, "Ripple", palette::kCard.WithAlpha(0), kFullyRounded,
                           At(anchor::kCenter, kTouchPoint, kRippleSize));
    tap.ripple->SetOutline(kRippleLine);
    tap.hand = &root.AddChild("Hand").SetSize(kHandSize).SetPivot(kFingertip).SetRotation(kHandTilt);
    tap.hand->Add<Image>(LoadSprite("art/pointing_hand"));
}

}  // namespace mosaria
