#pragma once

#include <string>

#include "platform/tween/tween.h"
#include "ui_framework/menu/popup_menu.h"

namespace mosaria {

class Text;

struct ToastPopupOpenData : MenuOverlayOpenData {
    static constexpr float kDefaultShowTime = 2;

    /// Already localised.
    std::string content;
    /// Seconds before it starts to fade.
    float showTime = kDefaultShowTime;
};

/// A short message that floats over everything, takes no touches and closes itself. A new one replaces the last.
/// It needs a Group on its node.
class ToastPopup : public PopupMenu {
public:
    Text* txtContent = nullptr;
    /// Played for each new message; may be null.
    TweenBase* appearance = nullptr;

    void Open(OpenDataPtr openData) override;
    bool JoinsBackStack() const override { return false; }

private:
    Tween sequence_;
};

void BuildToastPopup(Node& root);

/// `content` is already localised.
void ShowToast(std::string content, float showTime = ToastPopupOpenData::kDefaultShowTime);

}  // namespace mosaria
