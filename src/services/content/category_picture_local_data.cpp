/*
 * Reads the built-in picture list from a JSON resource when an instance is constructed, then
 * answers lookups from memory. A resource that is missing, malformed or without its list leaves
 * the vector empty, and HasPreSetPic then gives false for every code.
 */
#include "services/content/category_picture_local_data.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/io/json.h"
#include "platform/io/resources.h"

namespace mosaria {
namespace {

std::vector<CategoryPictureItemData> LoadPresetData() {
    const auto text = ReadResource("CategoryPresetData");
    if (!text) {
        LogError("Could not find CategoryPresetData.json file in Resources folder");
        return {};
    }
    auto presets = FromJson<std::optional<CategoryPresetDataResponse>>(*text, JsonForm::Stored);
    if (!presets) {
        LogError("Error loading preset picture data: {}", presets.Error().message);
        return {};
    }
    // A successful parse can still leave two things empty: the record itself, or its
    // PresetPictures. Both are tested here, the record first, because the return below
    // dereferences both.
    if (!*presets || !(*presets)->PresetPictures) {
        LogError("Failed to parse preset picture data from JSON file");
        return {};
    }
    LogInfo("Successfully loaded preset picture data from JSON file");
    return *std::move((*presets)->PresetPictures);
}

}  // namespace

CategoryPictureLocalData::CategoryPictureLocalData() : categoryPictureItemDatas_(LoadPresetData()) {}

CategoryPictureLocalData& CategoryPictureLocalData::Instance() {
    return PerRun<CategoryPictureLocalData>();
}

bool CategoryPictureLocalData::HasPreSetPic(std::string_view code) const {
    return std::ranges::count(categoryPictureItemDatas_, code, &CategoryPictureItemData::Code) > 0;
}

}  // namespace mosaria
