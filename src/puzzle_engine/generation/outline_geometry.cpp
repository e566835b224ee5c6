#include "puzzle_engine/generation/outline_geometry.h"

#include <algorithm>

namespace mosaria {
namespace {

/// The cosine of the slightest bend that keeps its sample.
constexpr float kStraightEnough = 0.9999f;

void AppendThinned(std::vector<Vec2>& points, Vec2 next) {
    const std::size_t count = points.size();
    if (count >= 2 && glm::dot(glm::normalize(next - points[count - 1]),
                               glm::normalize(points[count - 1] - points[count - 2])) > kStraightEnough)
        points.pop_back();
    points.push_back(next);
}

bool IsStrictlyInside(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a - c, point - c) < 0 && Cross(b - a, point - a) < 0 && Cross(c - b, point - b) < 0;
}

/// A ring from which corners are cut off one by one.
class EarClipper {
public:
    explicit EarClipper(std::span<const Vec2> ring) : ring_(ring) {
        const auto count = static_cast<std::uint32_t>(ring.size());
        for (std::uint32_t i = 0; i < count; ++i) links_.push_back({(i + count - 1) % count, (i + 1) % count});
        for (std::uint32_t i = 0; i < count; ++i)
            if (!IsConvex(i)) reflex_.push_back(i);
    }

    std::uint32_t Next(std::uint32_t corner) const { return links_[corner].next; }

    /// If any corner lies in the triangle, a reflex one does, so only those are looked at.
    bool IsEar(std::uint32_t corner) const {
        const Vec2 a = ring_[links_[corner].previous], b = ring_[corner], c = ring_[Next(corner)];
        return IsConvex(corner) &&
               std::ranges::none_of(reflex_, [&](auto other) { return IsStrictlyInside(ring_[other], a, b, c); });
    }

    void Clip(std::uint32_t corner, std::vector<std::uint32_t>& triangles) {
        const auto [previous, next] = links_[corner];
        triangles.insert(triangles.end(), {previous, corner, next});
        const bool wasReflex[] = {!IsConvex(previous), !IsConvex(next)};
        links_[previous].next = next;
        links_[next].previous = previous;
        if (wasReflex[0] && IsConvex(previous)) std::erase(reflex_, previous);
        if (wasReflex[1] && IsConvex(next)) std::erase(reflex_, next);
    }

private:
    struct Links {
        std::uint32_t previous;
        std::uint32_t next;
    };

    bool IsConvex(std::uint32_t corner) const {
        return Cross(ring_[links_[corner].previous] - ring_[corner], ring_[Next(corner)] - ring_[corner]) >= 0;
    }

    std::span<const Vec2> ring_;
    std::vector<Links> links_;
    std::vector<std::uint32_t> reflex_;
};

}  // namespace

std::vector<Vec2> SampleEdge(const Edge& edge, int count) {
    std::vector<Vec2> points;
    if (count < 2 || edge.segmentsLength.empty()) return points;
    points.reserve(count);
    const int lastSegment = static_cast<int>(edge.segmentsLength.size()) - 1;
    const float step = edge.TotalLength() / (count - 1);
    int segment = 0;
    float along = 0;
    for (int sample = 0; sample < count - 1; ++sample, along += step) {
        while (segment < lastSegment && along >= edge.segmentsLength[segment]) along -= edge.segmentsLength[segment++];
        AppendThinned(points, edge.PointOnSegment(segment, Clamp01(along / edge.segmentsLength[segment])));
    }
    AppendThinned(points, edge.points.back().position);
    return points;
}

std::vector<Vec2> Dilated(std::span<const Vec2> ring, float distance) {
    const std::size_t count = ring.size();
    std::vector<Vec2> dilated(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The bisector is taken as the normal of the mean direction, which stays exact on a straight stretch.
        const Vec2 in = glm::normalize(ring[i] - ring[(i + count - 1) % count]);
        const Vec2 out = glm::normalize(ring[(i + 1) % count] - ring[i]);
        const Vec2 along = glm::normalize(in + out);
        dilated[i] = ring[i] + Vec2(-along.y, along.x) * distance;
    }
    return dilated;
}

std::vector<std::uint32_t> Triangulate(std::span<const Vec2> ring) {
    std::vector<std::uint32_t> triangles;
    triangles.reserve(3 * ring.size());
    EarClipper clipper(ring);
    std::uint32_t corner = 0;
    for (std::size_t left = ring.size(); left >= 3; --left) {
        // A ring that crosses itself may have no ear; after one full round any corner will do.
        for (std::size_t tried = 0; tried < left && !clipper.IsEar(corner); ++tried) corner = clipper.Next(corner);
        clipper.Clip(corner, triangles);
        // Skipping a corner gives compact triangles; a fan of slivers would be slow to draw.
        corner = clipper.Next(clipper.Next(corner));
    }
    return triangles;
}

}  // namespace mosaria
