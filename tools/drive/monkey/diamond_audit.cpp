/*
 * Checks each frame's change of the diamond balance against what the game had on offer. BeginRun
 * sets the starting point and must come before AfterFrame, which reads the stored balance.
 * AfterFrame explains a gain through TakeOffer and a loss through the worth of unlocked
 * collections, and then lets NoteOffers collect the popups that may pay in later frames.
 */
#include "drive/monkey/diamond_audit.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "drive/monkey/broken_rule.h"
#include "game_screen/rewards/get_ad_popup.h"
#include "game_screen/rewards/get_reward_popup.h"
#include "platform/io/preferences.h"
#include "services/save/save_app_service.h"
#include "ui_framework/menu/menu_controller.h"

namespace mosaria {
namespace {

// Stated here a second time on purpose: an audit that borrowed the game's numbers would agree with any.
constexpr int kWelcome = 100;
constexpr int kAdFactor = 3;
// The factors can combine: a reward of 50 may pay 50, 100, 150 or 300.
constexpr int kLuckyFactor = 2;

bool Pays(std::int64_t gain, std::int64_t offered) {
    return gain == offered || gain == kLuckyFactor * offered;
}

std::int64_t WorthOfCollections() {
    std::int64_t worth = 0;
    for (const auto& collection : SaveAppService::GetUnlockCollectionsDataList()) worth += collection.Diamond;
    return worth;
}

}  // namespace

void DiamondAudit::BeginRun() {
    const int loaded = SaveAppService::GetDiamand();
    if (balance_ && loaded != *balance_)
        throw BrokenRule(fmt::format("A restart turned {} diamonds into {}", *balance_, loaded));
    // Granted on the first run only, but if still unpaid it stays open across restarts.
    if (!balance_) welcome_ = kWelcome;
    balance_ = loaded;
    collectionsWorth_ = WorthOfCollections();
    unclaimed_ = Prefs().GetInt("jigsaw_unclaimed_reward");
    wasAdOffered_ = false;
    offers_.clear();
}

void DiamondAudit::AfterFrame() {
    const int before = std::exchange(*balance_, SaveAppService::GetDiamand());
    const std::int64_t worthBefore = std::exchange(collectionsWorth_, WorthOfCollections());
    // Widened before subtracting, so the difference cannot overflow an int.
    const std::int64_t gain = std::int64_t{*balance_} - before;
    // A collection may also come as a gift.
    const bool isExplained = gain == 0 || (gain > 0 ? TakeOffer(gain) : -gain == collectionsWorth_ - worthBefore);
    if (!isExplained || *balance_ < 0)
        throw BrokenRule(fmt::format("The diamonds went from {} to {} for no reason", before, *balance_));
    // Comes after the check, so a popup first seen in this frame cannot explain this frame's gain.
    NoteOffers();
}

// The whole gain must match one source, which is then used up. Gains are positive here, so a
// source already set to 0 no longer matches.
bool DiamondAudit::TakeOffer(std::int64_t gain) {
    for (Offer& offer : offers_ | std::views::reverse) {
        const int amount = offer.reward->rewardAmount;
        if (!offer.isPaid && (Pays(gain, amount) || Pays(gain, kAdFactor * amount))) return offer.isPaid = true;
    }
    if (Pays(gain, welcome_)) return std::exchange(welcome_, 0);
    if (Pays(gain, unclaimed_)) return std::exchange(unclaimed_, 0);
    // The amount is compared first, so a gain of another size does not use up the ad offer.
    return Pays(gain, GetADPopup::kFreeDiamonds) && std::exchange(wasAdOffered_, false);
}

void DiamondAudit::NoteOffers() {
    const auto* popups = MenuController::GetMenuController(Settings::InternalAppSettings::PopupMenuControllerName());
    if (!popups) return;
    for (const auto& popup : popups->Overlays()) {
        if (!popup || !popup->IsOpened()) continue;
        if (dynamic_cast<const GetADPopup*>(popup.Get())) wasAdOffered_ = true;
        const auto reward = popup->OpenDataAs<GetRewardOverlayOpenData>();
        // Compares pointers, so a popup that stays open counts once. Holding the pointer also
        // keeps its address from being reused by a later reward.
        if (reward && std::ranges::count(offers_, reward, &Offer::reward) == 0) offers_.push_back({reward});
    }
}

}  // namespace mosaria
