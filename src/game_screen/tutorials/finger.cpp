/*
 * Loops a tap for as long as the component is shown: the hand comes down, then lifts while the
 * ripple spreads, then rests. One loop takes 0.4 + 0.7 + 0.2 = 1.3 seconds.
 */
#include "game_screen/tutorials/finger.h"

#include "platform/ui/image.h"

namespace mosaria {
namespace {

/// The hand is this large between two taps.
constexpr float kHoverScale = 1.12f;
constexpr float kPressSeconds = 0.4f;
constexpr float kLiftSeconds = 0.7f;
constexpr float kRestSeconds = 0.2f;
constexpr float kSmallestRipple = 0.25f;

}  // namespace

void FingerTap::OnShown() {
    // A height of 1 is the raised hand and 0 the touch.
    const auto hover = [this](float height) {
        hand->SetAnchoredPosition(touchPoint + hoverOffset * height).SetScale(Lerp(1.0f, kHoverScale, height));
    };
    const auto spread = [this](float progress) {
        ripple->GetNode().SetScale(Lerp(kSmallestRipple, 1.0f, progress));
        ripple->SetAlpha(1 - progress * progress);
    };
    // Progress 1 means alpha 0, which keeps the ripple unseen during the first press.
    spread(1);
    taps_ = Sequence(*this)
                .Then(TweenValue(*this, 1.0f, 0.0f, kPressSeconds, hover).SetEase(Ease::InOutQuad))
                .Then(TweenValue(*this, 0.0f, 1.0f, kLiftSeconds, hover).SetEase(Ease::InOutQuad))
                .With(TweenValue(*this, 0.0f, 1.0f, kLiftSeconds, spread))
                .Pause(kRestSeconds)
                .SetLoops(Tween::kForever);
}

}  // namespace mosaria
