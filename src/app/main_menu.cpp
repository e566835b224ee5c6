#include "app/main_menu.h"

#include "menu_pages/home/library_panel.h"
#include "menu_pages/home/main_menu_bar.h"
#include "menu_pages/journey/journey_panel.h"

namespace mosaria {
namespace {

/// From left to right.
constexpr MainMenuTab kTabs[] = {
    {"Library", "home", "Library"_loc, BuildLibraryPanel},
    {"Journey", "journey", "Journey"_loc, [](Node& root) { BuildJourneyPanel(root, kMainMenuBarHeight); }},
};

}  // namespace

void BuildMainMenuContents(Node& screens) {
    BuildMainMenu(screens, kTabs);
}

}  // namespace mosaria
