#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/maths.h"
#include "platform/core/result.h"

namespace mosaria {

/// A picture in main memory: four bytes a pixel (red, green, blue, straight alpha), top row first, no padding.
/// Everything in this header is safe on any thread and needs no running application.
struct Bitmap {
    Vec2i size{0};
    std::vector<std::uint8_t> pixels;

    static Bitmap Filled(Vec2i size, Color color);
    /// `y` counts from the top.
    Color At(int x, int y) const;
};

/// Reads a PNG, JPEG or WebP. Other bytes, a picture that is cut short and one that claims absurd dimensions are
/// failures. One with a side above `maxSide` is scaled down to it.
Result<Bitmap> DecodeImage(std::string_view bytes, int maxSide = 8192);
/// Draws an SVG so that it fits `size`, keeping its shape.
Result<Bitmap> RasteriseSvg(std::string_view svg, Vec2i size);

Result<std::string> EncodePng(const Bitmap& bitmap);
Result<std::string> EncodeJpeg(const Bitmap& bitmap, int quality = 90);

/// `topLeft` and `size` are clamped to the picture.
Bitmap Cropped(const Bitmap& bitmap, Vec2i topLeft, Vec2i size);
/// Smooth when growing, and free of aliasing when shrinking.
Bitmap Resized(const Bitmap& bitmap, Vec2i size);

}  // namespace mosaria
