/*
 * Loads the level table from a built-in resource and joins its rows with the journey's pictures to
 * make the level items. LevelItem copies one picture and one row into an item, and
 * MakeJourneyLevelItems wraps each result, so a picture's position decides which row it gets.
 */
#include "services/progress/journey_levels.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/io/json.h"
#include "platform/io/resources.h"

namespace mosaria {
namespace {

JourneyItemData LevelItem(const JourneyPuzzleData& picture, const JourneyLevel& row) {
    JourneyItemData item;
    item.Id = picture.id;
    item.Url = picture.url;
    item.Sort = picture.sort;
    item.MainType = picture.mainType;
    item.UnlockMethod = picture.unlockMethod;
    item.FreshType = picture.freshType;
    item.Status = picture.status;
    item.OnlineTime = picture.onlineEndTime;
    item.Code = picture.code;
    item.CategoryId = 0;
    item.Name = "Journey";
    item.LevelData = row;
    // A step type of 0 leaves the item without the picture's award data.
    if (picture.journeyStepType != 0) item.AwardData = picture.awardData;
    return item;
}

}  // namespace

std::optional<JourneyLevelInfo> LoadJourneyLevelTable() {
    const auto text = ReadResource("GameJson/JourneyStepJson");
    auto table = text ? FromJson<JourneyLevelInfo>(*text, JsonForm::Exact) : text.Error();
    if (table) return *std::move(table);
    LogError("The journey's level table cannot be read: {}", table.Error().message);
    return std::nullopt;
}

std::vector<PictureItemPtr> MakeJourneyLevelItems(const std::vector<JourneyPuzzleData>& pictures,
                                                  const JourneyLevelInfo& table) {
    std::vector<PictureItemPtr> items;
    // Stopping at the shorter list keeps the index within both: 80 pictures and 75 rows give 75
    // items, and an empty list gives none.
    for (std::size_t i = 0; i < std::min(pictures.size(), table.levels.size()); ++i)
        items.push_back(MakePictureItem(LevelItem(pictures[i], table.levels[i])));
    return items;
}

}  // namespace mosaria
