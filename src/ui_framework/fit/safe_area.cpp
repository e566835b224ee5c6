/*
 * Turns the safe area into fractions of the screen and lets each subclass apply them to its node
 * through Fit. Refit runs at creation and again on every screen change. Three of the subclasses
 * set anchors, while the top adapter shifts its node's position.
 */
#include "ui_framework/fit/safe_area.h"

#include "platform/device/screen.h"

namespace mosaria {

void SafeAreaFollower::OnCreated() {
    Refit();
    Screen::Current().OnChanged.Subscribe(*this, &SafeAreaFollower::Refit);
}

void SafeAreaFollower::Refit() {
    const Screen& screen = Screen::Current();
    const Rect safe = screen.SafeArea();
    Fit(Rect::FromCorners(safe.Min() / screen.Size(), safe.Max() / screen.Size()));
}

void CanvasSaveArea::Fit(const Rect& safe) {
    GetNode().SetAnchors(safe.Min(), safe.Max());
}

void SaveAreaAutoFit::Fit(const Rect& safe) {
    GetNode().SetAnchors({0, safe.Bottom()}, {1, safe.Top()});
}

void SaveButtomAreaAutoFit::Fit(const Rect& safe) {
    // The upper anchor is passed back unchanged, so only the lower edge follows the safe area.
    GetNode().SetAnchors({0, safe.Bottom()}, GetNode().AnchorMax());
}

void TopSafeAreaAdapter::OnCreated() {
    // Must be read before the base's OnCreated, which already calls Fit and moves the node.
    originalAnchoredPosition_ = GetNode().AnchoredPosition();
    SafeAreaFollower::OnCreated();
}

void TopSafeAreaAdapter::Fit(const Rect&) {
    const Screen& screen = Screen::Current();
    // Measured from the stored position, so repeated calls do not add up: a safe top of 2400 on a
    // 2532 high screen gives an offset of 132 each time.
    GetNode().SetAnchoredPosition(originalAnchoredPosition_ - Vec2(0, screen.Size().y - screen.SafeArea().Top()));
}

}  // namespace mosaria
