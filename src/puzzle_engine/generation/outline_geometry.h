#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/puzzle_outline.h"

// A ring is a closed outline that runs clockwise and does not cross itself.

namespace mosaria {

constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// `count` samples from one end of the edge to the other, less those that lie in line with their neighbours.
std::vector<Vec2> SampleEdge(const Edge& edge, int count);

/// Every point moved outwards by `distance`, along the bisector of its corner.
std::vector<Vec2> Dilated(std::span<const Vec2> ring, float distance);

/// Two triangles fewer than the ring has points, as indices into it.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> ring);

}  // namespace mosaria
