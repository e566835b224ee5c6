/*
 * Builds the category, collection, daily and banner lists from the catalogue, without keeping any
 * state. Which picture belongs to which day follows from the day number modulo the count of free
 * pictures, so the same date gives the same picture for as long as the catalogue is unchanged. Row
 * fills the fields that free and collection pictures share, and FreeRow, NewRows and
 * CollectionRows add what differs. ListCollections also feeds ListBanners, which depends on its
 * order.
 */
#include "content_host/picture_lists.h"

#include <algorithm>
#include <span>

#include "content_host/addresses.h"
#include "content_host/catalogue.h"
#include "model/picture_item_view_data.h"

namespace mosaria {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using Pictures = std::span<const Catalogue::Picture* const>;

constexpr int kForYouId = 238;
constexpr int kNewId = 235;
constexpr int kDailyId = 100;
constexpr std::size_t kBuiltInCount = 8;
constexpr std::chrono::months kDailyMonthsBack{3};

enum MainType { kNormal = 1, kDaily = 2, kTheme = 3 };

// The two special categories hold every picture they are asked about, whatever the picture itself
// lists. ListCategories counts with this same test, so its counts match the rows that ListPictures
// returns.
bool Holds(const Catalogue::Category& category, const Catalogue::Picture& picture) {
    return category.id == kForYouId || category.id == kNewId || picture.IsIn(category);
}

/// The free pictures take turns, a day each.
const Catalogue::Picture& PictureOfDay(Pictures free, sys_days day) {
    // The list must not be empty, or the remainder divides by zero. With 10 pictures, day 19723 (1
    // January 2024) picks index 3.
    return *free[static_cast<std::size_t>(day.time_since_epoch().count()) % free.size()];
}

/// The picture that is published on `day`: half a round from that day's daily picture, which is shown above it.
const Catalogue::Picture& NewPictureOfDay(Pictures free, sys_days day) {
    // With 10 pictures, day 19723 looks 5 days ahead and picks index 8, where the daily picture
    // has index 3. With a single picture the two coincide.
    return PictureOfDay(free, day + days(free.size() / 2));
}

std::string StartOf(Date day) {
    return FormatDate(day) + " 00:00:00";
}

CategoryPictureItemData Row(const Catalogue::Picture& picture, std::int64_t categoryId, MainType type) {
    CategoryPictureItemData row;
    row.Code = picture.code;
    row.Status = 1;
    row.CategoryId = categoryId;
    row.Id = picture.id;
    row.Name = picture.name;
    row.Sort = picture.id;
    row.MainType = type;
    row.UnlockMethod = type == kTheme ? 1 : 0;
    row.Url = PictureUrl(picture.cut.fileName);
    return row;
}

// CategoryId is the list being answered, while CategoryList names every catalogue category that
// holds the picture.
CategoryPictureItemData FreeRow(const Catalogue& catalogue, const Catalogue::Picture& picture,
                                std::int64_t categoryId) {
    CategoryPictureItemData row = Row(picture, categoryId, kNormal);
    for (const auto& category : catalogue.categories)
        if (Holds(category, picture)) row.CategoryList.push_back({category.id, category.code});
    return row;
}

std::vector<CategoryPictureItemData> NewRows(const Catalogue& catalogue, sys_days today) {
    const auto free = catalogue.FreePictures();
    std::vector<CategoryPictureItemData> rows;
    // Going back one day at a time steps through the indices in a circle, so as many days as there
    // are pictures yield each picture once. With 10 pictures and index 8 today, the order is 8, 7,
    // down to 0, then 9. With no free pictures the loop never runs, which keeps the remainder from
    // dividing by zero.
    for (sys_days day = today; rows.size() < free.size(); --day) {
        auto& row = rows.emplace_back(FreeRow(catalogue, NewPictureOfDay(free, day), kNewId));
        row.FreshType = day == today ? 1 : 0;
        row.OnlineTime = StartOf(day);
    }
    return rows;
}

std::vector<CategoryPictureItemData> CategoryRows(const Catalogue& catalogue, const Catalogue::Category& category) {
    std::vector<CategoryPictureItemData> rows;
    for (const auto* picture : catalogue.FreePictures())
        if (Holds(category, *picture)) rows.push_back(FreeRow(catalogue, *picture, category.id));
    return rows;
}

std::vector<CategoryPictureItemData> CollectionRows(const Catalogue& catalogue, const Catalogue::Category& collection) {
    std::vector<CategoryPictureItemData> rows;
    // Goes through all pictures rather than FreePictures, and names the collection as the row's
    // sole category.
    for (const auto& picture : catalogue.pictures)
        if (picture.IsIn(collection))
            rows.emplace_back(Row(picture, collection.id, kTheme)).CategoryList = {{collection.id, collection.code}};
    return rows;
}

DailyItemData DailyPicture(Pictures free, Date date) {
    const Catalogue::Picture& picture = PictureOfDay(free, date);
    // For 5 March 2024 the id is (2024 * 100 + 3) * 100 + 5 = 20240305. It belongs to the day and
    // not to the picture, so a picture whose turn comes round again gets a new id.
    const unsigned day{date.day()};
    // The date as a number. The daily page finds a day's played game by its id, so the code is the same digits.
    const std::int64_t id = (int{date.year()} * std::int64_t{100} + unsigned{date.month()}) * 100 + day;
    return {.Code = std::to_string(id),
            .Id = id,
            .MainType = kDaily,
            .OnlineTime = StartOf(date),
            .Status = 1,
            .UnitDay = day,
            .Url = PictureUrl(picture.cut.fileName),
            .CategoryId = kDailyId,
            .ItemId = id,
            .Name = picture.name};
}

}  // namespace

std::vector<CategoryItemData> ListCategories(const Catalogue& catalogue, std::string_view language) {
    const auto free = catalogue.FreePictures();
    std::vector<CategoryItemData> entries;
    for (const auto& category : catalogue.categories) {
        const auto count = std::ranges::count_if(free, [&](const auto* picture) { return Holds(category, *picture); });
        entries.push_back({.Count = static_cast<int>(count),
                           .CategoryId = category.id,
                           .IsUnlock = 1,
                           .Name = catalogue.Translate(category.name, language),
                           .Sort = static_cast<int>(entries.size()) + 1});
    }
    return entries;
}

std::vector<CategoryItemData> ListCollections(const Catalogue& catalogue, std::string_view language) {
    std::vector<CategoryItemData> entries;
    for (const auto& collection : catalogue.collections)
        entries.push_back({.Count = static_cast<int>(CollectionRows(catalogue, collection).size()),
                           .Desc = catalogue.Translate(collection.description, language),
                           .Diamand = kCollectionPrice,
                           .CategoryId = collection.id,
                           .Name = catalogue.Translate(collection.name, language),
                           .PicUrl = PictureUrl(collection.cover.fileName),
                           .Sort = static_cast<int>(entries.size()) + 1});
    return entries;
}

std::vector<CategoryPictureItemData> ListPictures(const Catalogue& catalogue, std::int64_t categoryId, Date today) {
    // Must come before the search of the categories, which would return the same pictures in
    // catalogue order, without their dates.
    if (categoryId == kNewId) return NewRows(catalogue, today);
    for (const auto& category : catalogue.categories)
        if (category.id == categoryId) return CategoryRows(catalogue, category);
    for (const auto& collection : catalogue.collections)
        if (collection.id == categoryId) return CollectionRows(catalogue, collection);
    return {};
}

std::vector<CategoryPictureItemData> ListBuiltInPictures(const Catalogue& catalogue) {
    // The id alone is enough here, because Holds accepts every picture for it before looking at
    // anything else in the category.
    auto rows = CategoryRows(catalogue, {kForYouId});
    // The minimum matters: resizing a shorter list to 8 would append blank rows.
    rows.resize(std::min(rows.size(), kBuiltInCount));
    return rows;
}

std::vector<DailyMonthListData> ListDailyPictures(const Catalogue& catalogue, Date first, Date last, Date today) {
    const auto free = catalogue.FreePictures();
    // For 20 May 2024 the limit is 1 February. It also bounds the loop, however wide a range the
    // client asks for.
    const sys_days oldest = std::max(first, today.year() / today.month() / 1 - kDailyMonthsBack);
    std::vector<DailyMonthListData> months;
    // Starting at today leaves out future days. A range that ends before it begins, or lies wholly
    // outside the limits, gives no months.
    for (sys_days day = std::min(last, today); day >= oldest; --day) {
        const Date date = day;
        // Comparing the month number without the year is enough, as the range spans at most four
        // calendar months and no number can recur.
        if (months.empty() || months.back().UnitMonth != unsigned{date.month()})
            months.push_back({.UnitMonth = unsigned{date.month()}, .UnitYear = int{date.year()}});
        months.back().DailyImages.push_back(DailyPicture(free, date));
    }
    return months;
}

HomeBannerData ListBanners(const Catalogue& catalogue, Date date, std::string_view language) {
    std::vector<HomeBannerCategoryListItem> banners;
    // The code is looked up by position: before each push, banners.size() is the index of the
    // current collection. Skipping or reordering entries in ListCollections would pair banners
    // with the wrong codes.
    for (const auto& entry : ListCollections(catalogue, language))
        banners.push_back({.BannerId = entry.Sort,
                           .CategoryId = entry.CategoryId,
                           .Count = entry.Count,
                           .Desc = entry.Desc,
                           .Diamand = entry.Diamand,
                           .Id = entry.CategoryId,
                           .IsUnlock = entry.IsUnlock,
                           .Name = entry.Name,
                           .PicUrl = entry.PicUrl,
                           .Sort = entry.Sort,
                           .Code = catalogue.collections[banners.size()].code});

    // The date is used as given, without the limits of ListDailyPictures, and the shared helper
    // makes the banner's id and picture equal to those of the same day in the daily list.
    const DailyItemData daily = DailyPicture(catalogue.FreePictures(), date);
    return {std::move(banners), HomeDailyBannerItem{.CategoryId = daily.CategoryId,
                                                    .Date = FormatDate(date),
                                                    .Id = daily.Id,
                                                    .ImgUrl = daily.Url,
                                                    .ItemId = daily.ItemId,
                                                    .Code = daily.Code}};
}

}  // namespace mosaria
