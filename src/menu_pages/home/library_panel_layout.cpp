/*
 * Builds the home tab with its feed below the title bar, and the logo, the daily task button and
 * the gem group in that bar. The parts LibraryPanel works with are stored in its public fields.
 */
#include "menu_pages/home/gem_group_item.h"
#include "menu_pages/home/home_tree_scroll_view.h"
#include "menu_pages/home/last_progress.h"
#include "menu_pages/home/library_panel.h"
#include "menu_pages/home/main_menu_bar.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

constexpr float kToolGap = 28;

}  // namespace

void BuildLibraryPanel(Node& root) {
    auto& panel = root.Add<LibraryPanel>();
    Node& page = MakeTab(panel, true, kMainMenuBarHeight);
    panel.libraryTreeScrollView =
        AddNode(page, "Feed", Filling({.top = metrics::kTopBarHeight}), BuildHomeFeed).Get<HomeTreeScrollView>();

    Node& bar = AddTitleBar(page, {});
    AddLogoMark(bar);
    panel.dailyTaskBtn = &AddIconButton(bar, "DailyTasks", "tasks",
                                        At(anchor::kRight, {-metrics::kMargin, 0}, Vec2(metrics::kTouchSize)));
    // Measured from the right edge, the offset passes the margin and the task button and then
    // leaves a gap of 28.
    AddGemGroupItem(bar, {-metrics::kMargin - metrics::kTouchSize - kToolGap, 0});

    panel.lastProgress = page.AddChild("LastProgress", BuildLastProgress).Get<LastProgress>();
}

}  // namespace mosaria
