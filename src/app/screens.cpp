/*
 * Pairs each screen type with the function that builds it. StartGame calls this before it opens
 * the first scene, so the templates are in place by the time a canvas needs one. Popups are asked
 * for by type, as in ShowPopup<DailyTaskPopup>(), and the type is also the key here.
 */
#include "app/screens.h"

#include "game_screen/chooser/puzzle_choose_diffcult_panel.h"
#include "game_screen/game_panel.h"
#include "game_screen/rewards/reward_screens.h"
#include "menu_pages/collections/collection_detail_panel.h"
#include "menu_pages/daily_tasks/daily_task_popup.h"
#include "menu_pages/home/att_tips_popup.h"
#include "menu_pages/home/category_grid_popup.h"
#include "menu_pages/journey/journey_screens.h"
#include "menu_pages/popups/favorable_popup.h"
#include "menu_pages/popups/settings_panel.h"
#include "ui_framework/menu/screen_registry.h"

namespace mosaria {

void RegisterScreens() {
    // The game screen and its popups
    RegisterScreen<PuzzleChooseDiffcultPanel>(BuildPuzzleChooseDiffcultPanel);
    RegisterScreen<GamePanel>(BuildGamePanel);
    // The reward screens, like the journey screens below, are registered together by a function of
    // their own.
    RegisterRewardScreens();

    // The menu pages and their popups
    RegisterScreen<ATTTipsPopup>(BuildATTTipsPopup);
    RegisterScreen<LibraryCategoryGridPopup>(BuildLibraryCategoryGridPopup);
    RegisterScreen<CollectionDetailPanel>(BuildCollectionDetailPanel);
    RegisterScreen<SettingsPanel>(BuildSettingsPanel);
    RegisterScreen<DailyTaskPopup>(BuildDailyTaskPopup);
    RegisterScreen<FavorablePopup>(BuildFavorablePopup);
    RegisterJourneyScreens();
}

}  // namespace mosaria
