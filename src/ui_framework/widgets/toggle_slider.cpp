/*
 * Turns touches on a slide area into an on or off state and draws it. A share from 0 to 1 links
 * the two: it is derived from the pointer, split at one half to choose the state, and shown as
 * handle position, colour and label opacity.
 */
#include "ui_framework/widgets/toggle_slider.h"

namespace mosaria {

void ToggleSlider::OnStart() {
    // A state set before the start wins over the default.
    if (!toggleHasBeenSet_) SetToggle(defaultIsOn);
}

void ToggleSlider::SetToggle(bool on) {
    toggleHasBeenSet_ = true;
    isOn_ = on;
    OnValueChanged.Raise(on);
    ShowHandleAt(isOn_ ? 1 : 0);
}

float ToggleSlider::ShareAt(const Pointer& pointer) const {
    const Rect area = handleSlideArea->LocalRect();
    return area.width > 0 ? Clamp01((pointer.In(*handleSlideArea).x - area.x) / area.width) : 0;
}

void ToggleSlider::Follow(const Pointer& pointer) {
    if (handleFollowsMouse)
        ShowHandleAt(ShareAt(pointer));
    else
        Settle(pointer);
}

void ToggleSlider::Settle(const Pointer& pointer) {
    const bool on = ShareAt(pointer) > 0.5f;
    if (on != isOn_)
        SetToggle(on);
    else
        ShowHandleAt(on ? 1 : 0);
}

void ToggleSlider::ShowHandleAt(float share) {
    // Measured from the centre: on an area 100 wide, share 0 gives -50 and share 1 gives 50.
    handle->SetAnchoredPosition({(share - 0.5f) * handleSlideArea->Size().x, 0});
    if (handleColorGraphic) handleColorGraphic->SetColor(Lerp(handleOffColor, handleOnColor, share));
    if (onText) onText->SetAlpha(share);
    if (offText) offText->SetAlpha(1 - share);
}

}  // namespace mosaria
