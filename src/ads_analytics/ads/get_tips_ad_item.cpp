/*
 * Times an offer and passes its outcome to the caller's action. TryShowAd stores the action, shows
 * the node and refills the ring. From there OnFrame ends the offer with false when time is up,
 * while a click asks AdService for an ad whose reward ends it with true.
 */
#include "ads_analytics/ads/get_tips_ad_item.h"

#include "ads_analytics/ads/ad_service.h"
#include "ads_analytics/analytics/app_analytic_handler.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/progress_ring.h"

namespace mosaria {

void GetTipsAdItem::OnCreated() {
    adButton->OnClicked.Subscribe(*this, &GetTipsAdItem::OnAdButtonClicked);
}

void GetTipsAdItem::TryShowAd(std::function<void(bool)> action) {
    if (!action) return LogError("GetTipsAdItem: Action is null");
    getAdAction_ = std::move(action);
    OnShow();
}

void GetTipsAdItem::OnShow() {  // NOLINT(bugprone-virtual-near-miss)
    GetNode().SetActive(true);
    ResetCountdown(totalShowTime_);
    AppAnalyticHandler::LogEventWithObject(AppAnalyticEventName::reward_ad_entry_show,
                                           JigsawADLogData::At(TimingType::hint_2));
}

void GetTipsAdItem::OnHide() {
    GetNode().SetActive(false);
}

// The duration is kept, so later offers that start through OnShow last as long.
void GetTipsAdItem::ResetCountdown(float seconds) {
    totalShowTime_ = seconds;
    showTimer_ = 0;
    progressBorderImage->SetFill(1);
}

void GetTipsAdItem::OnFrame(float seconds) {
    // Tested before the time is added, so the offer ends one frame after the ring has emptied.
    if (showTimer_ >= totalShowTime_) return Finish(false);
    showTimer_ += seconds;
    progressBorderImage->SetFill(1 - showTimer_ / totalShowTime_);
}

void GetTipsAdItem::OnAdButtonClicked() {
    AdService::instance()->ShowRewardedAd(
        *this, [this] { Finish(true); }, TimingType::hint_2);
}

void GetTipsAdItem::Finish(bool isRewarded) {
    // A copy, because the action may open the offer again with another.
    if (const auto action = getAdAction_) action(isRewarded);
    OnHide();
}

}  // namespace mosaria
