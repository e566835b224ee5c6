#pragma once

#include "ui_framework/menu/popup_menu.h"

namespace mosaria {

class Button;
class ButtonGroup;

struct GetTipsOverlayOpenData : MenuOverlayOpenData {};

/// Tells the player of a hint that has been earned. It continues the popup queue.
class GetTipsPopup : public PopupMenu {
public:
    ButtonGroup* mObjButtonGroup = nullptr;
    Button* closeButton = nullptr;

    void Open(OpenDataPtr openData) override;
    void ClosePopup();

private:
    void OnCreated() override;
};

void BuildGetTipsPopup(Node& root);

}  // namespace mosaria
