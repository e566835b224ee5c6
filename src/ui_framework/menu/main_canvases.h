#pragma once

#include "ui_framework/menu/canvas_controllers.h"

namespace mosaria {

/// What the page canvases hold from the start. Each is given the node that covers its canvas and slides with it, to
/// add screens and bars to; screens made later from templates go in front of those. Any may be empty.
struct CanvasContents {
    Template mainMenu;
    Template subView;
    Template game;
};

struct MainCanvases {
    MainMenuController& mainMenu;
    SubViewController& subView;
    GameMenuController& game;
    PopupMenuController& popups;
};

/// Adds the four canvases to `scene`, with the main menu showing, and registers the toast and the prompt.
MainCanvases BuildMainCanvases(Node& scene, const CanvasContents& contents = {});

}  // namespace mosaria
