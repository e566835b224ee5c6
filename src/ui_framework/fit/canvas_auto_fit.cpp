/*
 * Chooses which side of the canvas follows the screen, and chooses again when the screen raises
 * OnCanvasesMustFit. Fit dereferences the Canvas unchecked, so OnCreated calls and subscribes it
 * only after finding one. A menu controller on the same node is told to take its size a few frames
 * later.
 */
#include "ui_framework/fit/canvas_auto_fit.h"

#include "platform/device/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "ui_framework/menu/menu_controller.h"

namespace mosaria {

namespace {

constexpr int kSettleFrames = 2;

}  // namespace

void CanvasAutoFit::OnCreated() {
    if (!GetNode().Get<Canvas>()) return;
    Fit();
    UpdateLayout(GetNode());
    Screen::Current().OnCanvasesMustFit.Subscribe(*this, &CanvasAutoFit::Fit);
    Spawn(*this, ReportSize());
}

void CanvasAutoFit::Fit() {
    Canvas& canvas = *GetNode().Get<Canvas>();
    const Vec2 reference = canvas.ReferenceSize();
    const Vec2 screen = Screen::Current().Size();
    // A 1080x1920 reference (0.5625) on a 1170x2532 screen (0.462) matches the width; equal ratios
    // match the height.
    canvas.SetMatch(reference.x / reference.y > screen.x / screen.y ? Canvas::Match::Width : Canvas::Match::Height);
}

Routine CanvasAutoFit::ReportSize() {
    co_await Frames(kSettleFrames);
    if (auto* controller = GetNode().Get<MenuController>()) controller->SetSize();
}

}  // namespace mosaria
