#pragma once

#include <span>
#include <vector>

#include "localisation/localize.h"
#include "platform/scene/node.h"

namespace mosaria {

class TabToggleComponent;

/// What every tab leaves free at its bottom: `MakeTab(tab, false, kMainMenuBarHeight)`.
inline constexpr float kMainMenuBarHeight = 200;

/// The tab bar of the main menu.
class MainMenuBar : public Component {
public:
    static constexpr int kHomeTab = 0;

    /// In the order of the tabs.
    std::vector<TabToggleComponent*> tabToggleComponents;

    /// Null when there is no main menu.
    static MainMenuBar* Find();

    /// Opens that tab.
    void SetTabIndexValue(int index);
};

struct MainMenuTab {
    /// "Library" names the tab's node "LibraryPanel" and its toggle "LibraryToggle".
    std::string_view name;
    std::string_view icon;
    TextKey label;
    void (*build)(Node& root);
};

/// Puts the game's mark and its name, as the wordmark, in the title of a home tab's title bar.
void AddLogoMark(Node& bar);

/// Adds the tabs and their bar to the main menu's canvas. The first must be the default one.
void BuildMainMenu(Node& screens, std::span<const MainMenuTab> tabs);

}  // namespace mosaria
