/*
 * Keeps the named canvases in one shared registry and switches between them by sliding. A
 * controller registers itself from Initialize and is found by name afterwards. A switch looks up
 * both canvases, centres their contents, aims their tweens and only then calls SetActive, which
 * starts the slides. Showing a page also hides the page that was active before, and a canvas that
 * slides out is deactivated once its tween has rewound.
 */
#include <map>

#include "platform/core/log.h"
#include "platform/device/screen.h"
#include "platform/ui/canvas.h"
#include "ui_framework/menu/menu_controller.h"
#include "ui_framework/tween/transform_tweens.h"

namespace mosaria {

namespace {

/// Where hidden canvases lie, in canvas widths: the upper one off the right edge, the lower one partly under it.
constexpr float kUpperHiddenAt = 1;
constexpr float kLowerHiddenAt = -0.5f;

struct CanvasRegistry {
    std::map<std::string, Handle<MenuController>, std::less<>> controllers;
    Handle<MenuController> active;
    // One value for all canvases: whichever calls SetSize last decides it.
    Vec2 canvasSizeDelta{0};
};

}  // namespace

MenuController* MenuController::ActiveMenuController() {
    return PerRun<CanvasRegistry>().active.Get();
}

// Only records the controller; neither it nor the former one is shown or hidden here.
void MenuController::SetActiveMenuController(MenuController* controller) {
    PerRun<CanvasRegistry>().active = controller;
}

Vec2 MenuController::CanvasSizeDelta() {
    return PerRun<CanvasRegistry>().canvasSizeDelta;
}

void MenuController::SetSize() {
    PerRun<CanvasRegistry>().canvasSizeDelta = GetNode().Size();
}

void MenuController::SetContentMiddleCenter(Node& content) {
    content.Place(anchor::kCenter, {0, 0}, CanvasSizeDelta());
}

void MenuController::OnCreated() {
    SetSize();
    Initialize();
    Screen::Current().OnChanged.Subscribe(*this, &MenuController::OnCanvasFitted);
}

// A switch gives the content a fixed size, so it has to follow the canvas here. The end points of
// a slide get the new width when AimSlide next runs.
void MenuController::OnCanvasFitted() {
    SetSize();
    if (tween_) tween_->GetNode().SetSize(CanvasSizeDelta());
}

void MenuController::Initialize() {
    if (std::exchange(initialized_, true)) return;
    for (MenuOverlay* overlay : GetNode().FindAllBelow<MenuOverlay>()) overlays_.emplace_back(overlay);
    if (GetNode().ChildCount() > 0) tween_ = GetNode().Child(0).Get<PositionTween>();
    if (tween_) {
        // Finishes a hide: SetActive(false) leaves the node active so that the slide out can be
        // seen.
        tween_->onProgress.Subscribe(*this, [this](float progress) {
            if (tween_->IsRewound(progress)) GetNode().SetActive(false);
        });
    }
    Register();
}

void MenuController::Register() {
    const std::string& name = GetNode().Name();
    // The first holder keeps the name. A name whose handle has gone empty counts as free and is
    // overwritten below.
    if (FindController(name)) {
        LogError("A menu controller named '{}' is already registered.", name);
        return;
    }
    PerRun<CanvasRegistry>().controllers[name] = this;
    SetTakesInput(active);
    if (active && IsPage()) SetActiveMenuController(this);
}

void MenuController::SetActive(std::string_view name, bool state) {
    if (MenuController* controller = FindController(name)) controller->SetActive(state);
}

void MenuController::SetActive(bool state) {
    // A repeated request must not restart the slide. Both switches rely on this, since they may
    // ask twice for the source to be hidden.
    if (state == active) return;
    if (state && IsPage()) {
        if (MenuController* previous = ActiveMenuController(); previous && previous != this) previous->SetActive(false);
        SetActiveMenuController(this);
    }
    active = state;
    SetTakesInput(state);
    // The node has to be active before its tween plays in; when hiding, it is switched off here
    // only if there is no tween to wait for.
    if (state || !tween_) GetNode().SetActive(state);
    if (!tween_) return;
    if (state)
        tween_->PlayForward(false);
    else
        tween_->PlayBackward(false);
}

void MenuController::SwitchFromToCanvas(std::string_view fromCanvasName, std::string_view toCanvasName,
                                        std::string_view overlayName, OpenDataPtr data, bool hasAnim) {
    if (MenuController* target = SlideForward(fromCanvasName, toCanvasName, hasAnim))
        target->OpenOverlay(overlayName, std::move(data));
}

MenuController* MenuController::SlideForward(std::string_view fromCanvasName, std::string_view toCanvasName,
                                             bool hasAnim) {
    MenuController* target = FindSliding(toCanvasName);
    MenuController* source = FindSliding(fromCanvasName);
    if (!target || !source) return nullptr;
    // Nothing slides, but the caller still needs the target to open its screen on.
    if (target == source) {
        target->SetActive(true);
        return target;
    }
    SetContentMiddleCenter(target->tween_->GetNode());
    SetContentMiddleCenter(source->tween_->GetNode());
    if (hasAnim) {
        // Aimed before SetActive starts the tweens. On a canvas 1000 wide the target moves from x
        // = 1000 to 0 while the source moves from 0 to -500.
        target->AimSlide(kUpperHiddenAt);
        source->AimSlide(kLowerHiddenAt);
    }
    target->SetActive(true);
    // Does nothing when showing the target has already hidden the source; it matters when some
    // other page was the active one.
    source->SetActive(false);
    return target;
}

MenuController* MenuController::SlideBack(std::string_view fromCanvasName, std::string_view toCanvasName) {
    MenuController* source = FindSliding(fromCanvasName);
    MenuController* target = FindSliding(toCanvasName);
    if (!target || !source) return nullptr;
    SetContentMiddleCenter(source->tween_->GetNode());
    SetContentMiddleCenter(target->tween_->GetNode());
    // The reverse of SlideForward: at a width of 1000 the source moves from 0 to 1000 and the
    // target from -500 to 0.
    source->AimSlide(kUpperHiddenAt);
    target->AimSlide(kLowerHiddenAt);
    source->SetActive(false);
    target->SetActive(true);
    return target;
}

MenuController* MenuController::FindController(std::string_view name) {
    const auto& controllers = PerRun<CanvasRegistry>().controllers;
    const auto found = controllers.find(name);
    return found == controllers.end() ? nullptr : found->second.Get();
}

MenuController* MenuController::FindSliding(std::string_view name) {
    MenuController* controller = FindController(name);
    if (controller && controller->tween_) return controller;
    LogError("Cannot switch canvases: '{}' is not a registered canvas with a slide.", name);
    return nullptr;
}

void MenuController::AimSlide(float hiddenAt) {
    // The hidden end is `from` in both directions, because playing forward shows a canvas and
    // playing backward hides it.
    tween_->from = {hiddenAt * CanvasSizeDelta().x, 0};
    tween_->to = {0, 0};
}

void MenuController::SetTakesInput(bool takesInput) {
    if (auto* canvas = GetNode().Get<Canvas>()) canvas->takesInput = takesInput;
}

}  // namespace mosaria
