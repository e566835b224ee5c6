#pragma once

#include "platform/ui/image.h"

namespace mosaria {

/// The map's background. It covers its node, cropped so that the horizon lies as high on a tablet as on a phone.
class JourneyScenery : public RawImage {
public:
    /// The horizon's height, as a share of the picture's and of the node's.
    static constexpr float kHorizon = 0.78f;

    /// The part of the picture that lies under a rectangle of this node's space. Needs a texture.
    Rect UvUnder(const Rect& rect) const;

    void Paint(Painter& painter) override;
};

/// Repeats the scenery behind its node, solid at the top and clear at the bottom, so that whatever scrolls between
/// the two fades into the distance.
class HorizonHaze : public Graphic {
public:
    /// `ground` is the colour behind the scenery, which shows when that has no picture.
    HorizonHaze(const JourneyScenery& scenery, Color ground) : scenery_(scenery), ground_(ground) {}

    void Paint(Painter& painter) override;

private:
    const JourneyScenery& scenery_;
    Color ground_;
};

}  // namespace mosaria
