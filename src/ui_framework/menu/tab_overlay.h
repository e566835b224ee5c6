#pragma once

#include "platform/core/event.h"
#include "ui_framework/menu/menu_overlay.h"

namespace mosaria {

/// One of a canvas's screens that replace each other with a sideways slide, in the order of the controller's list.
class TabOverlay : public MenuOverlay {
public:
    /// True when the tab opens and false when it closes, once for each real change.
    Event<bool> OnStateChanged;

    void Open(OpenDataPtr openData) override;
    void Close(bool animate) override;
    /// Going back never leaves a tab.
    void OnBack() override {}

    /// Switches from this tab to another; does nothing unless this one is current.
    void OpenTabIndex(int targetTabIndex);
    /// The same from whichever tab of `controller` is current. False when its current screen is no tab.
    static bool OpenTabOf(const MenuController* controller, int tabIndex);

protected:
    void OnStart() override;

private:
    /// `side` is -1 when the tab is hidden to the left and 1 when to the right.
    void AimSlide(float side);
};

}  // namespace mosaria
