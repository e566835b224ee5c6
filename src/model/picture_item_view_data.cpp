/*
 * Answers questions about a picture from whichever source record its item holds. An Init overload
 * fills one optional slot; the getters test the slots in a fixed order, read the first one filled
 * that they know, and otherwise fall back to a neutral value. The banner item adds a collection
 * record that its own getters consult before the base slots. Init leaves the other slots alone, so
 * an item bound to two kinds of record answers by test order, not by the latest call.
 */
#include "model/picture_item_view_data.h"

#include "platform/core/clock.h"

namespace mosaria {
namespace {

constexpr int kNoCategory = -1;
constexpr int kFresh = 1;

// Keeps a missing number apart from zero: no value gives "", while 0 gives "0".
std::string Decimal(const std::optional<std::int64_t>& number) {
    return number ? std::to_string(*number) : "";
}

std::string MainTypeName(const std::optional<std::int64_t>& mainType) {
    // A missing type counts as 0, which has no case and so gives "" like an unknown number.
    switch (mainType.value_or(0)) {
        case 1:
            return "normal";
        case 2:
            return "daily";
        case 3:
            return "theme";
        default:
            return "";
    }
}

}  // namespace

void BasePictureItemViewData::Init(PlayedPuzzleData itemData) {
    mPuzzleData = std::move(itemData);
}

void BasePictureItemViewData::Init(UnlockedCategoryData itemData) {
    mCollectionData = std::move(itemData);
}

void BasePictureItemViewData::Init(HomeDailyBannerItem itemData) {
    mSBannerPicItemData = std::move(itemData);
}

void BasePictureItemViewData::Init(DailyItemData itemData) {
    mSDailyPicItemData = std::move(itemData);
}

void BasePictureItemViewData::Init(CategoryPictureItemData itemData) {
    // Fixes the day that IsNew compares with, so an item kept past midnight still uses the day on
    // which it was bound.
    nowDate = FormatDate(Today());
    mSCategoryPicItemData = std::move(itemData);
}

void BasePictureItemViewData::Init(JourneyItemData itemData) {
    nowDate = FormatDate(Today());
    mJourneyItemData = std::move(itemData);
}

PictureItemPtr BasePictureItemViewData::Copy() const {
    // Constructs a plain base object from the base part, so a copied banner page loses its
    // collection record and the overrides that read it.
    return std::make_shared<BasePictureItemViewData>(*this);
}

std::string BasePictureItemViewData::PictureURL() const {
    if (mSBannerPicItemData) return mSBannerPicItemData->ImgUrl;
    if (mSCategoryPicItemData) return mSCategoryPicItemData->Url;
    if (mSDailyPicItemData) return mSDailyPicItemData->Url;
    if (mPuzzleData) return mPuzzleData->PictureURL;
    if (mCollectionData) return mCollectionData->PictureURL;
    if (mJourneyItemData) return mJourneyItemData->Url;
    return "";
}

int BasePictureItemViewData::CategoryID() const {
    if (mSBannerPicItemData) return static_cast<int>(mSBannerPicItemData->CategoryId);
    if (mSCategoryPicItemData) return static_cast<int>(mSCategoryPicItemData->CategoryId.value_or(kNoCategory));
    if (mSDailyPicItemData) return static_cast<int>(mSDailyPicItemData->CategoryId);
    if (mCollectionData) return mCollectionData->CategoryId;
    if (mPuzzleData) return mPuzzleData->CategoryId;
    // An item with only a journey record also ends here, since no test above reads that record.
    return kNoCategory;
}

std::string BasePictureItemViewData::PictureID() const {
    if (mSBannerPicItemData) return mSBannerPicItemData->Code;
    if (mSCategoryPicItemData) return mSCategoryPicItemData->Code;
    if (mSDailyPicItemData) return mSDailyPicItemData->Code;
    if (mPuzzleData) return mPuzzleData->PuzzleId;
    if (mJourneyItemData) return mJourneyItemData->Code;
    return "";
}

int BasePictureItemViewData::ImageCount() const {
    return mCollectionData ? mCollectionData->Count : 0;
}

bool BasePictureItemViewData::IsNew() const {
    // The dates are compared as text, so OnlineTime matches only when it is written exactly as
    // FormatDate writes a day.
    return mSCategoryPicItemData && mSCategoryPicItemData->FreshType == kFresh &&
           mSCategoryPicItemData->OnlineTime == nowDate;
}

std::string BasePictureItemViewData::PictureSort() const {
    if (mSCategoryPicItemData) return Decimal(mSCategoryPicItemData->Sort);
    if (mJourneyItemData) return Decimal(mJourneyItemData->Sort);
    return "";
}

std::string BasePictureItemViewData::PictureSource() const {
    // Must come first: a recommended picture still holds its ordinary record, which would
    // otherwise name the source.
    if (IsRecommend) return "Complete_Page_Recommend";
    if (mSBannerPicItemData) return "banner";
    if (mSCategoryPicItemData) return GetCategoryCode();
    if (mSDailyPicItemData) return "Daily";
    if (mPuzzleData) return "My";
    if (mJourneyItemData) return "Journey";
    return "";
}

std::string BasePictureItemViewData::PictureType() const {
    if (mSCategoryPicItemData) return MainTypeName(mSCategoryPicItemData->MainType);
    if (mSBannerPicItemData) return "normal";
    if (mSDailyPicItemData) return "daily";
    if (mCollectionData) return "theme";
    if (mPuzzleData) return mPuzzleData->PictureType;
    if (mJourneyItemData) return "normal";
    return "";
}

std::string BasePictureItemViewData::PictureCollection() const {
    if (mSCategoryPicItemData) return GetCategoryCode();
    // Gives the source stored with the played game, which PictureSource replaces with "My".
    if (mPuzzleData) return mPuzzleData->PictureSource;
    return "";
}

std::string BasePictureItemViewData::UnlockMethod() const {
    // The "0" is for items without a category record; a category picture whose method is missing
    // gives "" instead.
    return mSCategoryPicItemData ? Decimal(mSCategoryPicItemData->UnlockMethod) : "0";
}

std::string BasePictureItemViewData::GetCategoryCode() const {
    if (!mSCategoryPicItemData) return "";
    // The picture's own CategoryId picks the entry: with id 7 and a list of 3 and 7, the code of 7
    // is returned.
    for (const CategoryData& category : mSCategoryPicItemData->CategoryList)
        if (category.id == mSCategoryPicItemData->CategoryId) return category.code;
    return "";
}

std::string HomeBannerCategoryItemViewData::PictureURL() const {
    return sCategoryItemData ? sCategoryItemData->PicUrl : BasePictureItemViewData::PictureURL();
}

int HomeBannerCategoryItemViewData::CategoryID() const {
    if (!sCategoryItemData) return BasePictureItemViewData::CategoryID();
    return static_cast<int>(sCategoryItemData->CategoryId.value_or(kNoCategory));
}

std::string HomeBannerCategoryItemViewData::GetName() const {
    if (sCategoryItemData) return sCategoryItemData->Name;
    if (mSBannerPicItemData) return mSBannerPicItemData->Date;
    if (mSDailyPicItemData) return mSDailyPicItemData->date;
    return "";
}

std::string HomeBannerCategoryItemViewData::GetDesc() const {
    if (sCategoryItemData) return sCategoryItemData->Desc;
    return mSDailyPicItemData ? mSDailyPicItemData->Desc : "";
}

std::string HomeBannerCategoryItemViewData::GetCode() const {
    return sCategoryItemData ? sCategoryItemData->Code : "";
}

int HomeBannerCategoryItemViewData::GetDiamandCount() const {
    // A collection without a price costs kCollectionPrice, 150, while a page without a collection
    // gives 0.
    return sCategoryItemData ? static_cast<int>(sCategoryItemData->Diamand.value_or(kCollectionPrice)) : 0;
}

}  // namespace mosaria
