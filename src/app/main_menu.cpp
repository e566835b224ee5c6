/*
 * Lists the main menu's tabs and passes them to BuildMainMenu. Each entry carries the function
 * that builds its page; the journey's is wrapped in a lambda because it also needs the height of
 * the menu bar.
 */
#include "app/main_menu.h"

#include "menu_pages/collections/collections_panel.h"
#include "menu_pages/daily/daily_panel.h"
#include "menu_pages/home/library_panel.h"
#include "menu_pages/home/main_menu_bar.h"
#include "menu_pages/journey/journey_panel.h"
#include "menu_pages/my_puzzles/my_puzzles_panel.h"

namespace mosaria {
namespace {

/// From left to right.
constexpr MainMenuTab kTabs[] = {
    {"Library", "home", "Library"_loc, BuildLibraryPanel},
    {"Daily", "calendar", "Daily"_loc, BuildDailyPanel},
    {"Journey", "journey", "Journey"_loc, [](Node& root) { BuildJourneyPanel(root, kMainMenuBarHeight); }},
    {"Collections", "collections", "Collections"_loc, BuildCollectionsPanel},
    {"MyPuzzles", "puzzle", "My Puzzles"_loc, BuildMyPuzzlesPanel},
};

}  // namespace

void BuildMainMenuContents(Node& screens) {
    BuildMainMenu(screens, kTabs);
}

}  // namespace mosaria
