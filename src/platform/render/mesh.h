#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/maths.h"

namespace mosaria {

struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
    /// These two mean whatever the material's shader makes of them.
    Vec2 uv2{0};
    Vec4 extra{0};
};

/// Triangles, three indices each, in either winding.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Appends the corners in the order bottom left, top left, top right, bottom right.
    void AddQuad(const Rect& rect, const Rect& uv, Color color);
};

}  // namespace mosaria
