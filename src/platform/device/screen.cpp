/*
 * Holds the surface's measurements for the current run and tells listeners when they change.
 */
#include "platform/device/screen.h"

#include "platform/core/changes.h"
#include "platform/core/run_state.h"

namespace mosaria {

Screen& Screen::Current() {
    return PerRun<Screen>();
}

Rect Screen::SafeArea() const {
    return Rect::FromCorners({cutOuts_.left, cutOuts_.bottom}, Size() - Vec2(cutOuts_.right, cutOuts_.top));
}

void Screen::Change(Vec2i pixelSize, float dpi, Insets cutOuts) {
    // At least one pixel each way keeps PixelsPerWorldUnit above zero, and ToWorld divides by it.
    size_ = glm::max(pixelSize, 1);
    dpi_ = dpi;
    cutOuts_ = cutOuts;
    MarkChanged();
    OnCanvasesMustFit.Raise();
    OnChanged.Raise();
}

// Divides the diagonal in pixels by an assumed one in inches: 540 by 1170 is about 1289 pixels, so
// 211 per inch.
float DensityFor(Vec2i pixelSize) {
    constexpr float kPhoneInches = 6.1f;
    constexpr float kTabletInches = 10.2f;
    const bool isTablet = pixelSize.x * 4 >= pixelSize.y * 3;
    return glm::length(Vec2(pixelSize)) / (isTablet ? kTabletInches : kPhoneInches);
}

}  // namespace mosaria
