#pragma once

#include <optional>
#include <vector>

#include "model/home_category_item_view_data.h"
#include "platform/core/task.h"

namespace mosaria {

/// Stands for the collections among the categories.
inline constexpr int kCollectionsEntryId = -999;

using CategoryList = std::vector<HomeCategoryItemViewData>;

/// The free, sorted categories of an answer, each with its position in the answer.
CategoryList KeptCategories(const CategoryItemListResponse& answer);
/// The same with the collections entry in third place, or last in a shorter list, and numbered anew.
CategoryList CategoriesWithCollections(const CategoryItemListResponse& answer);

/// The category with which the feed opens today.
int OpeningCategoryId();

/// None after a failure, which is logged, and for an answer without its list.
Task<std::optional<CategoryItemListResponse>> FetchCategoryList();

}  // namespace mosaria
