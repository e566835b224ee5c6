#pragma once

#include "platform/ui/image.h"

namespace mosaria {

/// The look of a two-state button, for dark and for light backgrounds. Every part is optional.
class CustomStateButton : public Component {
public:
    SpritePtr imgWhiteThemeSelected;
    SpritePtr imgBlackThemeSelected;
    SpritePtr imgWhiteTheme;
    SpritePtr imgBlackTheme;
    Image* imgSelectedBg = nullptr;
    Image* imgBg = nullptr;
    bool isStartSelected = false;
    /// The selected image replaces the plain one and does not lie over it.
    bool isNeedHideBg = false;

    void SetState(bool isSelected);
    bool IsSelected() const;
    /// An image changes only when it has a sprite for both themes.
    void SetTheme(bool isBlackTheme);

protected:
    void OnCreated() override { SetState(isStartSelected); }
};

}  // namespace mosaria
