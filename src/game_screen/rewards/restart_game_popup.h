#pragma once

#include <functional>

#include "ui_framework/menu/popup_menu.h"

namespace mosaria {

struct ResartGameOverlayOpenData : MenuOverlayOpenData {
    std::function<void()> OnClickRestartGame;
};

/// Asks before a puzzle's progress is thrown away.
class RestartGamePopup : public PopupMenu {
public:
    void OnClickedRestartButton();
    void OnClickedCloseButton();
};

void BuildRestartGamePopup(Node& root);

}  // namespace mosaria
