#pragma once

#include "ui_framework/menu/popup_menu.h"

namespace mosaria {

class Button;

struct GetADOpenData : MenuOverlayOpenData {};

/// Offers a few diamonds for watching an ad.
class GetADPopup : public PopupMenu {
public:
    static constexpr int kFreeDiamonds = 10;

    Button* wacthAdButton = nullptr;

    /// Closes at once; the diamonds come when the ad has been watched.
    void OnClickWatchAd();

private:
    void OnCreated() override;
};

void BuildGetADPopup(Node& root);

}  // namespace mosaria
