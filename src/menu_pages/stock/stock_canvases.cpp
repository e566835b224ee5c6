/*
 * Assembles the stock front end from its parts: it registers the builders of two overlays and adds
 * two canvases, one for the menu with its tabs and one for playing. The menu is the one that shows
 * at first.
 */
#include "menu_pages/stock/stock_canvases.h"

#include "menu_pages/home/main_menu_bar.h"
#include "menu_pages/stock/categories_tab.h"
#include "menu_pages/stock/category_overlay.h"
#include "menu_pages/stock/gameplay_menu_controller.h"
#include "menu_pages/stock/home_tab.h"
#include "menu_pages/stock/settings_tab.h"
#include "ui_framework/menu/main_canvases.h"
#include "ui_framework/menu/prompt_overlay.h"

namespace mosaria {
namespace {

using Settings::InternalAppSettings;

// Each entry joins a tab's name, icon and label to the function that builds its content.
constexpr MainMenuTab kTabs[] = {{"Home", "home", "Home"_loc, BuildHomeTab},
                                 {"Categories", "collections", "Categories"_loc, BuildCategoriesTab},
                                 {"Settings", "settings", "Settings"_loc, BuildSettingsTab}};

}  // namespace

void BuildStockCanvases(Node& scene) {
    RegisterScreen<CategoryOverlay>(BuildCategoryOverlay);
    RegisterScreen<PromptOverlay>(BuildPromptOverlay);
    AddPageCanvas<MainMenuController>(scene, InternalAppSettings::MainMenuControllerName(), true,
                                      [](Node& screens) { BuildMainMenu(screens, kTabs); });
    // PuzzleChoice::Play finds the controller by this same name, so both places must keep using
    // it.
    AddPageCanvas<GameplayMenuController>(scene, InternalAppSettings::GameplayMenuControllerName(), false,
                                          BuildGameplayScreens);
}

}  // namespace mosaria
