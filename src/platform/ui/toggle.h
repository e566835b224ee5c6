#pragma once

#include "platform/ui/button.h"

namespace mosaria {

class ToggleGroup;

/// An on/off control that a click flips. Its look is up to whoever listens.
class Toggle : public Control {
public:
    explicit Toggle(bool isOn = false) : isOn_(isOn) {}

    bool IsOn() const { return isOn_; }
    /// Raises OnValueChanged when the value changes; in a group, the toggle that goes off raises it first.
    void SetOn(bool on);
    void SetOnSilently(bool on);
    void SetGroup(ToggleGroup* group);

    Event<bool> OnValueChanged;

private:
    void OnClick(const Pointer& pointer) override;
    void TurnOthersOff(void (Toggle::*set)(bool));

    Handle<ToggleGroup> group_;
    bool isOn_;
};

/// At most one of its toggles is on, and a click never turns that one off.
class ToggleGroup : public Component {
private:
    friend class Toggle;
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace mosaria
