#pragma once

#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/core/maths.h"

namespace mosaria {

/// One thing that a frame drew, as the next frame compares it: a digest of all that decides its pixels, and the
/// screen pixels that it may touch.
struct DrawnItem {
    std::uint64_t look = 0;
    Rect bounds;

    bool operator==(const DrawnItem&) const = default;
};

/// Folds values into a look. Equal values give equal looks; different ones, different looks but by rare chance.
class LookDigest {
public:
    /// Only for types without padding, whose bytes are all value.
    template <class T>
        requires std::is_trivially_copyable_v<T>
    LookDigest& Add(const T& value) {
        return AddBytes(std::as_bytes(std::span<const T>(&value, 1)));
    }
    template <class T>
        requires std::is_trivially_copyable_v<T>
    LookDigest& AddAll(std::span<const T> values) {
        return AddBytes(std::as_bytes(values));
    }
    LookDigest& AddBytes(std::span<const std::byte> bytes);

    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 0x9E3779B97F4A7C15;
};

/// Where the pixels may differ when a frame that drew `after` replaces one that drew `before`, both back to front.
/// A pixel outside every rectangle is covered by the same items, drawn in the same order, in both frames.
std::vector<Rect> ChangedAreas(std::span<const DrawnItem> before, std::span<const DrawnItem> after);

/// A few rectangles on whole pixels, within `screen`, that hold every pixel of `areas`: `screen` itself when they
/// would cover most of it anyway, none when there are no areas.
std::vector<Rect> RegionToRedraw(std::span<const Rect> areas, const Rect& screen);

}  // namespace mosaria
