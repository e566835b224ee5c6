#pragma once

#include "platform/ui/button.h"

namespace mosaria {

/// A value from 0 to 1 along its node's width. With interaction off it is a progress bar.
class Slider : public Control, public DragListener {
public:
    /// Either may be null. The fill stretches from its parent's left edge to the value; the handle sits there.
    Slider(Node* fill, Node* handle);

    float Value() const { return value_; }
    void SetValue(float value);

    Event<float> OnValueChanged;

private:
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void ShowValue();

    Node* fill_;
    Node* handle_;
    float value_ = 0;
};

}  // namespace mosaria
