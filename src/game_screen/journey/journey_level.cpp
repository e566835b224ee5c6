/*
 * Reads the present journey from JourneyDataManager, to decide about interstitials and to complete
 * the level events.
 */
#include "game_screen/journey/journey_level.h"

#include "services/progress/journey_data_manager.h"

namespace mosaria {
namespace {

constexpr int kLevelsWithoutAds = 2;

}  // namespace

bool IsJourneyPastAdFreeLevels() {
    // Level 2 still gives false; level 3 is the first to give true.
    return JourneyDataManager::Instance().GetJourneyCurrentLevel() > kLevelsWithoutAds;
}

void LogJourneyLevel(JourneyLevelEvent send, const JourneyItemData& item) {
    const auto& journey = JourneyDataManager::Instance().journeyData;
    if (!journey) return;
    const JourneyLevel& level = item.LevelData;
    // An item without an id is still reported, with an empty string in its place.
    send(item.Id ? std::to_string(*item.Id) : "", level.level, level.type, std::to_string(level.totalPieces),
         std::to_string(level.missingPieces), std::to_string(journey->journeyId), journey->journeyName);
}

}  // namespace mosaria
