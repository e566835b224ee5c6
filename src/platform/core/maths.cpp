/*
 * Implements the longer geometry functions: building, bounding and inverting affine maps, turning
 * vectors, damped motion and picture cropping.
 */
#include "platform/core/maths.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace mosaria {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2(1, 0) : Rotated({1, 0}, degrees);
    // The y axis is the unit x axis turned a quarter left, (x, y) to (-y, x), before each gets its
    // own scale.
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 corner = Point(rect.Min());
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // A side that points left or down pulls the minimum with it. Turned by 90 degrees, a 2 by 1
    // rectangle at the origin has across (0, 2) and up (-1, 0), giving {-1, 0, 1, 2}.
    const Vec2 min = corner + glm::min(across, 0.0f) + glm::min(up, 0.0f);
    const Vec2 size = glm::abs(across) + glm::abs(up);
    return {min.x, min.y, size.x, size.y};
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Also turns away subnormal, infinite and NaN determinants.
    if (!std::isnormal(determinant)) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Vec2 Rotated(Vec2 v, float degrees) {
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float seconds) {
    // `smoothTime` must not be zero.
    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * seconds);
    const Vec2 offset = current - target;
    const Vec2 drift = (velocity + frequency * offset) * seconds;
    const Vec2 nextOffset = (offset + drift) * decay;
    // A negative dot product means the step crossed the target, so it stops there with no velocity
    // left.
    const bool hasPassed = glm::dot(offset, nextOffset) < 0;
    velocity = hasPassed ? Vec2(0) : (velocity - frequency * drift) * decay;
    return hasPassed ? target : target + nextOffset;
}

Rect CoverCrop(Vec2 pictureSize, Vec2 frameSize) {
    if (pictureSize.x <= 0 || pictureSize.y <= 0 || frameSize.x <= 0 || frameSize.y <= 0) return Rect::Unit();
    const float frame = frameSize.x / frameSize.y;
    const float picture = pictureSize.x / pictureSize.y;
    // A 400 by 200 picture in a square frame has ratios 2 and 1, so it keeps half its width:
    // {0.25, 0, 0.5, 1}.
    const Vec2 size = frame < picture ? Vec2(frame / picture, 1) : Vec2(1, picture / frame);
    return {(1 - size.x) / 2, (1 - size.y) / 2, size.x, size.y};
}

}  // namespace mosaria
