#include "ads_analytics/ads/ad_background_manager.h"

#include "ads_analytics/ads/ad_service.h"

namespace mosaria {
namespace {

/// An absence up to this long brings no ad, and one up to the next an app-open ad.
constexpr std::chrono::seconds kShowThreshold{120};
constexpr std::chrono::seconds kShortAwayThreshold{300};
/// A return this soon after an ad closed is the return from that ad.
constexpr double kSecondsAfterAd = 3;
constexpr double kShowDelay = 0.5;

Routine ShowResumeAd(std::chrono::milliseconds away) {
    co_await Seconds(kShowDelay);
    AdService* ads = AdService::Instance();
    if (!ads) co_return;
    if (away <= kShortAwayThreshold)
        ads->ShowAppOpenAd(TimingType::app_resume_from_background);
    else
        ads->ShowInterstitialAd(TimingType::app_resume_from_background, false);
}

}  // namespace

void ADBackGroundManager::OnPause(bool paused) {
    if (paused)
        pausedUtcTime_ = Now();
    else
        CheckReturn();
}

void ADBackGroundManager::OnFocus(bool focused) {
    if (focused) CheckReturn();
}

void ADBackGroundManager::CheckReturn() {
    if (!pausedUtcTime_) return;
    const std::chrono::milliseconds away = Now() - *std::exchange(pausedUtcTime_, std::nullopt);
    const AdService* ads = AdService::Instance();
    if (away > kShowThreshold && ads && ads->GetCurCDTime() > kSecondsAfterAd) StartRoutine(ShowResumeAd(away));
}

}  // namespace mosaria
