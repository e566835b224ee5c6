/*
 * Makes components follow the toggle on their node, either to open a tab or to change a look.
 * ToggleFollower subscribes, and its subclasses react in OnValueChanged. A tab toggle finds its
 * tab by its position among the tab toggles.
 */
#include "ui_framework/menu/tab_toggles.h"

#include <ranges>

#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui_framework/menu/menu_controller.h"
#include "ui_framework/menu/tab_buttons.h"
#include "ui_framework/menu/tab_overlay.h"

namespace mosaria {
namespace {

/// The position of the tab to which going back leads, or -1.
int CoveredTab(MenuController& controller) {
    // The stack is searched from its end and screens that are no tabs are passed over. With tabs
    // A, B, C and a stack of A, B and a popup, the result is 1.
    const std::vector<TabOverlay*> tabs = controller.GetOverlays<TabOverlay>();
    for (const auto& screen : controller.OverlaysStack() | std::views::reverse)
        if (const auto tab = std::ranges::find(tabs, screen.Get()); tab != tabs.end())
            return static_cast<int>(tab - tabs.begin());
    return -1;
}

}  // namespace

void ToggleFollower::OnCreated() {
    if (auto* toggle = GetNode().Get<Toggle>())
        toggle->OnValueChanged.Subscribe(*this, &ToggleFollower::OnValueChanged);
}

void TabToggleComponent::SelectToggle() {
    if (auto* toggle = GetNode().Get<Toggle>()) toggle->SetOn(true);
}

void TabToggleComponent::OnValueChanged(bool state) {
    auto* controller = GetNode().FindAbove<MenuController>();
    const int position = PositionAmongSiblings(*this);
    if (state && !TabOverlay::OpenTabOf(controller, position)) {
        // Left on, this toggle would mark the wrong tab, and a tap on it would do nothing.
        const int covered = controller ? CoveredTab(*controller) : -1;
        const auto toggles = GetNode().Parent()->FindAllBelow<TabToggleComponent>();
        // Nothing can be handed over here, so selectObj keeps its state too.
        if (covered < 0 || covered >= std::ssize(toggles)) return;
        // The toggle turned on here finds that the covered tab is its own, goes on to show its
        // mark and hands nothing over again.
        if (covered != position) return toggles[covered]->SelectToggle();
    }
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
