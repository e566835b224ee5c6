#include "puzzle_engine/rendering/outline_bands.h"

#include <algorithm>

#include "puzzle_engine/generation/outline_geometry.h"
#include "puzzle_engine/generation/puzzle_mesh_data_job.h"

namespace mosaria {
namespace {

/// How far, in cells, the middle of a band may stray from its outline; the band is that much wider.
constexpr float kTolerance = 0.01f;
/// Keeps a band from growing a long spike at a sharp corner.
constexpr float kLongestMitre = 2;

std::vector<Vec2> Simplified(std::span<const Vec2> ring) {
    std::vector<Vec2> kept{ring.front()};
    std::size_t from = 0;
    for (std::size_t to = 2; to <= ring.size(); ++to) {
        const Vec2 chord = glm::normalize(ring[to % ring.size()] - ring[from]);
        const auto strays = [&](Vec2 point) { return std::abs(Cross(chord, point - ring[from])) > kTolerance; };
        if (std::ranges::none_of(ring.subspan(from, to - from), strays)) continue;
        from = to - 1;
        kept.push_back(ring[from]);
    }
    return kept;
}

/// From a corner to where its two sides meet when both are moved out by 1.
Vec2 Mitre(Vec2 before, Vec2 corner, Vec2 after) {
    const Vec2 in = glm::normalize(corner - before);
    const Vec2 along = glm::normalize(in + glm::normalize(after - corner));
    return Vec2(-along.y, along.x) / std::max(glm::dot(along, in), 1 / kLongestMitre);
}

}  // namespace

OutlineBands::OutlineBands(std::span<const PieceGeometry> pieces) {
    for (const PieceGeometry& piece : pieces) rings_.push_back(Simplified(piece.points));
}

Mesh OutlineBands::ToMesh(float reach, const Rect& area, const Rect& textureView) const {
    Mesh mesh;
    for (const std::vector<Vec2>& ring : rings_) {
        if (!area.Contains(ring.front())) continue;
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        const auto count = static_cast<std::uint32_t>(ring.size());
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t next = (i + 1) % count;
            const Vec2 out = Mitre(ring[(i + count - 1) % count], ring[i], ring[next]) * (reach + kTolerance);
            for (const Vec2 point : {ring[i] - out, ring[i] + out})
                mesh.vertices.push_back({.position = point, .uv = (point - textureView.Min()) / textureView.Size()});
            const std::uint32_t here = first + 2 * i, there = first + 2 * next;
            mesh.indices.insert(mesh.indices.end(), {here, here + 1, there, there, here + 1, there + 1});
        }
    }
    return mesh;
}

}  // namespace mosaria
