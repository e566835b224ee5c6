#pragma once

#include "platform/core/event.h"
#include "platform/core/maths.h"

namespace mosaria {

/// The surface that the game is shown on. Screen positions are pixels from its bottom-left corner. The world has its
/// origin at the centre of the screen, and the screen is always kWorldHeight world units high.
class Screen {
public:
    static constexpr float kWorldHeight = 10;
    static Screen& Current();

    Vec2i PixelSize() const { return size_; }
    Vec2 Size() const { return size_; }
    float Dpi() const { return dpi_; }
    /// The part that is free of cut-outs, in pixels.
    Rect SafeArea() const;

    float PixelsPerWorldUnit() const { return Size().y / kWorldHeight; }
    Vec2 ToWorld(Vec2 screenPoint) const { return (screenPoint - Size() / 2.0f) / PixelsPerWorldUnit(); }
    Vec2 ToScreen(Vec2 worldPoint) const { return worldPoint * PixelsPerWorldUnit() + Size() / 2.0f; }
    Rect ToScreen(const Rect& world) const { return Rect::FromCorners(ToScreen(world.Min()), ToScreen(world.Max())); }

    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    /// For the host: the surface is different now.
    void Change(Vec2i pixelSize, float dpi, Insets cutOuts = {});
    /// Canvases hear it first, so they have their new size when the game's listeners run.
    Event<> OnCanvasesMustFit;
    Event<> OnChanged;

private:
    Vec2i size_{540, 1170};
    float dpi_ = 0;
    Insets cutOuts_;
    int targetFrameRate_ = 60;
};

/// The density that a window of this size reports: a phone's, or a tablet's when it is 3:4 or wider.
float DensityFor(Vec2i pixelSize);

}  // namespace mosaria
