#pragma once

#include <map>
#include <optional>
#include <vector>

#include "model/picture_item_view_data.h"

namespace mosaria {

/// The pages of one category that have been fetched so far.
struct CacheListData {
    int categoryId = 0;
    /// How many pictures the server reported with the first page.
    int totalCount = 0;
    std::vector<PictureItemPtr> dataList;

    static void Fields(auto& self, auto& field) {
        field("categoryId", self.categoryId);
        field("totalCount", self.totalCount);
        field("dataList", self.dataList);
    }
};

/// The home feed's picture pages and its category list, in memory and on disk, so that the next start shows them at
/// once, network or not. Disk failures are logged and leave the memory as it is.
class CategoryPictureCache {
public:
    static constexpr int ForYouCategoryId = 238;
    static constexpr int NewCategoryId = 235;

    /// Reads what earlier runs left.
    CategoryPictureCache();
    static CategoryPictureCache& Instance();

    /// The stored list itself, which the next Set changes; null when the category is not cached.
    const std::vector<PictureItemPtr>* TryGet(int categoryId) const;
    /// Appends a page (from 1) that is not held yet or, with `recover`, starts the category anew from it. An empty
    /// page is ignored.
    void Set(int categoryId, std::vector<PictureItemPtr> data, int page, int pageSize, int totalCount, bool recover);
    /// How many pages are held, a part of one counting whole.
    int GetCurPage(int categoryId, int pageSize) const;
    /// All of the category's pages are held.
    bool IsTotalData(int categoryId) const;

    /// When there is one, it has its `Data`.
    const std::optional<CategoryItemListResponse>& GetCategoryItemListResponse() const {
        return categoryItemListResponse_;
    }
    /// Keeps and writes it, unless it lacks its list.
    void SetCategoryItemListResponse(CategoryItemListResponse response);

    /// Both delete the files too, and leave the category list alone.
    void Clear();
    void ClearCategory(int categoryId);

private:
    void LoadFromDisk();
    void TryLoadCategoryListFromDisk();

    std::map<int, CacheListData> cache_;
    std::optional<CategoryItemListResponse> categoryItemListResponse_;
};

}  // namespace mosaria
