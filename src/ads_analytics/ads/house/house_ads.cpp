/*
 * Answers the mediation interface with overlays of the game's own, and reports each outcome
 * through the notifications of the kind concerned. A full-screen ad goes from None through Loading
 * to Ready in `stock_`; Show uses it up and puts up a card, and OnCardClosed reports the end. The
 * banner has no stock: one routine replaces it turn after turn.
 */
#include "ads_analytics/ads/house/house_ads.h"

#include "ads_analytics/ads/house/house_campaign.h"
#include "ads_analytics/ads/house/house_card.h"
#include "ads_analytics/ads/house/house_overlay.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"

namespace mosaria {
namespace {

constexpr float kStartSeconds = 0.1f;
constexpr float kLoadSeconds = 0.4f;
/// Counted from when a banner is first seen.
constexpr float kBannerRefreshSeconds = 45;

const char* FormatName(AdKind kind) {
    // Indexed by the value of the kind, so the names must follow the order of the enumerators;
    // `at` throws for a value past the last name.
    constexpr std::array kNames{"interstitial", "rewarded", "app_open", "banner"};
    return kNames.at(static_cast<std::size_t>(kind));
}

}  // namespace

void HouseAds::Start(const std::string&) {
    CallAfter(*this, kStartSeconds, [this] { started.Raise(); });
}

void HouseAds::Load(AdKind kind, const std::string&) {
    // A request while an ad is loading or ready is dropped, with no second `loaded`.
    if (stock_[kind] != Stock::None) return;
    stock_[kind] = Stock::Loading;
    CallAfter(*this, kLoadSeconds, [this, kind] {
        stock_[kind] = Stock::Ready;
        Notifications(kind).loaded.Raise();
    });
}

bool HouseAds::IsReady(AdKind kind, const std::string&) const {
    const auto found = stock_.find(kind);
    return found != stock_.end() && found->second == Stock::Ready;
}

void HouseAds::Show(AdKind kind, const std::string& unitId) {
    // A refusal leaves `stock_` as it was, so an ad that was ready can still be shown later.
    if (card_ || !IsReady(kind, unitId)) return Notifications(kind).displayFailed.Raise();
    stock_[kind] = Stock::None;

    // One counter serves every full-screen kind, so two cards in a row differ even when their
    // kinds do.
    const HouseCampaign& campaign = CampaignOfTurn(cardTurn_++);
    card_ = &AddOverlay("HouseAd", [&](Node& root) { BuildHouseCard(root, campaign, kind == AdKind::Rewarded); });
    HouseCard& card = *card_->Get<HouseCard>();
    card.creative->OnClicked.Subscribe(*this, [this, kind] { Notifications(kind).clicked.Raise(); });
    card.closed.Subscribe(*this, [this, kind](bool isRewardEarned) { OnCardClosed(kind, isRewardEarned); });

    Notifications(kind).displayed.Raise();
    ReportImpression(kind, unitId, campaign);
}

void HouseAds::OnCardClosed(AdKind kind, bool isRewardEarned) {
    // Cleared before the notifications, so that a listener may show another card. The reward goes
    // out ahead of `hidden`, so it is known by the time the ad counts as closed.
    card_ = nullptr;
    if (isRewardEarned) Notifications(kind).rewardEarned.Raise();
    Notifications(kind).hidden.Raise();
}

void HouseAds::CreateBanner(const std::string& unitId, const BannerOptions& options) {
    bannerUnitId_ = unitId;
    bannerPosition_ = options.position;
    Spawn(*this, KeepBannerFresh());
}

void HouseAds::SetBannerVisible(const std::string&, bool isVisible) {
    isBannerVisible_ = isVisible;
    // Before the first banner exists only the flag is set, and ReplaceBanner reads it.
    if (banner_) banner_->SetActive(isVisible);
}

Routine HouseAds::KeepBannerFresh() {
    co_await Seconds(kLoadSeconds);
    for (int turn = 0;; ++turn) {
        const HouseCampaign& campaign = CampaignOfTurn(turn);
        ReplaceBanner(campaign);
        Notifications(AdKind::Banner).loaded.Raise();

        // An unseen banner waits here and is neither reported nor replaced. Once it has been seen,
        // the 45 seconds run on even if it is hidden again.
        co_await Until([this] { return isBannerVisible_; });
        ReportImpression(AdKind::Banner, bannerUnitId_, campaign);
        co_await Seconds(kBannerRefreshSeconds);
    }
}

void HouseAds::ReplaceBanner(const HouseCampaign& campaign) {
    if (banner_) banner_->Destroy();
    banner_ = &AddOverlay("HouseBanner", [&](Node& root) {
        root.SetActive(isBannerVisible_);
        BuildHouseBanner(root, campaign, bannerPosition_).OnClicked.Subscribe(*this, [this] {
            Notifications(AdKind::Banner).clicked.Raise();
        });
    });
    // The new banner would otherwise lie over a card that is open.
    if (card_) card_->MoveToLast();
}

void HouseAds::ReportImpression(AdKind kind, const std::string& unitId, const HouseCampaign& campaign) {
    Notifications(kind).revenuePaid.Raise(
        {.network = Name(), .unitId = unitId, .format = FormatName(kind), .creativeId = std::string(campaign.id)});
}

}  // namespace mosaria
