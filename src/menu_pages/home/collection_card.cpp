/*
 * Shows one collection in a list row and opens its page on a tap. SetItemData can be called
 * repeatedly for the same card: texts and lock are set each time, but the cover is loaded only
 * when its address differs. The card's height follows from the row's width, at creation and again
 * at each Arrange.
 */
#include "menu_pages/home/collection_card.h"

#include "menu_pages/home/picture_actions.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/save/save_app_service.h"

namespace mosaria {

void CollectionsPictureItemComponent::OnCreated() {
    content->Get<Button>()->OnClicked.Subscribe(*this, &CollectionsPictureItemComponent::OnPictureClicked);
    AdjustPictureSize();
}

void CollectionsPictureItemComponent::AdjustPictureSize() {
    // With margins of 60 and an aspect of 2.444, a row 1080 wide gets a card 1020 wide and about
    // 417 high.
    const float width = GetNode().Size().x - sideMargins;
    GetNode().SetHeight(width / aspect);
    content->SetSize({width, width / aspect});
}

void CollectionsPictureItemComponent::SetItemData(const HomeCategoryItemViewData& itemData) {
    // Compared before mItemData_ is overwritten, which would lose the old address. The first call
    // counts as a change.
    const bool hasChanged = !mItemData_ || mItemData_->PictureURL() != itemData.PictureURL();
    mItemData_ = itemData;
    mTxtDesc->SetText(itemData.GetName());
    mTxtImageCount->SetText(std::to_string(itemData.GetImageCount()));
    mLockIcon->SetActive(!SaveAppService::IsCategoryUnlocked(itemData.GetCategotyID()));
    if (hasChanged) SetPicture();
}

void CollectionsPictureItemComponent::SetPicture() {
    // Cleared before the request, so that the previous collection's cover does not stand beside
    // the new name during loading.
    loader_.Clear(*mPicture);
    loader_.RequestCover(mItemData_->PictureURL(),
                         [this](TexturePtr cover) { loader_.Show(*mPicture, std::move(cover), true); });
}

void CollectionsPictureItemComponent::OnPictureClicked() {
    if (!mItemData_) return;
    auto collection = std::make_shared<CollectionDetailOpenData>();
    collection->itemData = mItemData_;
    OpenCollectionPage(std::move(collection));
}

}  // namespace mosaria
