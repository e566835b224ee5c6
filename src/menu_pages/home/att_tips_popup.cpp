/*
 * Turns a tap on the continue button into a request for tracking permission, if an AttributionSink
 * is provided, then closes the popup and runs the optional callback last.
 */
#include "menu_pages/home/att_tips_popup.h"

#include "platform/core/run_state.h"
#include "platform/sdk/attribution_sink.h"
#include "platform/ui/button.h"

namespace mosaria {

void ATTTipsPopup::OnCreated() {
    PopupMenu::OnCreated();
    continueButton->OnClicked.Subscribe(*this, &ATTTipsPopup::ClosePopup);
}

void ATTTipsPopup::ClosePopup() {
    if (auto* attribution = FindProvided<AttributionSink>()) attribution->RequestTrackingAuthorization();
    CloseSelf(true, true);
    if (onCloseClickAction) onCloseClickAction();
}

}  // namespace mosaria
