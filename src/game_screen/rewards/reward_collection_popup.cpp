/*
 * Offers the player one locked collection and unlocks it on a tap. Open shows the spinner and
 * starts FindGift, which waits for the list of collections, picks one and passes it to Show. When
 * the gift is claimed already, the fetch fails or nothing is locked, it skips the popup in the
 * queue. The offer kept in rewardCollectionData_ is what the button later grants.
 */
#include "game_screen/rewards/reward_collection_popup.h"

#include "game_screen/rewards/queued_popup.h"
#include "localisation/localize.h"
#include "model/collection_detail_open_data.h"
#include "platform/core/log.h"
#include "platform/io/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/media/collections_list_manager.h"
#include "services/media/picture_requests.h"
#include "services/save/save_app_service.h"

namespace mosaria {
namespace {

/// The locked collection with the smallest id. Null, and logged, when there is none.
const HomeCategoryItemViewData* ChooseGift(const std::vector<HomeCategoryItemViewData>& collections) {
    if (collections.empty()) {
        LogError("RewardCollectionPopup Open failed: collection data is empty");
        return nullptr;
    }
    const HomeCategoryItemViewData* gift = nullptr;
    for (const HomeCategoryItemViewData& collection : collections) {
        if (SaveAppService::IsCategoryUnlocked(collection.GetCategotyID())) continue;
        // Of the locked ids 9 and 7 and an unlocked 4, it picks 7. Among equal ids the first
        // stays.
        if (!gift || collection.GetCategotyID() < gift->GetCategotyID()) gift = &collection;
    }
    if (!gift) LogWarning("RewardCollectionPopup Open failed: no locked collection found");
    return gift;
}

}  // namespace

bool RewardCollectionPopup::HasClaimedLifetimeGift() {
    return Prefs().GetInt(RewardCollectionGiftClaimedKey) == 1;
}

void RewardCollectionPopup::OnCreated() {
    PopupMenu::OnCreated();
    getButton->OnClicked.Subscribe(*this, &RewardCollectionPopup::OnGetButtonClicked);
}

void RewardCollectionPopup::Open(OpenDataPtr openData) {
    const bool isBusy = IsOpened();
    PopupMenu::Open(std::move(openData));
    if (isBusy) return;

    // Ends what an earlier showing left running, such as a search or a cover request, which could
    // otherwise fill this one.
    showing_.Reset();
    rewardCollectionData_.reset();
    offer->SetActive(false);
    spinner->SetActive(true);
    Spawn(showing_, FindGift());
}

Routine RewardCollectionPopup::FindGift() {
    CollectionsListManager& collections = CollectionsListManager::Instance();
    const HomeCategoryItemViewData* gift = nullptr;
    if (!HasClaimedLifetimeGift()) {
        const bool hasList = co_await collections.FetchCollectionsListAsync();
        if (hasList)
            gift = ChooseGift(collections.GetCollectionData());
        else
            LogError("RewardCollectionPopup Open failed: fetch collection data failed");
    }
    if (gift)
        Show(*gift);
    else
        SkipInQueue(*this);
}

void RewardCollectionPopup::Show(const HomeCategoryItemViewData& collection) {
    // Copied, because the button needs the collection after FindGift has ended.
    rewardCollectionData_ = collection;
    spinner->SetActive(false);
    offer->SetActive(true);
    tital->SetText(Localize("Beginner Pack:") + ' ' + collection.GetName());
    // Clears the last cover, so that it is not seen under the new title until the picture arrives.
    collectionCover->SetTexture(nullptr);
    RequestPicture(collection.PictureURL(), showing_,
                   [this](TexturePtr cover) { collectionCover->SetTexture(std::move(cover)); });
}

void RewardCollectionPopup::OnGetButtonClicked() {
    if (rewardCollectionData_) {
        CollectionDetailOpenData gift;
        // Taking the offer out makes a second tap find nothing to unlock.
        gift.itemData = std::exchange(rewardCollectionData_, std::nullopt);
        SaveAppService::AddUnlockCategory(gift.AsUnlocked());
        Prefs().SetInt(RewardCollectionGiftClaimedKey, 1);
        Prefs().Save();
    }
    CloseAndContinueQueue(*this);
}

}  // namespace mosaria
