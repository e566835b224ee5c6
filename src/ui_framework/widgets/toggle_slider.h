#pragma once

#include "platform/core/event.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"

namespace mosaria {

/// A switch that takes the side on which it is touched, so a tap sets it and does not flip it.
class ToggleSlider : public Component, public PressListener, public DragListener {
public:
    bool defaultIsOn = true;
    /// Both are needed; the handle is centred in the area.
    Node* handle = nullptr;
    Node* handleSlideArea = nullptr;
    /// The handle moves with the finger, and the switch is set when that lifts.
    bool handleFollowsMouse = false;
    /// These three may be null.
    Graphic* handleColorGraphic = nullptr;
    Graphic* onText = nullptr;
    Graphic* offText = nullptr;
    Color handleOnColor;
    Color handleOffColor;

    /// Raised by every SetToggle, also when nothing changes.
    Event<bool> OnValueChanged;

    bool IsOn() const { return isOn_; }
    void SetToggle(bool on);
    void Toggle() { SetToggle(!isOn_); }

    void OnPointerDown(const Pointer& pointer) override { Follow(pointer); }
    void OnDrag(const Pointer& pointer) override { Follow(pointer); }
    void OnPointerUp(const Pointer& pointer) override { Settle(pointer); }

private:
    void OnStart() override;
    /// From 0 at the area's left end to 1 at its right end.
    float ShareAt(const Pointer& pointer) const;
    void Follow(const Pointer& pointer);
    void Settle(const Pointer& pointer);
    void ShowHandleAt(float share);

    bool isOn_ = false;
    bool toggleHasBeenSet_ = false;
};

}  // namespace mosaria
