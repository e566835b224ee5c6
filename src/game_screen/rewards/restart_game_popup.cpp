#include "game_screen/rewards/restart_game_popup.h"

namespace mosaria {

void RestartGamePopup::OnClickedRestartButton() {
    if (const auto record = OpenDataAs<ResartGameOverlayOpenData>(); record && record->OnClickRestartGame)
        record->OnClickRestartGame();
    OnClickedCloseButton();
}

void RestartGamePopup::OnClickedCloseButton() {
    CloseSelf(/*goBack=*/false, /*animate=*/true);
}

}  // namespace mosaria
