/*
 * Switches between a controller's tabs and announces their changes of state. OpenTabOf finds the
 * current tab, whose OpenTabIndex checks the request, aims both slides, closes itself and has the
 * controller open the target.
 */
#include "ui_framework/menu/tab_overlay.h"

#include "platform/core/log.h"
#include "ui_framework/menu/menu_controller.h"
#include "ui_framework/tween/transform_tweens.h"

namespace mosaria {

void TabOverlay::OnStart() {
    MenuOverlay::OnStart();
    if (isDefault) OnStateChanged.Raise(true);
}

void TabOverlay::Open(OpenDataPtr openData) {
    // Tested before the base class opens the tab, so opening an open tab again raises nothing.
    if (!IsOpened()) OnStateChanged.Raise(true);
    MenuOverlay::Open(std::move(openData));
}

void TabOverlay::Close(bool animate) {
    if (IsOpened()) OnStateChanged.Raise(false);
    MenuOverlay::Close(animate);
}

void TabOverlay::OpenTabIndex(int targetTabIndex) {
    if (!IsCurrent()) return;
    MenuController* controller = GetMenuController();
    if (!controller) {
        LogError("MenuController is null, cannot open tab.");
        return;
    }
    const std::vector<TabOverlay*> tabs = controller->GetOverlays<TabOverlay>();
    if (tabs.empty()) {
        LogError("No tabs found to open.");
        return;
    }
    if (targetTabIndex < 0 || targetTabIndex >= std::ssize(tabs)) {
        LogError("Tab index {} is out of range.", targetTabIndex);
        return;
    }
    TabOverlay* target = tabs[targetTabIndex];
    if (target == this) return;

    const auto tabIndex = std::ranges::find(tabs, this) - tabs.begin();
    // From tab 1 to tab 3 this is 1: the target waits on the right and this tab leaves to the
    // left, with -1.
    const float targetSide = targetTabIndex > tabIndex ? 1 : -1;
    AimSlide(-targetSide);
    target->AimSlide(targetSide);
    CloseSelf(true, true);
    controller->OpenOverlay(target);
}

bool TabOverlay::OpenTabOf(const MenuController* controller, int tabIndex) {
    auto* current = controller ? dynamic_cast<TabOverlay*>(controller->CurrentOverlay()) : nullptr;
    if (current) current->OpenTabIndex(tabIndex);
    return current != nullptr;
}

// `from` is the hidden place, one full width aside: a width of 1000 and side -1 give -1000. A tab
// without a PositionTween is left as it is.
void TabOverlay::AimSlide(float side) {
    auto* slide = GetNode().Get<PositionTween>();
    if (!slide) return;
    slide->from = {side * GetNode().Size().x, 0};
    slide->to = {0, 0};
}

}  // namespace mosaria
