/*
 * Builds the daily tab: a title bar with the list of days below it, whose scroll view is handed to
 * the panel for refreshing.
 */
#include "menu_pages/daily/daily_panel.h"
#include "menu_pages/daily/daily_tree_scroll_view.h"
#include "menu_pages/home/main_menu_bar.h"
#include "ui_framework/style/kit.h"

namespace mosaria {

void BuildDailyPanel(Node& root) {
    auto& panel = root.Add<DailyPanel>();
    Node& page = MakeTab(panel, false, kMainMenuBarHeight);
    AddTitleBar(page, "Daily"_loc);
    panel.dailyTreeScrollView =
        AddNode(page, "Days", Filling({.top = metrics::kTopBarHeight}), BuildDailyList).Get<DailyTreeScrollView>();
}

}  // namespace mosaria
