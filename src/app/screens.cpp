#include "app/screens.h"

#include "menu_pages/home/category_grid_popup.h"
#include "menu_pages/journey/journey_screens.h"
#include "ui_framework/menu/screen_registry.h"

namespace mosaria {

void RegisterScreens() {
    // The game screen and its popups

    // The menu pages and their popups
    RegisterScreen<LibraryCategoryGridPopup>(BuildLibraryCategoryGridPopup);
    RegisterJourneyScreens();
}

}  // namespace mosaria
