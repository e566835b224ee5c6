/*
 * Ties each of three journey screen types to the function that builds its node tree, so that a
 * screen can be created from its type alone.
 */
#include "menu_pages/journey/journey_screens.h"

#include "game_screen/journey/load_journey_game_popup.h"
#include "menu_pages/journey/journey_award_panel.h"
#include "menu_pages/journey/journey_popup.h"
#include "ui_framework/menu/screen_registry.h"

namespace mosaria {

void RegisterJourneyScreens() {
    RegisterScreen<JourneyPopup>(BuildJourneyPopup);
    RegisterScreen<LoadJourneyGamePopup>(BuildLoadJourneyGamePopup);
    RegisterScreen<JourneyAwardPanel>(BuildJourneyAwardPanel);
}

}  // namespace mosaria
