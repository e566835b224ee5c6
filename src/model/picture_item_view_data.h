#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/content_records.h"
#include "model/journey_records.h"
#include "model/saved_app_data.h"

namespace mosaria {

class BasePictureItemViewData;
/// Lists, cells, screens and the board share one item.
using PictureItemPtr = std::shared_ptr<BasePictureItemViewData>;

/// A picture that the player can open, wherever it is listed. It wraps one of six source records and answers from
/// that one what the chooser, the game, the saves and the analytics ask; with none, it answers "", -1 or 0.
class BasePictureItemViewData {
public:
    BasePictureItemViewData() = default;
    BasePictureItemViewData(const BasePictureItemViewData&) = default;
    BasePictureItemViewData& operator=(const BasePictureItemViewData&) = default;
    virtual ~BasePictureItemViewData() = default;

    void Init(PlayedPuzzleData itemData);
    void Init(UnlockedCategoryData itemData);
    void Init(HomeDailyBannerItem itemData);
    void Init(DailyItemData itemData);
    /// These two also note today's date.
    void Init(CategoryPictureItemData itemData);
    void Init(JourneyItemData itemData);

    /// A separate item with the same source and flags, without what a derived class adds.
    PictureItemPtr Copy() const;

    virtual std::string PictureURL() const;
    virtual int CategoryID() const;
    virtual std::string PictureID() const;
    int ImageCount() const;
    /// A fresh category picture that came online on the day on which it was bound.
    bool IsNew() const;

    // Labels for the analytics and the app record.
    std::string PictureSort() const;
    std::string PictureSource() const;
    std::string PictureType() const;
    std::string PictureCollection() const;
    std::string UnlockMethod() const;
    /// The code of the category under which a category picture is listed.
    std::string GetCategoryCode() const;

    std::optional<PlayedPuzzleData> mPuzzleData;
    std::optional<UnlockedCategoryData> mCollectionData;
    std::optional<HomeDailyBannerItem> mSBannerPicItemData;
    std::optional<CategoryPictureItemData> mSCategoryPicItemData;
    std::optional<DailyItemData> mSDailyPicItemData;
    std::optional<JourneyItemData> mJourneyItemData;

    /// The one picture of a locked collection that can be played.
    bool IsFree = false;
    /// Offered on the end panel.
    bool IsRecommend = false;
    /// Listed on a collection's page.
    bool IsCollection = false;
    bool IsCollectionUnlock = false;
    std::string nowDate;

    static void Fields(auto& self, auto& field) {
        field("mPuzzleData", self.mPuzzleData);
        field("mCollectionData", self.mCollectionData);
        field("mSBannerPicItemData", self.mSBannerPicItemData);
        field("mSCategoryPicItemData", self.mSCategoryPicItemData);
        field("mSDailyPicItemData", self.mSDailyPicItemData);
        field("mJourneyItemData", self.mJourneyItemData);
        field("IsFree", self.IsFree);
        field("IsRecommend", self.IsRecommend);
        field("IsCollection", self.IsCollection);
        field("IsCollectionUnlock", self.IsCollectionUnlock);
        field("nowDate", self.nowDate);
    }
};

/// A new item bound to `source`: `MakePictureItem(record)`, or `MakePictureItem<DailyItemViewData>(record)`.
template <class Item = BasePictureItemViewData>
std::shared_ptr<Item> MakePictureItem(auto source) {
    auto item = std::make_shared<Item>();
    item->Init(std::move(source));
    return item;
}

/// What a collection costs, unless its banner says otherwise.
inline constexpr int kCollectionPrice = 150;

/// One page of the banner carousel: a collection, or today's picture.
class HomeBannerCategoryItemViewData : public BasePictureItemViewData {
public:
    using BasePictureItemViewData::Init;
    void Init(HomeBannerCategoryListItem itemData) { sCategoryItemData = std::move(itemData); }

    std::string PictureURL() const override;
    int CategoryID() const override;
    std::string GetName() const;
    std::string GetDesc() const;
    std::string GetCode() const;
    int GetDiamandCount() const;

    std::optional<HomeBannerCategoryListItem> sCategoryItemData;
};

/// A picture of the daily page.
class DailyItemViewData : public BasePictureItemViewData {
public:
    int Day() const { return mSDailyPicItemData ? static_cast<int>(mSDailyPicItemData->UnitDay) : 0; }
    std::string Date() const { return mSDailyPicItemData ? mSDailyPicItemData->date : ""; }
};

/// A played game, on the my-puzzles page and the continue card.
class MyPuzzleHistoryItemData : public BasePictureItemViewData {};

/// The level items of the journey, in level order.
struct JourneyInfo {
    std::vector<PictureItemPtr> journeyItemDatas;
};

}  // namespace mosaria
