#pragma once

#include <functional>

#include "ui_framework/menu/popup_menu.h"

namespace mosaria {

class Button;

/// Tells the player why the system is about to ask for permission to track.
class ATTTipsPopup : public PopupMenu {
public:
    Button* continueButton = nullptr;
    /// May be empty.
    std::function<void()> onCloseClickAction;

    /// Has the system ask.
    void ClosePopup();

private:
    void OnCreated() override;
};

void BuildATTTipsPopup(Node& root);

}  // namespace mosaria
