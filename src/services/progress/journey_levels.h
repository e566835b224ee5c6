#pragma once

#include <optional>
#include <vector>

#include "model/picture_item_view_data.h"

namespace mosaria {

/// The built-in table of each level's mode and piece counts. None, and logged, when it cannot be read.
std::optional<JourneyLevelInfo> LoadJourneyLevelTable();

/// Pairs the journey's pictures with the table's rows, for as long as there are both.
std::vector<PictureItemPtr> MakeJourneyLevelItems(const std::vector<JourneyPuzzleData>& pictures,
                                                  const JourneyLevelInfo& table);

}  // namespace mosaria
