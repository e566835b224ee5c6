#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace mosaria {

struct GetRewardOverlayOpenData;

/// Watches the balance, across restarts. Diamonds may come only from a reward that was on offer, once for each offer,
/// and go only for a collection, at its price. Anything else throws BrokenRule.
class DiamondAudit {
public:
    /// In each new application, before its first frame.
    void BeginRun();
    void AfterFrame();

private:
    struct Offer {
        std::shared_ptr<GetRewardOverlayOpenData> reward;
        bool isPaid = false;
    };

    bool TakeOffer(std::int64_t gain);
    void NoteOffers();

    std::optional<int> balance_;
    std::int64_t collectionsWorth_ = 0;
    /// What a start may pay without a popup.
    int welcome_ = 0;
    int unclaimed_ = 0;
    bool wasAdOffered_ = false;
    /// Every reward that has been shown in this run, the latest last.
    std::vector<Offer> offers_;
};

}  // namespace mosaria
