/*
 * Fills a picture cell and answers its taps. SetItemData stores the item first, because the steps
 * that show progress, the subclass's part and the picture all read it from there. A different item
 * also starts a thumbnail request, whose answer arrives in ShowPicture. Taps are heard only after
 * Init.
 */
#include "menu_pages/home/picture_cells.h"

#include <cmath>

#include "ads_analytics/analytics/cover_events.h"
#include "localisation/localize.h"
#include "menu_pages/home/picture_actions.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/content/category_picture_local_data.h"
#include "services/save/save_app_service.h"
#include "services/save/save_game_service.h"
#include "ui_framework/menu/toast_popup.h"

namespace mosaria {
namespace {

bool IsLocked(const BasePictureItemViewData& item) {
    // A free picture is open even when its collection is not, and one outside a collection is
    // never locked.
    return item.IsCollection && !item.IsFree && !SaveAppService::IsUnlockCollection(item.CategoryID());
}

}  // namespace

std::string ProgressLabel(float fraction) {
    // 27 of 100 is a hair over 0.27 as a float, and must not round up to 28.
    constexpr float kRoundingSlack = 1e-3f;
    // Rounds up: 0.271 becomes 27.099 after the slack and shows 28, while 0.27 stays at 27. A
    // fraction of 0 would give 0 and is raised to 1.
    return fmt::format("{}%", std::max(1, static_cast<int>(std::ceil(fraction * 100 - kRoundingSlack))));
}

float ProgressOf(const PlayedPuzzleData& played) {
    // A total of 0 counts as no progress, which avoids the division.
    return played.TotalCount > 0 ? static_cast<float>(played.PlacedCount) / static_cast<float>(played.TotalCount) : 0;
}

void BasePictureItemViewComponent::Init() {
    GetNode().Get<Button>()->OnClicked.Subscribe(*this, &BasePictureItemViewComponent::OnPictureClicked);
}

void BasePictureItemViewComponent::SetItemData(PictureItemPtr itemData, float /*loadDelay*/, float showDelay) {
    if (!itemData) return;
    // Compares the pointers, not what they point to, so an equal item in a new object loads its
    // picture again.
    const bool hasChanged = std::exchange(mItemData_, itemData) != itemData;
    ShowProgress();
    ShowView();
    mTagNew->SetActive(itemData->IsNew());
    mTagFree->SetActive(itemData->IsFree);
    if (hasChanged) SetPicture(showDelay != 0);
}

void BasePictureItemViewComponent::EmptyIconHide() {
    if (mEmptyIcon) mEmptyIcon->SetActive(false);
}

void BasePictureItemViewComponent::ShowProgress() {
    const auto played = SaveGameService::FindPlayedGame(mItemData_->PictureID());
    mObjProgressGroup->SetActive(played.has_value());
    if (!played) return;
    mObjCompleteIcon->SetActive(played->IsFinished());
    mProgress->GetNode().SetActive(!played->IsFinished());
    mProgress->SetText(ProgressLabel(ProgressOf(*played)));
}

void BasePictureItemViewComponent::SetPicture(bool fadeIn) {
    // Held until the next is set, so that a built-in picture which stays is not decoded again.
    const TexturePtr previous = mPicture->GetTexture();
    // Drops the former request too, so a late answer for the old item cannot land in this cell.
    loader_.Clear(*mPicture);
    if (mEmptyIcon) mEmptyIcon->SetActive(true);

    const std::string id = mItemData_->PictureID();
    // A built-in picture appears without a fade, whatever the caller asked for.
    const bool fades = fadeIn && !CategoryPictureLocalData::Instance().HasPreSetPic(id);
    loader_.RequestThumbnail(id, mItemData_->PictureURL(),
                             [this, fades](TexturePtr texture) { ShowPicture(std::move(texture), fades); });
}

void BasePictureItemViewComponent::ShowPicture(TexturePtr texture, bool fadeIn) {
    EmptyIconHide();
    loader_.Show(*mPicture, std::move(texture), fadeIn);
    // Reported when the picture arrives, not when it is requested.
    ReportCoverShown(*mItemData_);
}

void BasePictureItemViewComponent::OnPictureClicked() {
    if (!mItemData_ || mItemData_->PictureID().empty()) return;
    // Taps on locked pictures are reported as well.
    ReportCoverClicked(*mItemData_);
    if (IsLocked(*mItemData_))
        ShowToast(Localize("Please unlock this collection first"));
    else
        OpenChooser(mItemData_);
}

void DailyPictureItemComponent::ShowView() {
    // Two digits, so day 7 shows as "07".
    if (const auto& daily = ItemData()->mSDailyPicItemData) mDate->SetText(fmt::format("{:02}", daily->UnitDay));
}

}  // namespace mosaria
