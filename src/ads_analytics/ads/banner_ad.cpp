/*
 * Brings together the wish for a banner and the mediation that can show one, which may arrive in
 * either order. Requests, successes and failed loads are added to counters in the preferences. A
 * success needs both a loaded banner and the wish for one, so it is counted by whichever of
 * OnLoaded and Show comes second.
 */
#include "ads_analytics/ads/banner_ad.h"

#include "ads_analytics/ads/ad_revenue.h"
#include "ads_analytics/analytics/app_analytic_handler.h"
#include "ads_analytics/analytics/banner_counters.h"
#include "platform/io/preferences.h"
#include "platform/scene/node.h"

namespace mosaria {
namespace {

void Count(std::string_view key) {
    Prefs().SetInt(key, Prefs().GetInt(key) + 1);
}

void CountSuccess() {
    Count(kBannerSuccessesKey);
    AppAnalyticHandler::LogEventJigsawBannerShow();
}

}  // namespace

void BannerAd::SetUp(AdMediation& mediation, std::string unitId) {
    if (mediation_) return;
    mediation_ = &mediation;
    unitId_ = std::move(unitId);

    AdNotifications& notifications = mediation.Notifications(AdKind::Banner);
    notifications.loaded.Subscribe(*this, &BannerAd::OnLoaded);
    notifications.loadFailed.Subscribe(*this, [] { Count(kBannerLoadFailuresKey); });
    notifications.revenuePaid.Subscribe(*this, ReportAdRevenue);
    mediation.CreateBanner(unitId_, {anchor::kBottom, Color{1, 1, 1, 0}, {{"adaptive_banner", "false"}}});
    // Repeats a wish from before set-up, which SetShowing could only remember while there was no
    // mediation.
    if (isBannerShowing_) SetShowing(true);
}

void BannerAd::Show() {
    // Clearing the flag here lets a banner that loaded while hidden count only once, however often
    // Show is called.
    if (std::exchange(isBannerPerLoaded_, false)) CountSuccess();
    Count(kBannerRequestsKey);
    SetShowing(true);
}

void BannerAd::Hide() {
    SetShowing(false);
}

void BannerAd::SetShowing(bool isShowing) {
    isBannerShowing_ = isShowing;
    if (mediation_) mediation_->SetBannerVisible(unitId_, isShowing);
}

void BannerAd::OnLoaded() {
    if (isBannerShowing_)
        CountSuccess();
    else
        isBannerPerLoaded_ = true;
}

}  // namespace mosaria
