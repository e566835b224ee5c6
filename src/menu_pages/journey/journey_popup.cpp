/*
 * Shows the announced journey, then hands control either back to the popup queue or to the journey
 * tab. Opening reads the announcement from JourneyDataManager, keeps a copy, fills the card and
 * fades it in. Both buttons end in CloseSelf, but closing asks the queue for its next event, while
 * Play empties the queue and selects the tab.
 */
#include "menu_pages/journey/journey_popup.h"

#include "ads_analytics/analytics/app_analytic_handler.h"
#include "platform/ui/button.h"
#include "platform/ui/group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/media/picture_requests.h"
#include "services/progress/journey_data_manager.h"
#include "ui_framework/menu/navigation.h"
#include "ui_framework/menu/tab_toggles.h"
#include "ui_framework/messaging/event_queue_manager.h"
#include "ui_framework/utilities/time_format_utils.h"

namespace mosaria {
namespace {

constexpr float kFadeSeconds = 0.25f;

// Searches by node name below the main menu's canvas. Gives null when there is no menu or no
// toggle of that name, so callers must check.
TabToggleComponent* FindJourneyToggle() {
    const MenuController* menu = MainMenuCanvas();
    if (!menu) return nullptr;
    for (TabToggleComponent* toggle : menu->GetNode().FindAllBelow<TabToggleComponent>())
        if (toggle->GetNode().Name() == "JourneyToggle") return toggle;
    return nullptr;
}

}  // namespace

void JourneyPopup::OnCreated() {
    PopupMenu::OnCreated();
    playBtn->OnClicked.Subscribe(*this, &JourneyPopup::OnClickPlayBtn);
    closeBtn->OnClicked.Subscribe(*this, &JourneyPopup::OnClickCloseBtn);
    if (!journeyToggle) journeyToggle = FindJourneyToggle();
}

void JourneyPopup::Open(OpenDataPtr openData) {
    PopupMenu::Open(std::move(openData));
    const auto& announced = JourneyDataManager::Instance().journeyPopupData;
    if (!announced) {
        CloseSelf(/*goBack=*/true, /*animate=*/true);
        return;
    }
    // Play logs from this copy, so it names the journey that was shown even if the manager's
    // announcement has changed since.
    journeyPopupData_ = *announced;
    RequestPicture(announced->headPicUrl, *this,
                   [this](TexturePtr picture) { imgHead->SetTexture(std::move(picture)); });
    AppAnalyticHandler::LogEventTravelPopupShow(std::to_string(announced->journeyId), announced->journeyName);
    txtTitle->SetText(announced->journeyName);
    txtDisc->SetText(announced->journeyDisc);
    txtTime->SetText(TimeFormatUtils::FormatCountdownFromUnix(announced->onlineEndTime));

    // A fade still running from before would keep writing the alpha that is reset here.
    fadeTween_.Stop();
    fadeGroup->SetAlpha(0);
    fadeTween_ = TweenAlpha(*fadeGroup, 1, kFadeSeconds);
}

void JourneyPopup::OnClickCloseBtn() {
    // Play, tapped during the fade, would open the journey under the next popup.
    BlockInput();
    fadeTween_.Stop();
    // The queue moves on only when the fade has ended, so the next popup does not appear over a
    // half-faded one.
    fadeTween_ = TweenAlpha(*fadeGroup, 0, kFadeSeconds).OnComplete(*this, [this] {
        EventQueueManager::Instence().ProcessNextEvent();
        CloseSelf(/*goBack=*/true, /*animate=*/true);
    });
}

void JourneyPopup::OnClickPlayBtn() {
    CloseSelf(/*goBack=*/true, /*animate=*/true);
    // Without this, popups still waiting could open over the journey tab.
    EventQueueManager::Instence().ClearQueue();
    if (journeyToggle) journeyToggle->SelectToggle();
    AppAnalyticHandler::LogEventTravelPopupClick(std::to_string(journeyPopupData_.journeyId),
                                                 journeyPopupData_.journeyName);
}

}  // namespace mosaria
