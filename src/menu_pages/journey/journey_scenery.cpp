/*
 * Paints the map's background and a fading copy of it from one shared mapping. UvUnder turns node
 * positions into picture positions, and because the haze asks the scenery for its own rectangle
 * there, the two pictures line up without a seam.
 */
#include "menu_pages/journey/journey_scenery.h"

#include "platform/render/painter.h"

namespace mosaria {

Rect JourneyScenery::UvUnder(const Rect& rect) const {
    const Rect whole = GetNode().LocalRect();
    Rect crop = CoverCrop(GetTexture()->Size(), whole.Size());
    // Keeps the horizon at the same share of the crop as of the picture: with a crop height of
    // 0.5, y is 0.39, and 0.39 + 0.78 * 0.5 = 0.78.
    crop.y = kHorizon * (1 - crop.height);
    const auto toUv = [&](Vec2 point) { return crop.Min() + (point - whole.Min()) / whole.Size() * crop.Size(); };
    return Rect::FromCorners(toUv(rect.Min()), toUv(rect.Max()));
}

void JourneyScenery::Paint(Painter& painter) {
    const Rect rect = GetNode().LocalRect();
    if (GetTexture()) painter.Draw({.rect = rect, .texture = GetTexture().get(), .uv = UvUnder(rect)});
}

void HorizonHaze::Paint(Painter& painter) {
    if (!scenery_.GetTexture())
        return painter.Draw({.rect = GetNode().LocalRect(), .top = ground_, .bottom = ground_.WithAlpha(0)});
    painter.Draw({.rect = GetNode().LocalRect(),
                  .texture = scenery_.GetTexture().get(),
                  .uv = scenery_.UvUnder(GetNode().RectIn(scenery_.GetNode())),
                  .bottom = Color::White().WithAlpha(0)});
}

}  // namespace mosaria
