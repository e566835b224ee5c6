/*
 * Draws the state of the hint button and keeps no balance itself: the caller passes the count, and
 * ShowOnBadge leaves one of three badge contents active. The wiggle is an endless tween that
 * hiding the button stops.
 */
#include "game_screen/tools/hint_button.h"

#include <cmath>
#include <numbers>

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace mosaria {
namespace {

constexpr int kLargestCountShown = 99;

constexpr float kWiggleSeconds = 0.8f;
constexpr float kRestSeconds = 1.2f;
constexpr float kSwings = 3;
constexpr float kSwingDegrees = 16;
constexpr float kSwell = 0.16f;

}  // namespace

void HintButton::ShowUnlimited() {
    ShowOnBadge(*imgUnlimitedTipIcon, badgeColor);
}

void HintButton::ShowBalance(int tipCount, bool isRewardedAdReady) {
    if (tipCount <= 0 && isRewardedAdReady) return ShowOnBadge(*objVideoIcon, badgeColor);
    txtTipCount->SetText(tipCount > kLargestCountShown ? "99+" : std::to_string(tipCount));
    ShowOnBadge(txtTipCount->GetNode(), tipCount > 0 ? badgeColor : emptyBadgeColor);
}

void HintButton::ShowOnBadge(const Node& shown, Color badge) {
    for (Node* part : {&txtTipCount->GetNode(), imgUnlimitedTipIcon, objVideoIcon}) part->SetActive(part == &shown);
    imgTxtTipBg->SetColor(badge);
}

void HintButton::SetWiggling(bool wiggles) {
    const auto pose = [this](float progress) {
        // Progress covers half a turn, so strength goes from 0 up to 1 and back to 0. Inside it
        // the faster sine makes three full swings. Halfway the scale is 1.16; at both ends the
        // pose is neutral, so rest and repeat join without a jump.
        const float angle = progress * std::numbers::pi_v<float>;
        const float strength = std::sin(angle);
        tipsBtnTransform->SetRotation(kSwingDegrees * strength * std::sin(2 * kSwings * angle));
        tipsBtnTransform->SetScale(1 + kSwell * strength);
    };
    wiggle_.Stop();
    // The tween may have been stopped in mid-swing, so the button is put upright first.
    pose(0);
    if (!wiggles || !IsShown()) return;
    wiggle_ = Sequence(*this)
                  .Then(TweenValue(*this, 0.0f, 1.0f, kWiggleSeconds, pose).SetEase(Ease::Linear))
                  .Pause(kRestSeconds)
                  .SetLoops(Tween::kForever);
}

}  // namespace mosaria
