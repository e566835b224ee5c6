/*
 * Declares the restart question and the record that carries its callback, which leaves the
 * restarting itself to the opener.
 */
#pragma once

#include <functional>

#include "ui_framework/menu/popup_menu.h"

namespace mosaria {

class Button;

struct ResartGameOverlayOpenData : MenuOverlayOpenData {
    std::function<void()> OnClickRestartGame;
};

/// Asks before a puzzle's progress is thrown away.
class RestartGamePopup : public PopupMenu {
public:
    // Both buttons must be set before OnCreated, which subscribes to them.
    Button* restartButton = nullptr;
    Button* closeButton = nullptr;

    void OnClickedRestartButton();
    void OnClickedCloseButton();

private:
    void OnCreated() override;
};

void BuildRestartGamePopup(Node& root);

}  // namespace mosaria
