/*
 * Runs the app's ads from consent to reward. On start it asks for consent and starts the
 * mediation, whose `started` event then sets up the kinds of ad one after another. Interstitials
 * pass through CheckAdShow, which keeps a gap between ads and spares new players. Rewarded and
 * app-open ads do not pass through it, but closing them restarts the same gap clock. A reward is
 * granted from the mediation's notifications, not by the call that shows the ad.
 */
#include "ads_analytics/ads/ad_service.h"

#include "ads_analytics/ads/consent_manager.h"
#include "ads_analytics/analytics/app_analytic_handler.h"
#include "ads_analytics/configuration.h"
#include "ads_analytics/startup/app_domain.h"
#include "platform/scene/stage.h"

namespace mosaria {
namespace {

// A new player sees no interstitial until one of these is reached.
constexpr double kNewbieSeconds = 180;
constexpr int kNewbiePuzzles = 4;

// The kinds are set up apart, so that their first loads do not compete with each other and with the first pictures.
constexpr double kInterstitialDelay = 3;
constexpr double kBannerDelay = 3;
// The waits add up: the interstitial is set up after 3 seconds, the banner after 6 and the
// app-open ad after 16.
constexpr double kAppOpenDelay = 10;

// Holds a service that was not added to a node, for callers that ask before a real one exists.
struct DormantAdService {
    AdService service;
};

bool CanRequestAds() {
    // Without a consent manager the answer is no.
    const ConsentManager* consent = ConsentManager::Instance();
    return consent && consent->CanRequestAds();
}

}  // namespace

AdUnits AdUnits::Configured() {
    return ReadConfiguration<AdUnits>("config/ad_units");
}

AdService* AdService::instance() {
    // Falls back to the dormant service, so the result is never null, whereas Instance() may be.
    return Instance() ? Instance() : &PerRun<DormantAdService>().service;
}

void AdService::OnCreated() {
    // Only the service that wins the claim is kept when scenes change.
    if (ClaimInstance()) Stage::Current().KeepAcrossScenes(GetNode());
}

void AdService::OnStart() {
    if (FindProvided<AdMediation>()) StartRoutine(StartUp());
}

void AdService::OnFrame(float seconds) {
    curAdDCTime_ += seconds;
    // The clock for new players runs only in the first session of the app, as AppDomain reports
    // it.
    if (AppDomain::IsFirstOpenApp()) curNewbieCDTime_ += seconds;
}

Routine AdService::StartUp() {
    if (!ConsentManager::Instance()) GetNode().Add<ConsentManager>();
    try {
        co_await ConsentManager::Instance()->InitializeAndRequestAsync(false);
    } catch (const std::exception& failure) {
        // A failed request is only logged and the mediation starts all the same. The consent
        // checks before each set-up still hold the ads back if there is no consent.
        LogError("Asking for consent failed: {}", failure.what());
    }
    AdMediation& mediation = PerRun<AdMediation>();
    // Subscribed before Start, so that the event is not missed if it comes at once.
    mediation.started.Subscribe(*this, &AdService::InitAD);
    mediation.Start(units.sdkKey);
}

void AdService::InitAD() {
    // If the mediation reports its start again, the earlier sequence ends here and two do not run
    // side by side.
    setUp_.Stop();
    setUp_ = StartRoutine(SetUpKinds());
}

// Consent is asked for again after each wait, because the answer can change in between. A kind
// that is refused at its turn is skipped, and the sequence goes on.
Routine AdService::SetUpKinds() {
    if (CanRequestAds()) SetUpRewarded();
    co_await Seconds(kInterstitialDelay);
    if (CanRequestAds()) SetUpFullScreen(interstitial_, units.interstitialID);
    co_await Seconds(kBannerDelay);
    if (CanRequestAds()) banner_.SetUp(PerRun<AdMediation>(), units.bannerID);
    co_await Seconds(kAppOpenDelay);
    if (CanRequestAds() && !units.appOpenID.empty()) SetUpFullScreen(appOpen_, units.appOpenID);
}

void AdService::SetUpFullScreen(FullScreenAd& ad, const std::string& unitId) {
    // A repeated set-up ends here, which keeps the closing handler from being subscribed twice.
    if (ad.IsSetUp()) return;
    ad.closed.Subscribe(*this, [this] { curAdDCTime_ = 0; });
    ad.SetUp(PerRun<AdMediation>(), unitId);
}

void AdService::SetUpRewarded() {
    if (rewarded_.IsSetUp()) return;
    rewarded_.ready.Subscribe(*this, [this] { rewardReadyAction_.RunOnce(); });
    AdNotifications& notifications = PerRun<AdMediation>().Notifications(AdKind::Rewarded);
    // Showing an ad makes one reward due and the first notice of earning uses it up. A second
    // notice for the same showing, or one without a showing, grants nothing.
    notifications.displayed.Subscribe(*this, [this] { isRewardOwed_ = true; });
    notifications.rewardEarned.Subscribe(*this, [this] {
        if (std::exchange(isRewardOwed_, false)) StartRoutine(GrantReward());
    });
    SetUpFullScreen(rewarded_, units.rewardedVideoAdsID);
}

bool AdService::IsNewPlayer() const {
    // Protection ends at whichever limit comes first: a player with no puzzle opened leaves it
    // after 180 seconds, one who opens four in the first minute leaves it then.
    return AppDomain::IsFirstOpenApp() && curNewbieCDTime_ < kNewbieSeconds && openPuzzleTimes_ < kNewbiePuzzles;
}

void AdService::AddOpenPuzzleTimes() {
    if (AppDomain::IsFirstOpenApp()) ++openPuzzleTimes_;
}

// More than a check: a yes restarts the gap at once, even if no ad turns out to be ready. Call it
// only when an ad is about to be shown.
bool AdService::CheckAdShow(bool needNewbieProtection) {
    if ((needNewbieProtection && IsNewPlayer()) || curAdDCTime_ < kAdGap) return false;
    curAdDCTime_ = 0;
    return true;
}

void AdService::ShowInterstitialAd(TimingType timingType, bool needNewbieProtection, bool isJourney) {
    if (!CheckAdShow(needNewbieProtection)) return;
    // Drops the action of an earlier rewarded request, so that it cannot run after this ad has
    // been asked for.
    rewardClick_.Forget();
    interstitial_.Trigger(timingType, isJourney);
    interstitial_.ShowIfReady();
}

void AdService::ShowInterstitialAdTime() {
    if (!CheckAdShow(true)) return;
    rewardClick_.Forget();
    // Passes no timing to the ad, unlike ShowInterstitialAd, and always applies the protection of
    // new players.
    interstitial_.ShowIfReady();
}

void AdService::ShowRewardedAd(const Owner& owner, std::function<void()> onReward, TimingType timingType,
                               bool isJourney) {
    // Stored before the ad is shown, since GrantReward runs it later. A new request replaces the
    // action of the one before.
    rewardClick_.Set(owner, std::move(onReward));
    rewarded_.Trigger(timingType, isJourney);
    rewarded_.ShowIfReady();
}

Routine AdService::GrantReward() {
    // Puts the reward off to the next frame, outside the mediation's notification.
    co_await NextFrame();
    const JigsawADLogData placement = rewarded_.Placement();
    // The event is logged only if RunOnce reports that an action ran, so a forgotten request
    // leaves no trace in the analytics.
    if (rewardClick_.RunOnce())
        AppAnalyticHandler::LogEventWithObject(AppAnalyticEventName::reward_ad_rewarded, placement);
}

bool AdService::IsRewardedAdReady() const {
    return rewarded_.IsReady();
}

void AdService::SetRewardReadyAction(const Owner& owner, std::function<void()> action) {
    rewardReadyAction_.Set(owner, std::move(action));
}

bool AdService::CanShowAppOpen() const {
    // Keeps an app-open ad from covering another full-screen ad.
    return !interstitial_.IsShowing() && !rewarded_.IsShowing() && !appOpen_.IsShowing();
}

bool AdService::ShowAppOpenAd(TimingType timingType) {
    // False means that nothing was triggered or shown. Neither the gap nor the protection of new
    // players is looked at here, so that is up to the caller.
    if (!CanShowAppOpen() || !appOpen_.IsReady()) return false;
    appOpen_.Trigger(timingType, false);
    appOpen_.ShowIfReady();
    return true;
}

void AdService::ShowBannerAd() {
    banner_.Show();
}

void AdService::HideBanner() {
    banner_.Hide();
}

}  // namespace mosaria
