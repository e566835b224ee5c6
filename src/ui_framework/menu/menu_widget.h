#pragma once

#include "ui_framework/menu/menu_overlay.h"

namespace mosaria {

/// A part of a screen that needs to know its screen.
class MenuWidget : public Component {
public:
    /// The nearest screen above it, or null.
    MenuOverlay* GetMenuOverlay() const { return GetNode().FindAbove<MenuOverlay>(); }

    /// Shows the present state of whatever the widget stands for.
    virtual void UpdateWidget() {}
};

}  // namespace mosaria
