/*
 * Lets a click through to the listeners only while the control can react.
 */
#include "platform/ui/button.h"

namespace mosaria {

void Control::SetInteractable(bool interactable) {
    if (std::exchange(isInteractable_, interactable) != interactable) OnInteractableChanged.Raise(interactable);
}

bool Control::CanReact() const {
    // Qualified, because the member IsInteractable would hide the free function.
    return IsShown() && isInteractable_ && mosaria::IsInteractable(GetNode());
}

void Button::OnClick(const Pointer&) {
    if (CanReact()) OnClicked.Raise();
}

}  // namespace mosaria
