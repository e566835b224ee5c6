/*
 * Switches a button between its looks by activating images and swapping sprites. The selected
 * state is not stored but read back from the active flag of the selected image, so without that
 * image IsSelected is false.
 */
#include "ui_framework/widgets/custom_state_button.h"

namespace mosaria {

void CustomStateButton::SetState(bool isSelected) {
    if (imgBg) imgBg->GetNode().SetActive(!(isSelected && isNeedHideBg));
    if (imgSelectedBg) imgSelectedBg->GetNode().SetActive(isSelected);
}

bool CustomStateButton::IsSelected() const {
    return imgSelectedBg && imgSelectedBg->GetNode().IsActive();
}

void CustomStateButton::SetTheme(bool isBlackTheme) {
    const auto show = [isBlackTheme](Image* image, const SpritePtr& black, const SpritePtr& white) {
        if (image && black && white) image->SetSprite(isBlackTheme ? black : white);
    };
    show(imgSelectedBg, imgBlackThemeSelected, imgWhiteThemeSelected);
    show(imgBg, imgBlackTheme, imgWhiteTheme);
}

}  // namespace mosaria
