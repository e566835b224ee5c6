/*
 * Shrinks a node while it is pressed and eases it back on release, with an optional sound. A press
 * that finds no tween running records the resting scale, and every tween aims at a multiple of it.
 * The pressed flag lets a release or a hide act once per press.
 */
#include "ui_framework/widgets/button_scale_effect.h"

#include "platform/ui/button.h"
#include "services/media/play_sound.h"

namespace mosaria {

void ButtonScaleEffect::OnPointerDown(const Pointer&) {
    const auto* control = GetNode().Get<Control>();
    if (control ? !control->CanReact() : !IsInteractable(GetNode())) return;
    // Read at rest and not at the start, when an entrance may still hold the node at no size at all.
    if (!isPressed_ && !scaling_.IsRunning()) originalScale_ = Target().Scale();
    isPressed_ = true;
    ScaleTo(pressedScale, easeIn);
}

void ButtonScaleEffect::OnPointerUp(const Pointer& pointer) {
    // A release without an accepted press ends here, so a control that could not react makes no
    // sound.
    if (!std::exchange(isPressed_, false)) return;
    const bool wasDragged =
        enableDragThreshold && glm::distance(pointer.position, pointer.pressPosition) >= dragThreshold;
    if (!wasDragged && !soundName.empty()) PlaySound(soundName);
    ScaleTo(1, easeOut);
}

void ButtonScaleEffect::OnPointerExit(const Pointer&) {
    if (isPressed_) ScaleTo(1, easeOut);
}

void ButtonScaleEffect::OnHidden() {
    if (!std::exchange(isPressed_, false) || !enableScale) return;
    // The tween is stopped first, or it could overwrite the restored scale.
    scaling_.Stop();
    Target().SetScale(originalScale_);
}

void ButtonScaleEffect::ScaleTo(float factor, Ease ease) {
    if (!enableScale) return;
    scaling_.Stop();
    scaling_ = TweenScale(Target(), originalScale_ * factor, duration).SetEase(ease);
}

}  // namespace mosaria
