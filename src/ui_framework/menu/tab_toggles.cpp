#include "ui_framework/menu/tab_toggles.h"

#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui_framework/menu/menu_controller.h"
#include "ui_framework/menu/tab_buttons.h"
#include "ui_framework/menu/tab_overlay.h"

namespace mosaria {

void ToggleFollower::OnCreated() {
    if (auto* toggle = GetNode().Get<Toggle>())
        toggle->OnValueChanged.Subscribe(*this, &ToggleFollower::OnValueChanged);
}

void TabToggleComponent::SelectToggle() {
    if (auto* toggle = GetNode().Get<Toggle>()) toggle->SetOn(true);
}

void TabToggleComponent::OnValueChanged(bool state) {
    if (state && !TabOverlay::OpenTabOf(GetNode().FindAbove<MenuController>(), PositionAmongSiblings(*this))) return;
    if (selectObj) selectObj->SetActive(state);
}

void NewLabelToggleComponent::OnValueChanged(bool state) {
    if (!objNormalLable) return;
    objNormalLable->SetWeight(state ? FontWeight::Bold : FontWeight::Regular);
    objNormalLable->SetFontSize(static_cast<float>(state ? selectSize : normalSize));
}

void CustomToggleComponent::OnValueChanged(bool state) {
    if (objNormal) objNormal->SetActive(!state);
    if (objSelect) objSelect->SetActive(state);
}

}  // namespace mosaria
