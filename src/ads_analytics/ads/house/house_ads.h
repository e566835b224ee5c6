#pragma once

#include <map>

#include "platform/scene/node.h"
#include "platform/sdk/ad_mediation.h"

namespace mosaria {

struct HouseCampaign;

/// Stands in for an ad mediation service with the game's own cards, which load after a moment and earn nothing. A
/// reward is reported as its card closes, so that the player sees it arrive.
class HouseAds final : public AdMediation, private Owner {
public:
    std::string Name() const override { return "house"; }
    /// House ads are the same for everyone, so there is nothing to hold back.
    void SetPrivacy(bool, bool) override {}
    void Start(const std::string& key) override;

    void Load(AdKind kind, const std::string& unitId) override;
    bool IsReady(AdKind kind, const std::string& unitId) const override;
    /// Fails while another card is showing.
    void Show(AdKind kind, const std::string& unitId) override;

    void CreateBanner(const std::string& unitId, const BannerOptions& options) override;
    void SetBannerVisible(const std::string& unitId, bool isVisible) override;

private:
    enum class Stock { None, Loading, Ready };

    void OnCardClosed(AdKind kind, bool isRewardEarned);
    Routine KeepBannerFresh();
    void ReplaceBanner(const HouseCampaign& campaign);
    void ReportImpression(AdKind kind, const std::string& unitId, const HouseCampaign& campaign);

    std::map<AdKind, Stock> stock_;
    int cardTurn_ = 0;
    Handle<Node> card_;

    std::string bannerUnitId_;
    Vec2 bannerPosition_{0};
    bool isBannerVisible_ = false;
    Handle<Node> banner_;
};

}  // namespace mosaria
