#pragma once

#include <string>

#include "platform/tween/tween.h"
#include "platform/ui/pointer.h"

namespace mosaria {

/// Makes a control give under the finger and click when it is let go. It rests while the control is switched off.
class ButtonScaleEffect : public Component, public PressListener {
public:
    static constexpr float kDefaultPressedScale = 0.9f;

    /// What is scaled; null for its own node.
    Node* target = nullptr;
    bool enableScale = true;
    float pressedScale = kDefaultPressedScale;
    float duration = 0.1f;
    Ease easeIn = Ease::OutQuad;
    Ease easeOut = Ease::InQuad;
    /// A finger that has moved `dragThreshold` pixels makes no sound.
    bool enableDragThreshold = false;
    float dragThreshold = 5;
    std::string soundName = "click";

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerExit(const Pointer& pointer) override;

private:
    void OnHidden() override;
    Node& Target() const { return target ? *target : GetNode(); }
    void ScaleTo(float factor, Ease ease);

    Vec2 originalScale_{1};
    Tween scaling_;
    bool isPressed_ = false;
};

}  // namespace mosaria
