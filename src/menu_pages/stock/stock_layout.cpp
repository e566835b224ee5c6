/*
 * Provides the frame that the list tabs share and the grid that holds their cards.
 */
#include "menu_pages/stock/stock_layout.h"

#include "menu_pages/home/main_menu_bar.h"

namespace mosaria {

Node& MakeListTab(MenuOverlay& tab, bool isDefault, const Wording& title) {
    Node& area = MakeTab(tab, isDefault, kMainMenuBarHeight);
    AddTitleBar(area, title);
    // The list starts below the title bar. Its lower end was already settled by MakeTab, which is
    // given the menu bar's height.
    return AddScrollList(area, "List", Filling({.top = metrics::kTopBarHeight})).Content();
}

Node& AddCardGrid(Node& column, std::string name, Vec2 cellSize) {
    Node& node = column.AddChild(std::move(name));
    auto& grid = node.Add<GridLayout>();
    grid.cellSize = cellSize;
    grid.scaleCells = true;
    grid.spacing = Vec2(metrics::kGap);
    node.Add<FitContent>(FitContent::Axes::Height);
    return node;
}

}  // namespace mosaria
