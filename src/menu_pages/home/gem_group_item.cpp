/*
 * Writes the saved diamond balance into the label and answers a tap with the ad popup.
 */
#include "menu_pages/home/gem_group_item.h"

#include "ads_analytics/ads/ad_service.h"
#include "game_screen/rewards/get_ad_popup.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/save/save_app_service.h"
#include "ui_framework/menu/menu_controller.h"
#include "ui_framework/messaging/message_bus.h"

namespace mosaria {

void GemGroupItem::OnCreated() {
    GetNode().Get<Button>()->OnClicked.Subscribe(*this, OnClickButton);
    // The item keeps no balance of its own, so this message makes it read the saved one again.
    MessageBus::Subscribe(GameMessage::CoinsChanged, *this, &GemGroupItem::RefrashGemCount);
}

void GemGroupItem::RefrashGemCount() {
    txtDiamand->SetText(std::to_string(SaveAppService::GetDiamand()));
}

void GemGroupItem::OnClickButton() {
    // Without a ready ad the tap has no effect.
    if (AdService::instance()->IsRewardedAdReady())
        MenuController::ShowPopup<GetADPopup>(std::make_shared<GetADOpenData>());
}

}  // namespace mosaria
