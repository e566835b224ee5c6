#pragma once

#include <functional>

#include "ads_analytics/ads/banner_ad.h"
#include "ads_analytics/ads/full_screen_ad.h"
#include "ads_analytics/ads/pending_action.h"
#include "platform/scene/single_instance.h"

namespace mosaria {

/// The key and the unit ids that the mediation service has issued. They are never logged.
struct AdUnits {
    std::string sdkKey;
    std::string appOpenID;
    std::string bannerID;
    std::string interstitialID;
    std::string rewardedVideoAdsID;

    /// From assets/config/ad_units.json.
    static AdUnits Configured();

    static void Fields(auto& self, auto& field) {
        field("sdkKey", self.sdkKey);
        field("appOpenID", self.appOpenID);
        field("bannerID", self.bannerID);
        field("interstitialID", self.interstitialID);
        field("rewardedVideoAdsID", self.rewardedVideoAdsID);
    }
};

/// Shows ads where the screens ask for them. It waits for consent, sets the kinds of ad up one after another, keeps
/// them loaded and paces the interstitials. Made with the splash scene, it lives until the application stops.
class AdService : public Component, public SingleInstance<AdService> {
public:
    /// Never null: where the scene has no service, this is one that never has an ad ready. `Instance` tells whether
    /// there is a real one.
    static AdService* instance();

    /// Nothing happens unless CheckAdShow allows it.
    void ShowInterstitialAd(TimingType timingType, bool needNewbieProtection, bool isJourney = false);
    /// `onReward` runs at most once, a frame after the player has earned it, and only while `owner` is there. It
    /// never runs when no ad is ready, or when another full-screen ad is asked for first.
    void ShowRewardedAd(const Owner& owner, std::function<void()> onReward, TimingType timingType,
                        bool isJourney = false);
    /// False when none is ready or a full-screen ad is showing.
    bool ShowAppOpenAd(TimingType timingType);
    void ShowBannerAd();
    void HideBanner();

    bool IsRewardedAdReady() const;
    /// Runs `action` once, when the next rewarded ad has loaded. It takes the place of an earlier one.
    void SetRewardReadyAction(const Owner& owner, std::function<void()> action);

    /// Counts a started puzzle towards the end of the new player's protection.
    void AddOpenPuzzleTimes();
    /// Whether an interstitial may show now. Saying yes begins the next gap, even when no ad is ready.
    bool CheckAdShow(bool needNewbieProtection);
    /// An interstitial under the new player's protection, with no trigger event.
    void ShowInterstitialAdTime();
    /// No full-screen ad is showing.
    bool CanShowAppOpen() const;
    /// Seconds since the last full-screen ad closed, or an interstitial was last allowed.
    double GetCurCDTime() const { return curAdDCTime_; }
    /// Sets the kinds of ad up, as happens by itself once the mediation has started.
    void InitAD();

    AdUnits units;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnFrame(float seconds) override;

private:
    /// The least time between two full-screen ads, in seconds.
    static constexpr double kAdGap = 120;

    Routine StartUp();
    Routine SetUpKinds();
    void SetUpFullScreen(FullScreenAd& ad, const std::string& unitId);
    void SetUpRewarded();
    Routine GrantReward();
    bool IsNewPlayer() const;

    FullScreenAd interstitial_{AdKind::Interstitial};
    FullScreenAd rewarded_{AdKind::Rewarded};
    FullScreenAd appOpen_{AdKind::AppOpen};
    BannerAd banner_;
    RoutineHandle setUp_;

    int openPuzzleTimes_ = 0;
    double curNewbieCDTime_ = 0;
    double curAdDCTime_ = kAdGap;

    PendingAction rewardReadyAction_;
    PendingAction rewardClick_;
    /// The rewarded ad shown last has not paid out yet.
    bool isRewardOwed_ = false;
};

}  // namespace mosaria
