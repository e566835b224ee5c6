/*
 * Shows one recommended picture: SetItemData clears the old one and requests the thumbnail, and a
 * click reports the cover and opens the chooser.
 */
#include "game_screen/completion/recommend_item.h"

#include "ads_analytics/analytics/cover_events.h"
#include "game_screen/chooser/puzzle_choose_diffcult_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/media/picture_requests.h"

namespace mosaria {

void RecommendItem::OnCreated() {
    button->OnClicked.Subscribe(*this, &RecommendItem::OnPictureClicked);
}

void RecommendItem::SetItemData(const BasePictureItemViewData& itemData) {
    // Drops a request still under way, so that a late thumbnail of the previous picture cannot
    // land here.
    loading_.Reset();
    mItemData_ = nullptr;
    mEmptyIcon->SetActive(true);
    mPicture->SetTexture(nullptr);
    // Without an id mItemData_ stays null, which makes clicks and show events do nothing.
    if (itemData.PictureID().empty()) return;

    GetNode().SetActive(true);
    mItemData_ = itemData.Copy();
    mItemData_->IsRecommend = true;
    RequestThumbnail(itemData.PictureID(), itemData.PictureURL(), loading_, [this](TexturePtr texture) {
        mEmptyIcon->SetActive(false);
        mPicture->SetTexture(std::move(texture));
    });
}

void RecommendItem::LogShowEvent() const {
    // The empty icon goes only when the thumbnail arrives, so it tells whether there is a picture
    // to see.
    if (mItemData_ && !mEmptyIcon->IsActive()) ReportCoverShown(*mItemData_);
}

void RecommendItem::OnPictureClicked() {
    if (!mItemData_) return;
    ReportCoverClicked(*mItemData_);
    PuzzleChooseDiffcultPanel::Show(mItemData_);
}

}  // namespace mosaria
