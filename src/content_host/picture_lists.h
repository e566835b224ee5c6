#pragma once

#include <string_view>
#include <vector>

#include "model/content_records.h"
#include "platform/core/clock.h"

namespace mosaria {

struct Catalogue;

/// The free categories, or the collections, named in `language`.
std::vector<CategoryItemData> ListCategories(const Catalogue& catalogue, std::string_view language);
std::vector<CategoryItemData> ListCollections(const Catalogue& catalogue, std::string_view language);

/// Every picture of a category or collection; none for an unknown id. "For You" and "New" both hold all the free
/// pictures: the one always in the same order, the other led each day by another.
std::vector<CategoryPictureItemData> ListPictures(const Catalogue& catalogue, std::int64_t categoryId, Date today);

/// The head of "For You", which the game ships with, so that the first day's feed stays put when the list arrives.
std::vector<CategoryPictureItemData> ListBuiltInPictures(const Catalogue& catalogue);

/// The days from `first` to `last` that have a picture, which are those of this month so far and of the three before.
/// Months and days come newest first.
std::vector<DailyMonthListData> ListDailyPictures(const Catalogue& catalogue, Date first, Date last, Date today);

/// The picture of `date`, and a banner for each collection.
HomeBannerData ListBanners(const Catalogue& catalogue, Date date, std::string_view language);

}  // namespace mosaria
