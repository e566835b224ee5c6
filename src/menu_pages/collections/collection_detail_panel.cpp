/*
 * Presents one collection and sells it. Open keeps the data, has the grid view show the pictures
 * and then updates the buy button and the cover; the same update runs when the page is shown again
 * and after a purchase. Without collection data these steps are skipped, since they all read
 * collection_.
 */
#include "menu_pages/collections/collection_detail_panel.h"

#include "localisation/localize.h"
#include "menu_pages/collections/collection_detail_grid_view.h"
#include "menu_pages/home/gem_group_item.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "services/media/picture_requests.h"
#include "services/save/save_app_service.h"
#include "ui_framework/menu/navigation.h"
#include "ui_framework/menu/toast_popup.h"

namespace mosaria {
namespace {

constexpr int kFirstPage = 1;
constexpr int kPageSize = 100;

}  // namespace

void CollectionDetailPanel::OnCreated() {
    MenuOverlay::OnCreated();
    btnBack->OnClicked.Subscribe(*this, OnClickBack);
    if (btnBuy) btnBuy->OnClicked.Subscribe(*this, &CollectionDetailPanel::OnBuyCollectionClicked);
}

void CollectionDetailPanel::Open(OpenDataPtr openData) {
    MenuOverlay::Open(std::move(openData));
    collection_ = OpenDataAs<CollectionDetailOpenData>();
    if (!collection_) return;
    const int id = collection_->CategoryID();
    mGridView->ShowView(SaveAppService::IsCategoryUnlocked(id), id, kFirstPage, kPageSize, *collection_);
    // Takes away the former cover, which would otherwise stay until the new one has arrived.
    mListBG->SetTexture(nullptr);
    UpdateView();
}

void CollectionDetailPanel::OnShown() {
    if (collection_) UpdateView();
}

void CollectionDetailPanel::UpdateView() {
    // A collection without a price is not for sale even while it is locked, so a count of 0 hides
    // the button.
    const bool isForSale =
        collection_->GetDiamandCount() > 0 && !SaveAppService::IsCategoryUnlocked(collection_->CategoryID());
    if (btnBuy) btnBuy->GetNode().SetActive(isForSale);
    RequestCover();
}

void CollectionDetailPanel::RequestCover() {
    // Emptied before it takes the new request, so that repeated updates don't pile up requests in
    // it.
    coverRequest_.Reset();
    RequestPicture(collection_->GetPictureURL(), coverRequest_, [this](TexturePtr cover) {
        const Vec2 size = cover->Size();
        // Width over height, so a cover of 1200 by 800 gives 1.5. The node then takes its height
        // from its width without distorting the picture.
        mListBG->GetNode().Get<FitAspect>()->SetRatio(size.x / size.y);
        mListBG->SetTexture(std::move(cover));
    });
}

void CollectionDetailPanel::OnBuyCollectionClicked() {
    if (!collection_) return;
    // A refused purchase ends with the message and leaves the button and the gem count as they
    // are.
    if (!SaveAppService::BuyCollection(collection_->AsUnlocked()))
        return ShowToast(Localize("Not enough stars, Complete puzzles to earn more"));
    UpdateView();
    gemGroupItem->RefrashGemCount();
}

void CollectionDetailPanel::OnClickBack() {
    ReturnFromSubView();
}

}  // namespace mosaria
