/*
 * Turns a press or drag into a value by the finger's place along the node, and shows that value
 * through the anchors of the fill and handle.
 */
#include "platform/ui/slider.h"

namespace mosaria {

Slider::Slider(Node* fill, Node* handle) : fill_(fill), handle_(handle) {
    ShowValue();
}

void Slider::SetValue(float value) {
    value = Clamp01(value);
    if (std::exchange(value_, value) == value) return;
    ShowValue();
    OnValueChanged.Raise(value);
}

void Slider::ShowValue() {
    if (fill_) fill_->Fill().SetAnchors(anchor::kBottomLeft, {value_, 1});
    if (handle_) handle_->SetAnchors({value_, 0.5f});
}

void Slider::OnPointerDown(const Pointer& pointer) {
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    const Rect track = GetNode().LocalRect();
    // On a track from -100 that is 200 wide, a finger at 50 gives 0.75.
    if (CanReact() && !track.IsEmpty()) SetValue((pointer.In(GetNode()).x - track.x) / track.width);
}

}  // namespace mosaria
