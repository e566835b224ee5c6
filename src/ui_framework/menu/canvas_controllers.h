#pragma once

#include "ui_framework/menu/menu_controller.h"

namespace mosaria {

class Button;
class PopupMenu;

// The controllers of the main scene's four canvases. Each publishes its node's name in Settings::InternalAppSettings.

class MainMenuController : public MenuController {
public:
    /// Activated at creation; may be null.
    Node* screenMaskPrefab = nullptr;

private:
    void OnCreated() override;
};

/// Full pages that open over the main menu.
class SubViewController : public MenuController {
private:
    void OnCreated() override;
};

/// Keeps the canvas's world rectangle in the puzzle settings.
class GameMenuController : public MenuController {
private:
    void OnCreated() override;
    void OnCanvasFitted() override;
};

/// Lies over the pages, takes input beside them, and is never hidden by a switch.
class PopupMenuController : public MenuController {
public:
    /// The one close button that all popups share, with a tween on its node.
    Handle<Button> closeButton;

private:
    friend class PopupMenu;

    void OnCreated() override;
    bool IsPage() const override { return false; }

    void OnPopupOpened(PopupMenu& popup);
    void OnPopupClosed(PopupMenu& popup);
    void GiveCloseButtonTo(PopupMenu& popup);
    void HideCloseButton();

    Handle<PopupMenu> closeButtonOwner_;
};

}  // namespace mosaria
