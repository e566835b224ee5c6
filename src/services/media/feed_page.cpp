/*
 * Stamps the category on each row of an answer and wraps the rows as picture items, in their
 * order.
 */
#include "services/media/feed_page.h"

namespace mosaria {

std::vector<PictureItemPtr> FeedItems(std::vector<CategoryPictureItemData> rows, int categoryId,
                                      const std::string& categoryName) {
    std::vector<PictureItemPtr> items;
    for (CategoryPictureItemData& row : rows) {
        row.CategoryId = categoryId;
        row.Name = categoryName;
        // "2024-05-01 10:30" becomes "2024-05-01"; without a space, find gives npos and the whole
        // text stays.
        row.OnlineTime = row.OnlineTime.substr(0, row.OnlineTime.find(' '));
        items.push_back(MakePictureItem(std::move(row)));
    }
    return items;
}

}  // namespace mosaria
