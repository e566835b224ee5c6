#pragma once

#include "ui_framework/menu/menu_overlay.h"

namespace mosaria {

class PopupMenuController;

/// A screen on the popup canvas, shown with MenuController::ShowPopup. The popup opened last lies in front and owns
/// the shared close button. However it closes itself, it leaves the back stack and hands the button to the popup below.
class PopupMenu : public MenuOverlay {
public:
    bool mEnableCloseButton = false;
    /// The shared close button goes into the top-right corner of this node; null for the popup's root.
    Node* closeButtonPlace = nullptr;

    /// A subclass calls these first.
    void Open(OpenDataPtr openData) override;
    void Close(bool animate) override;

    /// What the shared close button does: goes back from the current popup, and only closes any other.
    virtual void OnClickCloseButton();

private:
    /// Null for a popup that floats, or is on another canvas.
    PopupMenuController* StackKeeper() const;
};

}  // namespace mosaria
