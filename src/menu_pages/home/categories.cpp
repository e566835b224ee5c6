/*
 * Reduces the server's category answer to the entries that are shown, and asks for that answer.
 * CategoriesWithCollections builds on KeptCategories and then renumbers, so an index is a place in
 * the answer after the one and a place in the list after the other. FetchCategoryList folds a
 * failed request and an answer without Data into one empty result, which leaves callers a single
 * case to check.
 */
#include "menu_pages/home/categories.h"

#include <algorithm>

#include "ads_analytics/startup/app_domain.h"
#include "localisation/localize.h"
#include "platform/core/log.h"
#include "services/content/net_data_manager.h"
#include "services/media/category_picture_cache.h"

namespace mosaria {
namespace {

constexpr std::ptrdiff_t kCollectionsEntryPosition = 2;

}  // namespace

CategoryList KeptCategories(const CategoryItemListResponse& answer) {
    CategoryList kept;
    if (!answer.Data) return kept;
    // The position also counts the categories that are left out: if only the first of three is
    // dropped, the others keep 1 and 2.
    for (int position = 0; const CategoryItemData& category : *answer.Data) {
        if (category.Sort != 0 && category.Diamand <= 0) kept.push_back({position, category});
        ++position;
    }
    return kept;
}

CategoryList CategoriesWithCollections(const CategoryItemListResponse& answer) {
    CategoryList list = KeptCategories(answer);
    // The smaller of 2 and the size keeps the iterator in range: with one kept category the entry
    // goes in at 1, with none at 0. So this list has at least one entry, even for an answer
    // without Data.
    list.insert(list.begin() + std::min(kCollectionsEntryPosition, std::ssize(list)),
                {.sData = {.CategoryId = kCollectionsEntryId, .Name = Localize("Collections")}});
    for (int position = 0; auto& category : list) category.index = position++;
    return list;
}

int OpeningCategoryId() {
    return AppDomain::IsFirstDay() ? CategoryPictureCache::ForYouCategoryId : CategoryPictureCache::NewCategoryId;
}

Task<std::optional<CategoryItemListResponse>> FetchCategoryList() {
    auto request = NetDataManager::Instance().GetCategoryList(APIPath::GetCategoryList);
    auto answer = co_await request;
    if (!answer.ok) LogError("获取分类列表失败: {}", answer.message);
    if (!answer.ok || !answer.data->Data) co_return std::nullopt;
    co_return std::move(answer.data);
}

}  // namespace mosaria
