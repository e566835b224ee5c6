#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/shape.h"

namespace mosaria {

/// Rounds to whole pixels. Layouts often land on exact halves, where noise would otherwise decide from frame to frame.
Vec2 NearestPixel(Vec2 point);

/// A shape where it lies on the screen, in pixels, and the cheapest triangles that draw it.
class ScreenShape {
public:
    /// With `snap`, an upright shape moves its edges onto the nearest pixel boundaries.
    ScreenShape(const Shape& shape, const Affine& toScreen, float alpha, bool snap);

    /// Adds what lies within `clip`, a rectangle of whole pixels.
    void AddTo(DrawList& list, const Material* material, const Rect& clip) const;

    /// For cutting the shape out of a mesh of the same size: the whole fade lies inside it.
    void Shrink();
    EdgeKind GetEdge() const { return edge_; }
    /// Fills in what GetEdge needs at the vertex's position.
    void SetEdgeFields(GpuVertex& vertex) const;

private:
    void SnapToPixels();
    Vec2 HalfOnScreen() const;
    Vec2 FromCenter(Vec2 point) const;
    GpuVertex VertexAt(Vec2 point) const;
    void AddTurned(DrawList& list, DrawState state, const Rect& clip) const;
    void AddUpright(DrawList& list, const DrawState& rim, const Rect& clip) const;
    Rect FilledPart(const Rect& outer) const;

    const Shape& shape_;
    Vec4 top_;
    Vec4 bottom_;
    Vec2 center_;
    /// The shape's own axes, one pixel long.
    Vec2 right_;
    Vec2 up_;
    Vec2 half_;
    float radius_;
    float outline_;
    /// The edge goes from covered to clear over this distance, half of it on either side.
    float fade_;
    EdgeKind edge_;
    bool isUpright_;
    bool isSnapped_ = false;
};

}  // namespace mosaria
