#pragma once

#include "platform/ui/image.h"

namespace mosaria {

/// A rectangle with its corners cut to fans of `trianglesPerCorner`; the radius is limited to what fits.
Mesh BuildRoundedMesh(const Rect& rect, const Rect& uv, float radius, int trianglesPerCorner, Color color);

/// An image whose corners are rounded by its mesh. Where smooth edges matter, Image::SetCornerRadius does better.
class SimpleRoundedImage : public Image {
public:
    static constexpr int MaxTriangleNum = 200;
    static constexpr int MinTriangleNum = 1;

    using Image::Image;

    float Radius = 0;
    int TriangleNum = 8;

private:
    bool BuildCustomMesh(Mesh& mesh) override;
};

}  // namespace mosaria
