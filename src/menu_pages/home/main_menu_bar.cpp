#include "menu_pages/home/main_menu_bar.h"

#include "ui_framework/menu/menu_controller.h"
#include "ui_framework/menu/tab_toggles.h"

namespace mosaria {

MainMenuBar* MainMenuBar::Find() {
    auto* menu = MenuController::GetMenuController(Settings::InternalAppSettings::MainMenuControllerName());
    return menu ? menu->GetNode().FindBelow<MainMenuBar>() : nullptr;
}

void MainMenuBar::SetTabIndexValue(int index) {
    if (index >= 0 && index < std::ssize(tabToggleComponents)) tabToggleComponents[index]->SelectToggle();
}

}  // namespace mosaria
