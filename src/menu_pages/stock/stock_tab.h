#pragma once

#include "ui_framework/menu/menu_widget.h"
#include "ui_framework/menu/tab_overlay.h"

namespace mosaria {

/// A tab that updates its widgets whenever it comes into view: when it opens, and on the way back from a puzzle.
class StockTab : public TabOverlay {
protected:
    void OnShown() override {
        TabOverlay::OnShown();
        for (MenuWidget* widget : GetNode().FindAllBelow<MenuWidget>()) widget->UpdateWidget();
    }
};

}  // namespace mosaria
