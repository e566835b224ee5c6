#pragma once

#include <utility>

#include "ui_framework/menu/menu_controller.h"

namespace mosaria {

// The canvases of the main scene by their role, and the usual ways between them. A canvas that the scene lacks is null.

inline MenuController* MainMenuCanvas() {
    return MenuController::GetMenuController(Settings::InternalAppSettings::MainMenuControllerName());
}
inline MenuController* GameplayCanvas() {
    return MenuController::GetMenuController(Settings::InternalAppSettings::GameplayMenuControllerName());
}
inline MenuController* PopupCanvas() {
    return MenuController::GetMenuController(Settings::InternalAppSettings::PopupMenuControllerName());
}

/// The first T on the canvas, shown or not. Null when there is none, or no canvas.
template <class T>
T* FindOn(const MenuController* canvas) {
    return canvas ? canvas->GetNode().FindBelow<T>() : nullptr;
}

/// Slides a page in over the main menu.
template <class Page>
void OpenSubView(OpenDataPtr data = nullptr) {
    using Names = Settings::InternalAppSettings;
    MenuController::SwitchFromToCanvas<Page>(Names::MainMenuControllerName(), Names::SubViewControllerName(),
                                             std::move(data));
}

inline void ReturnFromSubView() {
    using Names = Settings::InternalAppSettings;
    MenuController::SwitchBackToCanvas(Names::SubViewControllerName(), Names::MainMenuControllerName());
}

/// Slides a screen of the gameplay canvas in over the main menu.
template <class Overlay>
void OpenGameplay(OpenDataPtr data = nullptr) {
    using Names = Settings::InternalAppSettings;
    MenuController::SwitchFromToCanvas<Overlay>(Names::MainMenuControllerName(), Names::GameplayMenuControllerName(),
                                                std::move(data));
}

/// To the main menu.
inline void ReturnFromGameplay() {
    using Names = Settings::InternalAppSettings;
    MenuController::SwitchBackToCanvas(Names::GameplayMenuControllerName(), Names::MainMenuControllerName());
}

}  // namespace mosaria
