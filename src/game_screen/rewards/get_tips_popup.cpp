/*
 * Runs the hint popup from opening to close: an open with GetTipsOverlayOpenData reveals the
 * button, and one without it is skipped in the queue.
 */
#include "game_screen/rewards/get_tips_popup.h"

#include "game_screen/rewards/button_group.h"
#include "game_screen/rewards/queued_popup.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"

namespace mosaria {

void GetTipsPopup::OnCreated() {
    PopupMenu::OnCreated();
    closeButton->OnClicked.Subscribe(*this, &GetTipsPopup::ClosePopup);
}

void GetTipsPopup::Open(OpenDataPtr openData) {
    // Read before the base call, so that it tells whether the popup was open already; then nothing
    // is revealed again.
    const bool isBusy = IsOpened();
    PopupMenu::Open(std::move(openData));
    if (isBusy) return;
    if (OpenDataAs<GetTipsOverlayOpenData>()) {
        mObjButtonGroup->Reveal();
    } else {
        LogError("GetTipsPopup Open openData is null");
        SkipInQueue(*this);
    }
}

void GetTipsPopup::ClosePopup() {
    mObjButtonGroup->Hide();
    CloseAndContinueQueue(*this);
}

}  // namespace mosaria
