#pragma once

#include "platform/ui/canvas.h"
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

/// Gives the canvas of `controller` its slide, its background and its contents.
void MakePageCanvas(MenuController& controller, bool isActive, const Template& buildContents);

/// An opaque canvas that slides in and out. Later ones lie over earlier ones.
template <class Controller>
Controller& AddPageCanvas(Node& scene, std::string name, bool isActive, const Template& buildContents) {
    const Node& canvas = scene.AddChild(std::move(name), [&](Node& root) {
        root.Add<Canvas>();
        MakePageCanvas(root.Add<Controller>(), isActive, buildContents);
    });
    return *canvas.Get<Controller>();
}

/// Adds the four canvases to `scene`, with the main menu showing, and registers the toast and the prompt.
MainCanvases BuildMainCanvases(Node& scene, const CanvasContents& contents = {});

}  // namespace mosaria
