/*
 * Extends opening and closing for popups: an opened popup comes to the front, and the popup
 * controller above it is told of both events. The base runs first, so IsOpened is already up to
 * date when the controller hears of it. A floating popup reports nothing.
 */
#include "ui_framework/menu/popup_menu.h"

#include "ui_framework/menu/canvas_controllers.h"

namespace mosaria {

void PopupMenu::Open(OpenDataPtr openData) {
    MenuOverlay::Open(std::move(openData));
    BringToFront();
    if (PopupMenuController* controller = StackKeeper()) controller->OnPopupOpened(*this);
}

void PopupMenu::Close(bool animate) {
    MenuOverlay::Close(animate);
    if (PopupMenuController* controller = StackKeeper()) controller->OnPopupClosed(*this);
}

void PopupMenu::OnClickCloseButton() {
    if (MenuController* controller = GetMenuController()) controller->CloseOverlay(this, true);
}

PopupMenuController* PopupMenu::StackKeeper() const {
    return JoinsBackStack() ? GetNode().FindAbove<PopupMenuController>() : nullptr;
}

}  // namespace mosaria
