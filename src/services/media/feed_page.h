#pragma once

#include <string>
#include <vector>

#include "model/picture_item_view_data.h"

namespace mosaria {

/// The splash fetches the first pages of the home feed, and the feed goes on from them, so both cut pages alike.
inline constexpr int kFeedPageSize = 60;

/// The rows of an answer as pictures of that category, their times cut down to the date.
std::vector<PictureItemPtr> FeedItems(std::vector<CategoryPictureItemData> rows, int categoryId,
                                      const std::string& categoryName);

}  // namespace mosaria
