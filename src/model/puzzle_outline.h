#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/maths.h"

namespace mosaria {

enum class BezierPointMode : std::int32_t { Broken = 0, Continuous = 1 };

/// An anchor of a curve. Its handles are relative to it: the left one comes in, the right one goes out.
struct BezierPoint {
    Vec2 position{0};
    Vec2 leftControlPoint{0};
    Vec2 rightControlPoint{0};
    BezierPointMode mode = BezierPointMode::Broken;

    /// On a continuous point, these keep the other handle opposite.
    void SetLeftControlPoint(Vec2 handle);
    void SetRightControlPoint(Vec2 handle);
    /// About the origin. Quarter turns are exact, so that a layout is the same on every machine.
    void Rotate(float angle);
    void FlipControlPoints();

    bool operator==(const BezierPoint&) const = default;
};

/// One side of a piece: a chain of cubic Bezier segments. It is usable from two points on.
struct Edge {
    /// The chords that measure one segment.
    static constexpr int PointsPerBezierLine = 35;

    std::vector<BezierPoint> points;
    /// One fewer than there are points.
    std::vector<float> segmentsLength;

    float TotalLength() const;
    /// Measures the segments afresh.
    void UpdateLength();
    /// `t` runs from 0 at point `segment` to 1 at the next point.
    Vec2 PointOnSegment(int segment, float t) const;
    static Vec2 GetBezierPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

    bool operator==(const Edge&) const = default;
};

/// Sides are numbered top 0, right 1, bottom 2, left 3.
inline constexpr int kEdgesPerCell = 4;

/// The outline of one cell, running clockwise, in a frame where the cell spans -0.5 to 0.5 with y up.
struct Polygon {
    /// Column and row; row 0 is the bottom one.
    Vec2i location{0};
    std::array<Edge, kEdgesPerCell> edges;

    bool operator==(const Polygon&) const = default;
};

/// A generated layout. Saves hold no outlines: a resumed puzzle generates the same layout again.
struct PuzzleData {
    /// Row by row, from the bottom.
    std::vector<Polygon> polygons;
    int rows = 0;
    int columns = 0;
    std::string puzzleId;
    std::string settingsId;
    /// Not the generator's: whoever starts the puzzle fills it in for the save.
    std::string pictureURL;
};

}  // namespace mosaria
