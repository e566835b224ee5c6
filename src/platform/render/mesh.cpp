/*
 * Appends a quad as four vertices and two triangles that share a diagonal.
 */
#include "platform/render/mesh.h"

namespace mosaria {

void Mesh::AddQuad(const Rect& rect, const Rect& uv, Color color) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({rect.Min(), uv.Min(), color});
    vertices.push_back({{rect.Left(), rect.Top()}, {uv.Left(), uv.Top()}, color});
    vertices.push_back({rect.Max(), uv.Max(), color});
    vertices.push_back({{rect.Right(), rect.Bottom()}, {uv.Right(), uv.Bottom()}, color});
    // Offset by the vertices already there: after one quad, the next gets 4, 5, 6, 6, 7, 4.
    for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) indices.push_back(first + corner);
}

}  // namespace mosaria
