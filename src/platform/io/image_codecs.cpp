/*
 * Turns encoded pictures into Bitmaps and back through SDL_image, with an SDL_Surface in RGBA byte
 * order as the middle step. Decoding loads a surface from a memory stream, converts it if needed
 * and copies the pixels out, while encoding wraps the bitmap's own pixels and collects the output
 * in a string. DecodeImage has the header checked first, so the size limits apply before a decoder
 * allocates anything. SDL's last error becomes the text of a codec failure.
 */
#include <algorithm>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/io/bitmap.h"
#include "platform/io/image_header.h"

namespace mosaria {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr int kBytesPerPixel = 4;

Failure CodecFailure(std::string_view action) {
    return {fmt::format("Cannot {} the picture: {}", action, SDL_GetError())};
}

// The stream borrows `bytes`, which must stay alive until it is closed.
Stream Reading(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

/// A stream that can only append to `bytes`, which is all that the encoders do.
Stream Appending(std::string& bytes) {
    Stream stream(SDL_AllocRW(), SDL_RWclose);
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL counts written items, not bytes, so returning `count` reports complete success.
        return count;
    };
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    // SDL_RWclose only calls this function, so it has to free the stream itself. The string stays
    // with the caller.
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

Result<Bitmap> ToBitmap(Surface decoded) {
    if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32)
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // One check covers both a loader and a conversion that gave null.
    if (!decoded) return CodecFailure("decode");

    // Rows of four-byte pixels need no padding.
    const auto* first = static_cast<const std::uint8_t*>(decoded->pixels);
    // A 3 x 2 picture has a pitch of 12, so 24 bytes are copied.
    const std::size_t count = static_cast<std::size_t>(decoded->pitch) * decoded->h;
    return Bitmap{{decoded->w, decoded->h}, {first, first + count}};
}

// The loaders leave the stream open, so its owner still closes it.
SDL_Surface* Load(ImageFormat format, SDL_RWops* stream) {
    switch (format) {
        case ImageFormat::Png:
            return IMG_LoadPNG_RW(stream);
        case ImageFormat::Jpeg:
            return IMG_LoadJPG_RW(stream);
        case ImageFormat::WebP:
            return IMG_LoadWEBP_RW(stream);
    }
    return nullptr;
}

template <class Save>
Result<std::string> Encode(const Bitmap& bitmap, Save save) {
    // Only emptiness is checked: the caller must supply four bytes for each of the size.x * size.y
    // pixels.
    if (bitmap.pixels.empty()) return Failure{"Cannot encode an empty picture"};
    // The surface only borrows the pixels, and the encoders only read them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()),
                                                             bitmap.size.x, bitmap.size.y, 8 * kBytesPerPixel,
                                                             bitmap.size.x * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    if (!surface || save(surface.get(), Appending(bytes).get()) != 0) return CodecFailure("encode");
    return bytes;
}

}  // namespace

Result<Bitmap> DecodeImage(std::string_view bytes, int maxSide) {
    const auto header = ReadImageHeader(bytes);
    if (!header) return header.Error();
    Result<Bitmap> bitmap = ToBitmap({Load(header->format, Reading(bytes).get()), SDL_FreeSurface});
    if (!bitmap) return bitmap;

    const int longest = std::max(bitmap->size.x, bitmap->size.y);
    if (longest <= maxSide) return bitmap;
    // Scales the longer side to maxSide, rounding to nearest: 1000 x 333 with a maxSide of 100
    // becomes 100 x 33. The lower bound of 1 keeps thin pictures alive, as 1000 x 2 would
    // otherwise get a height of 0.
    return Resized(*bitmap, glm::max((bitmap->size * maxSide + longest / 2) / longest, 1));
}

Result<Bitmap> RasteriseSvg(std::string_view svg, Vec2i size) {
    if (svg.empty() || size.x < 1 || size.y < 1) return Failure{"Nothing to rasterise"};
    Result<Bitmap> bitmap = ToBitmap({IMG_LoadSizedSVG_RW(Reading(svg).get(), size.x, size.y), SDL_FreeSurface});
    // The rasteriser rounds its size up, which can add an empty row or column.
    if (bitmap && (bitmap->size.x > size.x || bitmap->size.y > size.y)) return Cropped(*bitmap, {0, 0}, size);
    return bitmap;
}

Result<std::string> EncodePng(const Bitmap& bitmap) {
    // The 0 tells SDL_image not to close the stream, which Encode's temporary already does.
    return Encode(bitmap, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

Result<std::string> EncodeJpeg(const Bitmap& bitmap, int quality) {
    return Encode(bitmap,
                  [&](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, 0, quality); });
}

}  // namespace mosaria
