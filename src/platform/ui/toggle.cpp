/*
 * Holds an on/off value and, within a group, switches the other toggles off before listeners hear
 * that this one is on.
 */
#include "platform/ui/toggle.h"

namespace mosaria {

void Toggle::SetOn(bool on) {
    if (std::exchange(isOn_, on) == on) return;
    if (on) TurnOthersOff(&Toggle::SetOn);
    OnValueChanged.Raise(on);
}

void Toggle::SetOnSilently(bool on) {
    isOn_ = on;
    if (on) TurnOthersOff(&Toggle::SetOnSilently);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_) std::erase(group_->toggles_, this);
    group_ = group;
    if (!group) return;
    std::erase(group->toggles_, static_cast<Toggle*>(nullptr));
    group->toggles_.emplace_back(this);
    if (isOn_) TurnOthersOff(&Toggle::SetOn);
}

void Toggle::OnClick(const Pointer&) {
    if (CanReact()) SetOn(group_ || !isOn_);
}

void Toggle::TurnOthersOff(void (Toggle::*set)(bool)) {
    if (!group_) return;
    // Loops over a copy, because SetOn runs listeners, and one that calls SetGroup would change
    // the group's own list halfway through.
    for (const Handle<Toggle>& other : std::vector(group_->toggles_))
        if (other && other != this) (*other.*set)(false);
}

}  // namespace mosaria
