/*
 * Drives the two kinds of banner, a day's picture and a collection. SetItemData stores the record,
 * fills in the texts and starts loading the picture; a tap then acts on whichever record is stored
 * at that moment. OnCreated subscribes the view's own reaction to taps, and Init adds the owner's
 * callback to the same event. Both kinds report when they are shown and tapped, the daily one only
 * when it is part of the carousel.
 */
#include "menu_pages/home/banner_pages.h"

#include "ads_analytics/analytics/app_analytic_handler.h"
#include "ads_analytics/analytics/cover_events.h"
#include "localisation/localize.h"
#include "menu_pages/home/picture_actions.h"
#include "platform/core/clock.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/media/picture_requests.h"
#include "services/media/texture_service.h"

namespace mosaria {
namespace {

// Where a banner leads, for the analytics.
constexpr char kToDaily[] = "Daily";
constexpr char kToCollection[] = "Collection";

Event<>& TapsOf(const Component& view) {
    // Requires the node that carries the Button to be the view's first child, so nothing may be
    // added before it in the layout.
    return view.GetNode().Child(0).Get<Button>()->OnClicked;
}

/// `shown` is a field of `view`, and is read at the tap.
void ForwardTaps(const Component& view, const BannerItemPtr& shown, BannerClicked onClick) {
    // The record is captured by reference, so a later SetItemData is picked up without subscribing
    // again. A tap before the first record is ignored.
    TapsOf(view).Subscribe(view, [&shown, onClick = std::move(onClick)] {
        if (shown) onClick(*shown);
    });
}

}  // namespace

void LibraryPageDailyItemView::OnCreated() {
    TapsOf(*this).Subscribe(*this, &LibraryPageDailyItemView::OnPictureClicked);
}

void LibraryPageDailyItemView::Init(BannerClicked onClick) {
    ForwardTaps(*this, mItemData_, std::move(onClick));
}

void LibraryPageDailyItemView::SetItemData(BannerItemPtr itemData, bool isFromBanner, bool forceRefresh) {
    // A null record is ignored even with forceRefresh.
    if (!itemData || (mItemData_ && !forceRefresh)) return;
    // Compared before the old record is replaced. A refresh with the same URL keeps the picture on
    // screen while it loads again.
    if (mItemData_ && mItemData_->PictureURL() != itemData->PictureURL()) loader_.Clear(*mImageSelect);
    mItemData_ = std::move(itemData);
    isFromBanner_ = isFromBanner;
    ShowDate();
    if (isFromBanner) AppAnalyticHandler::LogEventBannerShow(*mItemData_, "", kToDaily);
    // Without this, an earlier download that finishes late could put its picture over the newer
    // one.
    download_.Stop();
    download_ = Spawn(*this, SetPicture(mItemData_));
}

void LibraryPageDailyItemView::ShowDate() {
    details->SetActive(true);
    // The date is read from the record's name. If it does not parse, the texts keep what they
    // showed before.
    const std::optional<Date> date = ParseDate(mItemData_->GetName());
    if (!date) return;
    mMonthText->SetText(Localize(MonthName(date->month())));
    mDayText->SetText(std::to_string(static_cast<unsigned>(date->day())));
}

// Takes the record by value, so that it stays alive across the wait and the report names the
// picture that was loaded, even if mItemData_ has changed. A failed download leaves the image as
// it was.
Routine LibraryPageDailyItemView::SetPicture(BannerItemPtr item) {
    auto download = DownloadTexture(item->PictureURL(), TextureService::kThumbnailSize);
    TexturePtr picture = co_await download;
    if (!picture) co_return;
    SetItemSelected(true);
    loader_.Show(*mImageSelect, std::move(picture), !mImageSelect->GetTexture());
    ReportCoverShown(*item);
}

bool LibraryPageDailyItemView::IsTodayPuzzle() const {
    // A name that is not a date gives an empty optional, which never equals today.
    return mItemData_ && ParseDate(mItemData_->GetName()) == Today();
}

void LibraryPageDailyItemView::SetItemSelected(bool isSelected) {
    mImageSelect->GetNode().SetActive(isSelected);
}

void LibraryPageDailyItemView::OnPictureClicked() {
    if (!mItemData_) return;
    ReportCoverClicked(*mItemData_);
    OpenChooserFromBanner(mItemData_, IsTodayPuzzle());
    if (isFromBanner_) AppAnalyticHandler::LogEventBannerClick(*mItemData_, "", kToDaily);
}

void LibraryPageCategoryItemView::OnCreated() {
    TapsOf(*this).Subscribe(*this, &LibraryPageCategoryItemView::OnPictureClicked);
}

void LibraryPageCategoryItemView::Init(BannerClicked onClick) {
    ForwardTaps(*this, mItemData_, std::move(onClick));
}

// The record must not be null, unlike in the daily view.
void LibraryPageCategoryItemView::SetItemData(BannerItemPtr itemData) {
    const bool keepsCover = mItemData_ && mItemData_->PictureURL() == itemData->PictureURL();
    mItemData_ = std::move(itemData);
    mNameText->SetText(mItemData_->GetName());
    // Skips loading only when the URL is the same and a cover is already there. With the same URL
    // but no texture yet, the cover is requested again.
    if (keepsCover && mImageSelect->GetTexture()) return;
    // Takes the old collection's cover away, so that it does not stand under the new name while
    // the next one loads.
    loader_.Clear(*mImageSelect);
    loader_.RequestCover(mItemData_->PictureURL(),
                         [this](TexturePtr cover) { loader_.Show(*mImageSelect, std::move(cover), false); });
}

void LibraryPageCategoryItemView::LogShow() {
    // The exchange comes last, so a call without a record or while hidden does not use up the
    // single report.
    if (!mItemData_ || !IsShown() || std::exchange(hasLogShowEvent_, true)) return;
    AppAnalyticHandler::LogEventBannerShow(*mItemData_, mItemData_->GetCode(), kToCollection);
}

void LibraryPageCategoryItemView::SetItemSelected(bool isSelected) {
    mImageSelect->GetNode().SetActive(isSelected);
}

void LibraryPageCategoryItemView::OnPictureClicked() {
    if (!mItemData_) return;
    auto collection = std::make_shared<CollectionDetailOpenData>();
    collection->bannerItemData = mItemData_;
    OpenCollectionPage(std::move(collection));
    AppAnalyticHandler::LogEventBannerClick(*mItemData_, mItemData_->GetCode(), kToCollection);
}

}  // namespace mosaria
