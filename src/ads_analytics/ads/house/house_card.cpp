/*
 * Runs a full-screen card from its creation to its close. OnCreated uses the buttons and the
 * optional count-down, so the builder must have set them by then. Close reports whether the
 * count-down had finished.
 */
#include "ads_analytics/ads/house/house_card.h"

#include "ads_analytics/ads/house/house_overlay.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/progress_ring.h"
#include "platform/ui/text.h"

namespace mosaria {
namespace {

constexpr int kRewardSeconds = 3;

}  // namespace

void HouseCard::OnCreated() {
    TakeOverScreen(GetNode());
    closeButton->OnClicked.Subscribe(*this, &HouseCard::Close);
    if (countDown) Spawn(*this, RunCountDown());
}

Routine HouseCard::RunCountDown() {
    TweenProperty(*countDown->ring, &ProgressRing::Fill, &ProgressRing::SetFill, 0.0f, kRewardSeconds)
        .SetEase(Ease::Linear);
    // Shows 3, 2 and 1 for a second each, while the linear tween empties the ring in the same
    // time. Closing before the last second is over reports false.
    for (int left = kRewardSeconds; left > 0; --left) {
        countDown->secondsLeft->SetText(std::to_string(left));
        co_await Seconds(1);
    }
    isRewardEarned_ = true;
    countDown->running->SetActive(false);
    countDown->finished->SetActive(true);
}

void HouseCard::Close() {
    DismissOverlay(GetNode());
    closed.Raise(isRewardEarned_);
}

}  // namespace mosaria
