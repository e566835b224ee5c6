#pragma once

#include "ui_framework/style/kit.h"

namespace mosaria {

/// Makes a tab with a title and gives the scrolling column below that.
Node& MakeListTab(MenuOverlay& tab, bool isDefault, const Wording& title);

/// A grid for a column, with as many cells of about `cellSize` in a row as fit. It is as high as its rows.
Node& AddCardGrid(Node& column, std::string name, Vec2 cellSize);

}  // namespace mosaria
