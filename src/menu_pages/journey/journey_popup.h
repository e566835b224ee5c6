#pragma once

#include <optional>

#include "model/journey_records.h"
#include "platform/tween/tween.h"
#include "ui_framework/menu/popup_menu.h"

namespace mosaria {

class Button;
class RawImage;
class TabToggleComponent;
class Text;

/// Announces the journey, in the home tab's chain of popups. Closing goes on with the chain; Play ends it and opens
/// the journey tab.
class JourneyPopup : public PopupMenu {
public:
    RawImage* imgHead = nullptr;
    Text* txtTitle = nullptr;
    Text* txtDisc = nullptr;
    Text* txtTime = nullptr;
    Button* playBtn = nullptr;
    Button* closeBtn = nullptr;
    /// Holds all that is seen of the popup.
    Group* fadeGroup = nullptr;
    /// When not set, the main menu's toggle named "JourneyToggle".
    Handle<TabToggleComponent> journeyToggle;

    void Open(OpenDataPtr openData) override;
    void OnClickPlayBtn();
    void OnClickCloseBtn();

private:
    void OnCreated() override;

    JourneyPopupData journeyPopupData_;
    Tween fadeTween_;
};

void BuildJourneyPopup(Node& root);

}  // namespace mosaria
