/*
 * Runs the cycle of loading, showing and loading again for one kind of ad, driven by the
 * notifications of the mediation. A failed load is tried again after a growing wait, while a
 * closed ad or a failed display asks for the next one at once. Trigger stores the timing and the
 * journey flag that later reports read, so it belongs before ShowIfReady.
 */
#include "ads_analytics/ads/full_screen_ad.h"

#include "ads_analytics/ads/ad_revenue.h"
#include "ads_analytics/analytics/analytics_attribution.h"
#include "ads_analytics/analytics/app_analytic_handler.h"

namespace mosaria {
namespace {

using Name = AppAnalyticEventName;
using Token = AttributionEventToken;

constexpr int kMaxRetryExponent = 6;

/// The events of one kind of ad. An empty name is a step that is not reported.
struct AdEventNames {
    std::string_view preload, trigger, show, click, close;
    NamedToken shown;
};

AdEventNames EventsOf(AdKind kind) {
    if (kind == AdKind::Interstitial)
        return {Name::interstitial_ad_preload, Name::interstitial_ad_trigger, Name::interstitial_ad_show,
                Name::interstitial_ad_click,   Name::interstitial_ad_close,   Token::interstitial_ad_show};
    // The empty name means that OnHidden reports no close for a rewarded ad.
    if (kind == AdKind::Rewarded)
        return {Name::reward_ad_preload, Name::reward_ad_trigger, Name::reward_ad_show, Name::reward_ad_click, {},
                Token::reward_ad_show};
    return {Name::appopen_ad_preload, Name::appopen_ad_trigger, Name::appopen_ad_show,
            Name::appopen_ad_click,   Name::appopen_ad_close,   Token::appopen_ad_show};
}

void Report(std::string_view eventName, const JigsawADLogData& record) {
    if (!eventName.empty()) AppAnalyticHandler::LogEventWithObject(eventName, record);
}

}  // namespace

// The third failure gives 1 << 3 = 8. From the sixth on the result stays at 1 << 6 = 64, which
// also keeps the shift in range. `failures` must not be negative.
int RetryDelay(int failures) {
    return 1 << std::min(failures, kMaxRetryExponent);
}

void FullScreenAd::SetUp(AdMediation& mediation, std::string unitId) {
    mediation_ = &mediation;
    unitId_ = std::move(unitId);

    AdNotifications& notifications = mediation.Notifications(kind_);
    notifications.loaded.Subscribe(*this, &FullScreenAd::OnLoaded);
    notifications.loadFailed.Subscribe(*this, &FullScreenAd::OnLoadFailed);
    notifications.displayed.Subscribe(*this, &FullScreenAd::OnDisplayed);
    notifications.displayFailed.Subscribe(*this, &FullScreenAd::OnDisplayFailed);
    notifications.hidden.Subscribe(*this, &FullScreenAd::OnHidden);
    notifications.clicked.Subscribe(*this, [this] { Report(EventsOf(kind_).click, Placement()); });
    notifications.revenuePaid.Subscribe(*this, ReportAdRevenue);
    // Comes after the subscriptions, so that the result of the first load is not missed.
    Load();
}

bool FullScreenAd::IsReady() const {
    // The null check lets callers ask before SetUp, and ShowIfReady relies on it before it uses
    // the mediation.
    return mediation_ && mediation_->IsReady(kind_, unitId_);
}

void FullScreenAd::Trigger(TimingType timing, bool isJourney) {
    timing_ = TimingName(timing);
    isJourney_ = isJourney;
    Report(EventsOf(kind_).trigger, Placement());
}

void FullScreenAd::ShowIfReady() {
    if (IsReady()) mediation_->Show(kind_, unitId_);
}

void FullScreenAd::Load() {
    mediation_->Load(kind_, unitId_);
}

Routine FullScreenAd::LoadAfter(int seconds) {
    co_await Seconds(seconds);
    Load();
}

void FullScreenAd::OnLoaded() {
    // The next failure starts again from the shortest wait of 2 seconds.
    failedLoads_ = 0;
    Report(EventsOf(kind_).preload, {.load_status = "true"});
    ready.Raise();
}

void FullScreenAd::OnLoadFailed() {
    Report(EventsOf(kind_).preload, {.load_status = "false"});
    // Keeps at most one retry waiting.
    retry_.Stop();
    retry_ = Spawn(*this, LoadAfter(RetryDelay(++failedLoads_)));
}

void FullScreenAd::OnDisplayed() {
    isShowing_ = true;
    const AdEventNames events = EventsOf(kind_);
    Report(events.show, Placement());
    if (isJourney_ && kind_ == AdKind::Rewarded) AppAnalyticHandler::LogEventTravelRewardVideoAdShow(timing_);
    AnalyticsAttribution::TrackEvent(events.shown);
    if (isJourney_ && kind_ == AdKind::Interstitial) AppAnalyticHandler::LogEventTravelInterstitialAdShow(timing_);
}

void FullScreenAd::OnDisplayFailed() {
    isShowing_ = false;
    // `closed` is not raised on this path, since the player has closed nothing.
    Load();
}

void FullScreenAd::OnHidden() {
    isShowing_ = false;
    Report(EventsOf(kind_).close, Placement());
    // The next ad is requested before listeners hear of the close.
    Load();
    closed.Raise();
}

}  // namespace mosaria
