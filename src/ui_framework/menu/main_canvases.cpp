/*
 * Builds the canvases of the main scene: three pages and a popup canvas above them. Each gets a
 * controller and a Content node that slides, with a Screens node inside it to hold the screens;
 * pages also get a background. The order in which nodes are added matters, since it decides what
 * lies in front and where the controller looks for its slide.
 */
#include "ui_framework/menu/main_canvases.h"

#include "ui_framework/fit/canvas_auto_fit.h"
#include "ui_framework/menu/prompt_overlay.h"
#include "ui_framework/menu/toast_popup.h"
#include "ui_framework/style/kit.h"
#include "ui_framework/tween/graphics_tweens.h"
#include "ui_framework/tween/transform_tweens.h"

namespace mosaria {

namespace {

using Settings::InternalAppSettings;

constexpr float kEdgeShadeWidth = 40;
constexpr float kCloseButtonInset = 48;

void MakeCanvas(MenuController& controller, bool isActive) {
    Node& root = controller.GetNode();
    // Register reads this to decide whether the canvas takes input and is the active page, so it
    // must be set before the controller initializes.
    controller.active = isActive;
    root.Add<CanvasAutoFit>();
    root.SetActive(isActive);
    // Has to be the first child of the root: Initialize looks for the slide on child 0, and both
    // canvas builders fetch the content by that index.
    AddSlide(root.AddChild("Content").Fill());
}

/// Opaque, with a shade along the edge that leads when it slides over another canvas.
void AddPageBackground(Node& content) {
    Node& shade =
        content.AddChild("EdgeShade").SetAnchors(anchor::kBottomLeft, anchor::kTopLeft).SetPivot(anchor::kLeft);
    shade.SetSizeDelta({2 * kEdgeShadeWidth, 2 * kEdgeShadeWidth})
        .Add<Image>(Color::Black().WithAlpha(0.22f))
        .SetSoftness(kEdgeShadeWidth);
    // Added before the Screens node, so that it lies behind the screens.
    content.AddChild("Background").Fill().Add<Image>(palette::kPage);
}

void BuildPopupCanvas(Node& root) {
    root.Add<Canvas>();
    auto& controller = root.Add<PopupMenuController>();
    MakeCanvas(controller, true);
    Node& content = root.Child(0);
    // Without this, Instantiate would add new screens to the root, outside the content that
    // slides.
    controller.panelParentTransform = &content.AddChild("Screens").Fill();

    Button& close =
        AddIconButton(content, "CloseButton", "close",
                      At(anchor::kTopRight, Vec2(-kCloseButtonInset), Vec2(metrics::kTouchSize)), icon_button::kSubtle);
    close.GetNode().SetActive(false).Add<Group>();
    close.GetNode().Add<AlphaTween>().playbackTime = metrics::kPopupSeconds;
    close.GetNode().Add<IgnoreLayout>();
    controller.closeButton = &close;
}

}  // namespace

void MakePageCanvas(MenuController& controller, bool isActive, const Template& buildContents) {
    MakeCanvas(controller, isActive);
    Node& content = controller.GetNode().Child(0);
    AddPageBackground(content);
    controller.panelParentTransform = &content.AddChild("Screens").Fill();
    if (buildContents) buildContents(*controller.panelParentTransform);
}

MainCanvases BuildMainCanvases(Node& scene, const CanvasContents& contents) {
    RegisterScreen<ToastPopup>(BuildToastPopup);
    RegisterScreen<PromptOverlay>(BuildPromptOverlay);
    // A braced list is evaluated from left to right, so the popup canvas is added last and lies
    // over the pages. The main menu is the only page that starts active.
    return {
        AddPageCanvas<MainMenuController>(scene, InternalAppSettings::MainMenuControllerName(), true,
                                          contents.mainMenu),
        AddPageCanvas<SubViewController>(scene, InternalAppSettings::SubViewControllerName(), false, contents.subView),
        AddPageCanvas<GameMenuController>(scene, InternalAppSettings::GameplayMenuControllerName(), false,
                                          contents.game),
        *scene.AddChild(InternalAppSettings::PopupMenuControllerName(), BuildPopupCanvas).Get<PopupMenuController>()};
}

}  // namespace mosaria
