/*
 * Asks for a rewarded ad at a click, closes the popup at once and leaves the payment to a
 * callback.
 */
#include "game_screen/rewards/get_ad_popup.h"

#include "ads_analytics/ads/ad_service.h"
#include "platform/ui/button.h"
#include "services/save/save_app_service.h"
#include "ui_framework/menu/menu_controller.h"
#include "ui_framework/messaging/message_bus.h"

namespace mosaria {
namespace {

// A free function that touches nothing of the popup, since the popup is being closed while the ad
// is still to be watched.
void PayFreeDiamonds() {
    SaveAppService::AddDiamand(GetADPopup::kFreeDiamonds);
    // Published after the balance has changed, so listeners that read it find the new amount.
    MessageBus::Publish(GameMessage::CoinsChanged);
}

}  // namespace

void GetADPopup::OnCreated() {
    PopupMenu::OnCreated();
    wacthAdButton->OnClicked.Subscribe(*this, &GetADPopup::OnClickWatchAd);
}

void GetADPopup::OnClickWatchAd() {
    AdService::instance()->ShowRewardedAd(*this, PayFreeDiamonds, TimingType::home_free_diamonds);
    GetMenuController()->CloseOverlay(this, /*animate=*/true);
}

}  // namespace mosaria
