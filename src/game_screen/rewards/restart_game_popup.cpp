/*
 * Wires the two buttons of the restart question: both close the popup, and Restart first runs the
 * callback from the open data.
 */
#include "game_screen/rewards/restart_game_popup.h"

#include "platform/ui/button.h"

namespace mosaria {

void RestartGamePopup::OnCreated() {
    PopupMenu::OnCreated();
    restartButton->OnClicked.Subscribe(*this, &RestartGamePopup::OnClickedRestartButton);
    closeButton->OnClicked.Subscribe(*this, &RestartGamePopup::OnClickedCloseButton);
}

void RestartGamePopup::OnClickedRestartButton() {
    // With no record or an empty callback, the popup merely closes.
    if (const auto record = OpenDataAs<ResartGameOverlayOpenData>(); record && record->OnClickRestartGame)
        record->OnClickRestartGame();
    OnClickedCloseButton();
}

void RestartGamePopup::OnClickedCloseButton() {
    CloseSelf(/*goBack=*/false, /*animate=*/true);
}

}  // namespace mosaria
