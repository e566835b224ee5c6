/*
 * Models an outline edge as cubic Bezier segments between neighbouring points and measures them.
 * Handles are offsets from their point, so turning a point turns all three vectors alike.
 * TotalLength only sums stored lengths, so UpdateLength must run after the points change.
 */
#include "model/puzzle_outline.h"

#include <cmath>
#include <numeric>

namespace mosaria {
namespace {

Vec2 Turned(Vec2 v, float degrees) {
    const float quarters = degrees / 90;
    if (quarters != std::round(quarters)) return Rotated(v, degrees);
    // Swapping coordinates keeps quarter turns free of rounding error. The mask also handles
    // negative angles: -90 gives -1 & 3 = 3 turns, the same as 270.
    for (int left = static_cast<int>(quarters) & 3; left > 0; --left) v = {-v.y, v.x};
    return v;
}

}  // namespace

void BezierPoint::SetLeftControlPoint(Vec2 handle) {
    leftControlPoint = handle;
    // Mirroring the handle keeps the curve smooth through the point; in other modes the two sides
    // move independently.
    if (mode == BezierPointMode::Continuous) rightControlPoint = -handle;
}

void BezierPoint::SetRightControlPoint(Vec2 handle) {
    rightControlPoint = handle;
    if (mode == BezierPointMode::Continuous) leftControlPoint = -handle;
}

void BezierPoint::Rotate(float angle) {
    position = Turned(position, angle);
    leftControlPoint = Turned(leftControlPoint, angle);
    rightControlPoint = Turned(rightControlPoint, angle);
}

void BezierPoint::FlipControlPoints() {
    std::swap(leftControlPoint, rightControlPoint);
}

float Edge::TotalLength() const {
    return std::accumulate(segmentsLength.begin(), segmentsLength.end(), 0.0f);
}

void Edge::UpdateLength() {
    if (points.size() < 2) return;
    segmentsLength.assign(points.size() - 1, 0);
    for (int segment = 0; segment < std::ssize(segmentsLength); ++segment) {
        Vec2 previous = points[segment].position;
        for (int chord = 1; chord <= PointsPerBezierLine; ++chord) {
            const Vec2 next = PointOnSegment(segment, static_cast<float>(chord) / PointsPerBezierLine);
            // Adds straight chords, so the result approaches the curve's length from below.
            segmentsLength[segment] += glm::distance(previous, next);
            previous = next;
        }
    }
}

Vec2 Edge::PointOnSegment(int segment, float t) const {
    // Needs a following point, so `segment` may be at most points.size() - 2.
    const BezierPoint& from = points[segment];
    const BezierPoint& to = points[segment + 1];
    return GetBezierPoint(from.position, from.position + from.rightControlPoint, to.position + to.leftControlPoint,
                          to.position, t);
}

Vec2 Edge::GetBezierPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

}  // namespace mosaria
