#pragma once

#include "platform/core/event.h"
#include "platform/ui/pointer.h"

namespace mosaria {

/// What the player operates. It takes touches in its node's whole rectangle, with or without a graphic there.
class Control : public Component, public PressListener {
public:
    /// Its own switch; the groups above it count as well.
    bool IsInteractable() const { return isInteractable_; }
    void SetInteractable(bool interactable);
    /// For whatever gives the control its disabled look.
    Event<bool> OnInteractableChanged;

    /// It is shown, and neither it nor a group above it is switched off.
    bool CanReact() const;

private:
    bool isInteractable_ = true;
};

class Button : public Control {
public:
    Event<> OnClicked;

private:
    void OnClick(const Pointer& pointer) override;
};

}  // namespace mosaria
