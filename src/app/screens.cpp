#include "app/screens.h"

#include "game_screen/chooser/puzzle_choose_diffcult_panel.h"
#include "game_screen/game_panel.h"
#include "game_screen/rewards/reward_screens.h"
#include "menu_pages/home/att_tips_popup.h"
#include "menu_pages/home/category_grid_popup.h"
#include "menu_pages/journey/journey_screens.h"
#include "ui_framework/menu/screen_registry.h"

namespace mosaria {

void RegisterScreens() {
    // The game screen and its popups
    RegisterScreen<PuzzleChooseDiffcultPanel>(BuildPuzzleChooseDiffcultPanel);
    RegisterScreen<GamePanel>(BuildGamePanel);
    RegisterRewardScreens();

    // The menu pages and their popups
    RegisterScreen<ATTTipsPopup>(BuildATTTipsPopup);
    RegisterScreen<LibraryCategoryGridPopup>(BuildLibraryCategoryGridPopup);
    RegisterJourneyScreens();
}

}  // namespace mosaria
