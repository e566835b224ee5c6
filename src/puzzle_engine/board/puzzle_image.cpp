/*
 * Shows and hides the reference picture and keeps its button in step, by playing a tween forward
 * for on and backward for off, or by jumping straight to that end when nothing is to be animated.
 */
#include "puzzle_engine/board/puzzle_image.h"

#include "platform/ui/button.h"
#include "ui_framework/tween/tween_base.h"

namespace mosaria {
namespace {

void Pose(TweenBase& tween, bool atEnd, bool animate) {
    if (animate) return atEnd ? tween.PlayForward(false) : tween.PlayBackward(false);
    tween.StopTween(false);
    tween.Progress(1, atEnd ? PlaybackDirection::FORWARD : PlaybackDirection::BACKWARD);
}

}  // namespace

void PuzzleImage::SetImage(TexturePtr texture, Rect imageRect) {
    image->SetTexture(std::move(texture));
    image->SetUvRect(imageRect);
}

void PuzzleImage::SetState(bool state, bool animate) {
    Pose(*animationTween, state, animate);
}

void PuzzleImageToggle::OnCreated() {
    button->OnClicked.Subscribe(*this, &PuzzleImageToggle::ToggleState);
}

void PuzzleImageToggle::OnStart() {
    Pose(*animationTween, state, false);
    // Raised even when the state is false, so that listeners start out in agreement with the
    // button.
    OnStateChanged.Raise(state, false);
}

void PuzzleImageToggle::ToggleState() {
    state = !state;
    OnStateChanged.Raise(state, true);
    Pose(*animationTween, state, true);
}

}  // namespace mosaria
