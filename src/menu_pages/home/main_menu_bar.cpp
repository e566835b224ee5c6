/*
 * Finds the main menu's tab bar and opens a tab by its index; an index outside the row is ignored.
 */
#include "menu_pages/home/main_menu_bar.h"

#include "ui_framework/menu/navigation.h"
#include "ui_framework/menu/tab_toggles.h"

namespace mosaria {

MainMenuBar* MainMenuBar::Find() {
    return FindOn<MainMenuBar>(MainMenuCanvas());
}

void MainMenuBar::SetTabIndexValue(int index) {
    if (index >= 0 && index < std::ssize(tabToggleComponents)) tabToggleComponents[index]->SelectToggle();
}

}  // namespace mosaria
