/*
 * Keeps the campaigns in a constant table and picks one by the remainder of the turn, so callers
 * can count upwards without knowing how many there are.
 */
#include "ads_analytics/ads/house/house_campaign.h"

namespace mosaria {
namespace {

constexpr HouseCampaign kCampaigns[] = {
    {"daily", "A new picture every day"_loc, "Start your morning with a quiet puzzle."_loc, "house_ads/daily",
     Color::Rgb(0xFFE6CF)},
    {"journey", "Set off on a journey"_loc, "Solve puzzles and collect postcards."_loc, "house_ads/journey",
     Color::Rgb(0xD5EEF7)},
    {"collections", "Discover the collections"_loc, "Unlock beautiful pictures with your stars."_loc,
     "house_ads/collections", Color::Rgb(0xDEDCF6)},
};

}  // namespace

const HouseCampaign& CampaignOfTurn(int turn) {
    // Turn 4 gives 4 % 3 = 1, the journey.
    return kCampaigns[turn % std::size(kCampaigns)];
}

}  // namespace mosaria
