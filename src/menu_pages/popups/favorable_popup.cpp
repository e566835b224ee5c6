/*
 * Takes a star rating and remembers that it was given. A tapped star lights itself and those
 * before it, and the rating is then read back from the lit stars, not from a separate field. OK
 * stores the choice and may open the store before leaving by the same path as the close button.
 */
#include "menu_pages/popups/favorable_popup.h"

#include <algorithm>

#include "localisation/localize.h"
#include "platform/device/device.h"
#include "platform/io/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/settings/shared_preferences.h"
#include "ui_framework/menu/toast_popup.h"
#include "ui_framework/messaging/event_queue_manager.h"

namespace mosaria {
namespace {

constexpr std::string_view kProductName = "Mosaria";
/// More showings than the game screen ever allows.
constexpr int kNeverAgain = 999;
constexpr int kStarsForStore = 5;

}  // namespace

void FavorableStarItem::Init(std::function<void(int)> action, int index) {
    btn->OnClicked.Subscribe(*this, std::bind_front(std::move(action), index));
}

void FavorablePopup::OnCreated() {
    PopupMenu::OnCreated();
    btnOK->OnClicked.Subscribe(*this, &FavorablePopup::OnOkClicked);
    // Each star gets its own index bound to the shared handler, so the order in starItems is the
    // order of the rating.
    for (int index = 0; index < std::ssize(starItems); ++index)
        starItems[index]->Init(std::bind_front(&FavorablePopup::OnStarItemClicked, this), index);
    tital->SetText(Localize("Do you like {0}?", kProductName));
}

void FavorablePopup::Open(OpenDataPtr openData) {
    PopupMenu::Open(std::move(openData));
    starFinger->SetActive(true);
    okFinger->SetActive(false);
}

void FavorablePopup::OnStarItemClicked(int star) {
    // Indices count from 0, so a tap on index 2 lights three stars and clears the rest, which also
    // lets a rating be lowered.
    for (int index = 0; index < std::ssize(starItems); ++index) starItems[index]->SetSelect(star >= index);
    starFinger->SetActive(false);
    okFinger->SetActive(true);
}

// The position of the first unlit star equals the number of lit ones: with indices 0 to 2 lit it
// is 3, and with all lit it is the list's size.
int FavorablePopup::GetCurStars() const {
    return static_cast<int>(std::ranges::find_if_not(starItems, &FavorableStarItem::GetIsSelect) - starItems.begin());
}

void FavorablePopup::OnOkClicked() {
    const int stars = GetCurStars();
    // Without a rating the popup stays open and nothing is stored.
    if (stars == 0) return ShowToast(Localize("Please select the rating"));
    Prefs().SetInt(kRatingShowCountKey, kNeverAgain);
    Prefs().Save();
    if (stars >= kStarsForStore) OpenStoreReviewPage();
    CloseBtnClick();
}

void FavorablePopup::CloseBtnClick() {
    EventQueueManager::Instence().ProcessNextEvent();
    CloseSelf(true, true);
}

void FavorablePopup::OpenStoreReviewPage() {
    Device::Current().OpenAddress("market://details?id=" + AppInfo::Current().identifier);
}

}  // namespace mosaria
