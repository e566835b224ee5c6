/*
 * Defines the records exchanged with the content server and kept in the caches. Each one lists its
 * members and their JSON keys in a static Fields function, and a visitor passed as `field` walks
 * through that list. A plain call names a regular key, Omittable one that may be left out, and
 * IsLive tells the server's form from the stored one. The answers wrap their content in an
 * optional, next to a code and a message.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/json_any.h"

namespace mosaria {

// What the content server is asked and answers (JsonForm::Live), and what the list caches keep (JsonForm::Stored).
// Any JSON object counts as an answer, so the list that an answer is about may be missing.

/// One category or collection.
struct CategoryItemData {
    int Count = 0;
    std::string Desc;
    /// The price in diamonds.
    int Diamand = 0;
    // A plain int here, while the picture and banner records hold this id in 64 bits, so passing
    // one from there to here can narrow it.
    int CategoryId = 0;
    int IsUnlock = 0;
    std::string Name;
    std::string PicUrl;
    int Sort = 0;

    // Both parameters are deduced, so one list can serve a constant record that is written and a
    // changeable one that is read. The keys are the format itself: a member can be renamed freely,
    // but a changed key no longer matches the server's answers or the lists already stored.
    static void Fields(auto& self, auto& field) {
        field("count", self.Count);
        field("desc", self.Desc);
        field("diamand", self.Diamand);
        field("categoryId", self.CategoryId);
        field("isUnlock", self.IsUnlock);
        field("name", self.Name);
        field("picUrl", self.PicUrl);
        field("sort", self.Sort);
    }
};

struct CategoryItemListResponse {
    int Code = 0;
    // No value means that the answer had no list, which is different from an empty list. Check it
    // before use.
    std::optional<std::vector<CategoryItemData>> Data;
    std::string Msg;

    static void Fields(auto& self, auto& field) {
        field("code", self.Code);
        field("data", self.Data);
        field("msg", self.Msg);
    }
};

/// A category that a picture belongs to.
struct CategoryData {
    std::int64_t id = 0;
    std::string code;

    static void Fields(auto& self, auto& field) {
        field("id", self.id);
        // Only the code may be left out; the id is a regular key.
        field.Omittable("code", self.code);
    }
};

/// What category pictures and journey pictures have in common.
struct PictureProperties {
    /// The picture's id.
    std::string Code;
    std::int64_t FreshType = 0;
    std::string ItemAttribute;
    std::int64_t Status = 0;
    // The optional members keep "not given" apart from 0, which the plain numbers in this record
    // cannot do.
    std::optional<std::int64_t> CategoryId;
    std::optional<std::int64_t> Id;
    std::optional<std::int64_t> IsUnlock;
    std::string Name;
    std::optional<std::int64_t> Sort;
    std::optional<std::int64_t> MainType;
    std::optional<std::int64_t> Star;
    std::optional<std::int64_t> UnlockMethod;
    int UnitDay = 0;
    std::string Url;
    std::string OnlineTime;

    static void Fields(auto& self, auto& field) {
        field("code", self.Code);
        field("freshType", self.FreshType);
        field("itemAttribute", self.ItemAttribute);
        field("status", self.Status);
        // The only key here that depends on the form: "categoryId" in the server's JSON and
        // "category" in the caches. Data written in one form and read in the other would therefore
        // not find its category under the expected key.
        field.Omittable(field.IsLive() ? "categoryId" : "category", self.CategoryId);
        field.Omittable("id", self.Id);
        field.Omittable("isUnlock", self.IsUnlock);
        field("name", self.Name);
        field.Omittable("sort", self.Sort);
        field.Omittable("mainType", self.MainType);
        field.Omittable("star", self.Star);
        field.Omittable("unlockMethod", self.UnlockMethod);
        field("unitDay", self.UnitDay);
        // A plain string has no state for "not given", so in a fresh record a missing key looks
        // the same as an empty text.
        field.Omittable("url", self.Url);
        field.Omittable("onlineTime", self.OnlineTime);
    }
};

/// One picture of a category or collection.
struct CategoryPictureItemData : PictureProperties {
    std::vector<CategoryData> CategoryList;

    static void Fields(auto& self, auto& field) {
        // This Fields hides the one of the base, so the base's has to be called by name. Without
        // the call the record would carry nothing but its category list.
        PictureProperties::Fields(self, field);
        field("categoryList", self.CategoryList);
    }
};

struct CategoryPictureItemListRequest {
    std::int64_t categoryId = 0;
    /// Counts from 1.
    std::int64_t pageNum = 0;
    std::int64_t pageSize = 0;

    static void Fields(auto& self, auto& field) {
        field("categoryId", self.categoryId);
        field("pageNum", self.pageNum);
        field("pageSize", self.pageSize);
    }
};

// Rows holds a single page, while Total covers the category, so the two together tell whether more
// pages follow. With a Total of 45 and a page size of 20, page 3 is the last and holds 5 pictures.
struct CategoryPictureItemListResponse {
    std::int64_t Code = 0;
    std::optional<std::vector<CategoryPictureItemData>> Rows;
    std::string Msg;
    /// How many pictures the whole category has.
    std::int64_t Total = 0;

    static void Fields(auto& self, auto& field) {
        field("code", self.Code);
        field("rows", self.Rows);
        field("msg", self.Msg);
        field("total", self.Total);
    }
};

/// The file that lists the built-in pictures.
struct CategoryPresetDataResponse {
    // Unlike the lists in the server's answers, this one starts out empty rather than missing, so
    // a fresh record can be walked through at once. The type still allows for no value.
    std::optional<std::vector<CategoryPictureItemData>> PresetPictures = std::vector<CategoryPictureItemData>();

    static void Fields(auto& self, auto& field) { field("presetPictures", self.PresetPictures); }
};

/// The picture of one day.
struct DailyItemData {
    /// The picture's id.
    std::string Code;
    // The numbers of this record are not optional, unlike many of those in PictureProperties, so 0
    // may also stand for a value that was never filled in.
    std::int64_t FreshType = 0;
    std::int64_t Id = 0;
    std::string ItemAttribute;
    std::int64_t MainType = 0;
    std::string OnlineTime;
    // Kept as any JSON value, where the picture and category records expect a number. Code that
    // wants a number has to look at what it holds.
    JsonAny Sort;
    std::int64_t Status = 0;
    /// The day of the month.
    std::int64_t UnitDay = 0;
    std::int64_t UnlockMethod = 0;
    std::string Url;
    std::int64_t CategoryId = 0;
    std::int64_t Count = 0;
    std::string Desc;
    std::int64_t Diamand = 0;
    std::int64_t Fresh = 0;
    std::int64_t IsUnlock = 0;
    std::int64_t ItemId = 0;
    std::string Name;
    std::string PicUrl;
    /// Filled in by the daily page, not by the server.
    std::string date;

    static void Fields(auto& self, auto& field) {
        field("code", self.Code);
        field("freshType", self.FreshType);
        field("id", self.Id);
        field("itemAttribute", self.ItemAttribute);
        field("mainType", self.MainType);
        field("onlineTime", self.OnlineTime);
        field("sort", self.Sort);
        field("status", self.Status);
        field("unitDay", self.UnitDay);
        field("unlockMethod", self.UnlockMethod);
        field("url", self.Url);
        field("categoryId", self.CategoryId);
        field("count", self.Count);
        field("desc", self.Desc);
        field("diamand", self.Diamand);
        field("fresh", self.Fresh);
        field("isUnlock", self.IsUnlock);
        field("itemId", self.ItemId);
        field("name", self.Name);
        field("picUrl", self.PicUrl);
        // Left out of the live form, since the server knows no such key. The stored form has it,
        // so the date outlasts a trip through the cache.
        if (!field.IsLive()) field("date", self.date);
    }
};

// The year and month are given once for the whole group, and each picture adds only its day. A
// picture taken out of its group no longer tells its full date by those numbers.
struct DailyMonthListData {
    std::vector<DailyItemData> DailyImages;
    std::int64_t UnitMonth = 0;
    std::int64_t UnitYear = 0;

    static void Fields(auto& self, auto& field) {
        field("dailyImages", self.DailyImages);
        field("unitMonth", self.UnitMonth);
        field("unitYear", self.UnitYear);
    }
};

/// Both are dates, as "yyyy-MM-dd".
struct DailyItemsListRequest {
    std::string startTime;
    std::string endTime;

    static void Fields(auto& self, auto& field) {
        field("startTime", self.startTime);
        field("endTime", self.endTime);
    }
};

struct DailyItemListResponse {
    std::int64_t Code = 0;
    // Two levels deep: a list of months, each with its own list of pictures.
    std::optional<std::vector<DailyMonthListData>> Data;
    std::string Msg;

    static void Fields(auto& self, auto& field) {
        field("code", self.Code);
        field("data", self.Data);
        field("msg", self.Msg);
    }
};

/// The banner of one collection.
struct HomeBannerCategoryListItem {
    std::optional<std::int64_t> BannerId;
    std::optional<std::int64_t> CategoryId;
    std::optional<std::int64_t> Count;
    std::string Desc;
    std::optional<std::int64_t> Diamand;
    std::optional<std::int64_t> Id;
    std::optional<std::int64_t> IsUnlock;
    // Not tied to one JSON type, while the daily banner's item id must be a number.
    JsonAny ItemId;
    std::string Name;
    std::string PicUrl;
    std::optional<std::int64_t> Sort;
    std::string Code;

    // Every key may be left out here, so no member can be counted on. The numbers are optional for
    // that reason and need a check before use.
    static void Fields(auto& self, auto& field) {
        field.Omittable("bannerId", self.BannerId);
        field.Omittable("categoryId", self.CategoryId);
        field.Omittable("count", self.Count);
        field.Omittable("desc", self.Desc);
        field.Omittable("diamand", self.Diamand);
        field.Omittable("id", self.Id);
        field.Omittable("isUnlock", self.IsUnlock);
        field.Omittable("itemId", self.ItemId);
        field.Omittable("name", self.Name);
        field.Omittable("picUrl", self.PicUrl);
        field.Omittable("sort", self.Sort);
        field.Omittable("code", self.Code);
    }
};

/// The banner of today's picture.
struct HomeDailyBannerItem {
    std::int64_t CategoryId = 0;
    std::string Date;
    std::int64_t Id = 0;
    std::string ImgUrl;
    std::int64_t ItemId = 0;
    std::int64_t Starts = 0;
    std::string Code;

    // Here only the texts may be left out, and the numbers are regular keys, the reverse of a
    // strict reading where an id could be missing.
    static void Fields(auto& self, auto& field) {
        field("categoryId", self.CategoryId);
        field.Omittable("date", self.Date);
        field("id", self.Id);
        field.Omittable("imgUrl", self.ImgUrl);
        field("itemId", self.ItemId);
        field("starts", self.Starts);
        field.Omittable("code", self.Code);
    }
};

struct HomeBannerData {
    // The two parts are independent: either may be absent while the other is there.
    std::optional<std::vector<HomeBannerCategoryListItem>> CategoryList;
    std::optional<HomeDailyBannerItem> DailyBanner;

    static void Fields(auto& self, auto& field) {
        field.Omittable("categoryList", self.CategoryList);
        field.Omittable("dailyBanner", self.DailyBanner);
    }
};

struct HomeBannerDataRequest {
    std::string date;

    // The date may be left out, so a request can also go without one.
    static void Fields(auto& self, auto& field) { field.Omittable("date", self.date); }
};

struct HomeBannerDataResponse {
    std::int64_t Code = 0;
    // Check this before looking inside, and then each of the two parts, as both levels can be
    // missing on their own.
    std::optional<HomeBannerData> Data;
    std::string Msg;

    static void Fields(auto& self, auto& field) {
        field("code", self.Code);
        field("data", self.Data);
        field("msg", self.Msg);
    }
};

}  // namespace mosaria
