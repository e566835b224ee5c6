#pragma once

#include <memory>

#include "menu_pages/home/picture_loader.h"
#include "model/picture_item_view_data.h"
#include "platform/scene/node.h"

namespace mosaria {

class Text;

using BannerItemPtr = std::shared_ptr<HomeBannerCategoryItemViewData>;
using BannerClicked = std::function<void(const HomeBannerCategoryItemViewData&)>;

// Both views take their taps from the Button on their first child.

/// A day's picture with its date: the first page of the carousel, and the head of the daily tab.
class LibraryPageDailyItemView : public Component {
public:
    Text* mMonthText = nullptr;
    Text* mDayText = nullptr;
    RawImage* mImageSelect = nullptr;
    /// Hidden until there is a picture to play.
    Node* details = nullptr;

    /// Also tells `onClick` of each tap.
    void Init(BannerClicked onClick);
    /// Only the first record is taken, unless `forceRefresh` is set.
    void SetItemData(BannerItemPtr itemData, bool isFromBanner, bool forceRefresh);
    bool IsTodayPuzzle() const;
    void SetItemSelected(bool isSelected);

private:
    void OnCreated() override;
    void ShowDate();
    Routine SetPicture(BannerItemPtr item);
    void OnPictureClicked();

    BannerItemPtr mItemData_;
    bool isFromBanner_ = false;
    RoutineHandle download_;
    PictureLoader loader_;
};

/// A collection as a page of the carousel.
class LibraryPageCategoryItemView : public Component {
public:
    Text* mNameText = nullptr;
    RawImage* mImageSelect = nullptr;

    /// Also tells `onClick` of each tap.
    void Init(BannerClicked onClick);
    void SetItemData(BannerItemPtr itemData);
    /// Reports the banner as seen, once in the life of the view.
    void LogShow();
    void SetItemSelected(bool isSelected);

private:
    void OnCreated() override;
    void OnPictureClicked();

    BannerItemPtr mItemData_;
    bool hasLogShowEvent_ = false;
    PictureLoader loader_;
};

/// Each fills its node, less the page's side margins.
void BuildDailyBanner(Node& root);
void BuildCollectionBanner(Node& root);
/// Keeps a list row as high as a banner of its width, plus `extraHeight`.
void FitBannerHeight(Node& row, float extraHeight = 0);

}  // namespace mosaria
