#pragma once

#include <cstdint>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace mosaria {

/// Everything in the game is flat, with x to the right and y up. Angles are degrees, counter-clockwise.
using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;
using Vec4 = glm::vec4;

/// An upright rectangle from its bottom-left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static constexpr Rect Unit() { return {0, 0, 1, 1}; }

    constexpr float Left() const { return x; }
    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y; }
    constexpr float Top() const { return y + height; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {Right(), Top()}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    /// Zero when it is empty.
    constexpr float Area() const { return IsEmpty() ? 0 : width * height; }

    /// The left and bottom edges count as inside, the right and top edges do not.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Top(); }
    /// Smaller by `by` on every side; larger when it is negative.
    constexpr Rect Inset(Vec2 by) const { return {x + by.x, y + by.y, width - 2 * by.x, height - 2 * by.y}; }
    /// Empty when the two do not overlap.
    Rect Intersection(const Rect& other) const {
        return FromCorners(glm::max(Min(), other.Min()), glm::min(Max(), other.Max()));
    }
    /// The smallest rectangle that holds both.
    Rect Union(const Rect& other) const {
        return FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }

    bool operator==(const Rect&) const = default;
};

/// The smallest rectangle of whole pixels that holds `rect`.
inline Rect WholePixelsAround(const Rect& rect) {
    return Rect::FromCorners(glm::floor(rect.Min()), glm::ceil(rect.Max()));
}

/// Distances inwards from the four sides of a rectangle.
struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Insets All(float by) { return {by, by, by, by}; }
    bool operator==(const Insets&) const = default;
};

/// Channels from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
        return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
                static_cast<float>(rgb & 0xFF) / 255, alpha};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

/// Maps points of one space into another.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Point(Vec2 p) const { return origin + Direction(p); }
    /// The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;
    /// A map that has collapsed (scale 0) has no inverse; it gives one that sends every point to the origin.
    Affine Inverse() const;
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
};

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// None of the three clamps `t`, and all give exactly `to` at 1.
constexpr float Lerp(float from, float to, float t) {
    return from * (1 - t) + to * t;
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}
constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

inline float SquaredLength(Vec2 v) {
    return glm::dot(v, v);
}

Vec2 Rotated(Vec2 v, float degrees);

/// One step of a critically damped spring that takes about `smoothTime` to reach `target` and never passes it.
/// The caller keeps `velocity` from step to step.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float seconds);

/// The largest centred part, in 0..1 coordinates, of a picture of `pictureSize` that has the shape of `frameSize`.
Rect CoverCrop(Vec2 pictureSize, Vec2 frameSize);

}  // namespace mosaria
