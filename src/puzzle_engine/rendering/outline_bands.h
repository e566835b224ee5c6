#pragma once

#include <span>
#include <vector>

#include "platform/render/mesh.h"

namespace mosaria {

struct PieceGeometry;

/// Ribbons of few triangles that follow the pieces' outlines in mask space.
class OutlineBands {
public:
    explicit OutlineBands(std::span<const PieceGeometry> pieces);

    /// Covers everything within `reach` of the outlines that lie in `area`. Its texture coordinates run from 0 to 1
    /// across `textureView`.
    Mesh ToMesh(float reach, const Rect& area, const Rect& textureView) const;

private:
    std::vector<std::vector<Vec2>> rings_;
};

}  // namespace mosaria
