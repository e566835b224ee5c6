#include "platform/render/texture.h"

#include <atomic>
#include <bit>
#include <cstring>
#include <map>

#include <GLES3/gl3.h>

#include "platform/core/changes.h"
#include "platform/core/jobs.h"
#include "platform/core/large_blocks.h"
#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "platform/core/run_state.h"
#include "platform/io/resources.h"
#include "platform/render/gpu.h"

namespace mosaria {

/// A picture as GL wants it: premultiplied, bottom row first. It can be made on any thread.
struct Texels {
    explicit Texels(const Bitmap& bitmap) : size(bitmap.size), bytes(bitmap.pixels.size()) {
        const std::size_t rowBytes = std::size_t{4} * size.x;
        for (int y = 0; y < size.y; ++y)
            std::memcpy(&bytes[y * rowBytes], &bitmap.pixels[(size.y - 1 - y) * rowBytes], rowBytes);
        for (std::uint8_t *pixel = bytes.data(), *end = pixel + bytes.size(); pixel != end; pixel += 4) {
            const int alpha = pixel[3];
            if (alpha == 255) continue;
            isOpaque = false;
            for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
        }
    }

    TexturePtr Upload(TextureOptions options) const {
        TexturePtr texture(new Texture(size, PixelFormat::RGBA8, bytes.data()));
        texture->isOpaque_ = isOpaque;
        if (options.repeat) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        }
        if (options.mipmaps) texture->GenerateMipmaps();
        return texture;
    }

    Vec2i size;
    std::vector<std::uint8_t> bytes;
    bool isOpaque = true;
};

namespace {

// Stamps tell textures apart across runs too, so they need not start afresh with each.
std::atomic<std::uint64_t> latestStamp{0};

struct LoadedTextures {
    std::map<std::tuple<std::string, bool, bool>, std::weak_ptr<Texture>> byPathAndOptions;
};

Texels TexelsWithin(const Bitmap& bitmap, int maxSide) {
    if (bitmap.pixels.empty()) return Texels(Bitmap::Filled({1, 1}, Color::Clear()));
    const int longerSide = std::max(bitmap.size.x, bitmap.size.y);
    if (longerSide <= maxSide) return Texels(bitmap);
    return Texels(Resized(bitmap, glm::max(bitmap.size * maxSide / longerSide, 1)));
}

}  // namespace

Texture::Texture(Vec2i size, PixelFormat format, const void* pixels)
    : gpu_(Gpu::Current().weak_from_this()), id_(Gpu::Current().CreateTexture()), size_(size) {
    Restamp();
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (format == PixelFormat::RGBA8) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        return;
    }
    // The other formats are masks of up to tens of megabytes. Room for their smaller levels is taken at once, because
    // adding it later allocates and copies the whole texture a second time.
    const int levels = std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)));
    glTexStorage2D(GL_TEXTURE_2D, levels, format == PixelFormat::R8 ? GL_R8 : GL_RG8, size.x, size.y);
}

Texture::~Texture() {
    if (const auto gpu = gpu_.lock()) gpu->DeleteTexture(id_);
}

TexturePtr Texture::FromBitmap(const Bitmap& bitmap, TextureOptions options) {
    return TexelsWithin(bitmap, MaxSide()).Upload(options);
}

TexturePtr Texture::Target(Vec2i size, PixelFormat format) {
    return TexturePtr(new Texture(glm::clamp(size, 1, MaxSide()), format, nullptr));
}

int Texture::MaxSide() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

void Texture::GenerateMipmaps() {
    if (!Id()) return;
    glBindTexture(GL_TEXTURE_2D, id_);
    glGenerateMipmap(GL_TEXTURE_2D);
    // Blending two levels would double the cost of every sample on a software rasteriser.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    hasMipmaps_ = true;
    Restamp();
    MarkChanged();
}

void Texture::Restamp() {
    stamp_ = ++latestStamp;
}

int Texture::LevelFor(Vec2 uvPerPixel) const {
    // GL would take the nearest level, which blurs whenever that is the smaller one. Shrinking a level by up to this
    // much still reads every one of its pixels.
    constexpr float kMostShrinking = 1.8f;
    if (!hasMipmaps_) return 0;
    const Vec2 texels = glm::abs(uvPerPixel) * Vec2(size_);
    return static_cast<int>(std::ceil(std::log2(std::max({texels.x, texels.y, kMostShrinking}) / kMostShrinking)));
}

TexturePtr LoadTexture(std::string_view path, TextureOptions options) {
    auto& shared = PerRun<LoadedTextures>().byPathAndOptions[{std::string(path), options.mipmaps, options.repeat}];
    if (TexturePtr texture = shared.lock()) return texture;

    const Result<std::string> bytes = ReadResource(path);
    const Result<Bitmap> bitmap = bytes ? DecodeImage(*bytes) : bytes.Error();
    if (!bitmap) {
        LogWarning("No picture {}: {}", path, bitmap.Error().message);
        return nullptr;
    }
    TexturePtr texture = Texture::FromBitmap(*bitmap, options);
    texture->name = path;
    shared = texture;
    return texture;
}

Routine PrepareMipmapBuilding() {
    // The code differs with the format, with whether the sides are powers of two, and for levels after the second.
    constexpr Vec2i kSizes[] = {{37, 37}, {32, 32}};
    constexpr PixelFormat kFormats[] = {PixelFormat::R8, PixelFormat::RG8, PixelFormat::RGBA8};
    for (const Vec2i size : kSizes) {
        for (const PixelFormat format : kFormats) {
            Texture::Target(size, format)->GenerateMipmaps();
            // Each kind takes up to a tenth of a second, the frame clock's longest step. One a frame, nothing that
            // waits for frame time waits longer for them.
            co_await NextFrame();
        }
    }
}

Task<TexturePtr> PrepareTexture(Bitmap bitmap, TextureOptions options) {
    const auto reserve = std::make_shared<WarmReserve>(bitmap.pixels.size());
    auto preparing = RunOnWorker([bitmap = std::move(bitmap), maxSide = Texture::MaxSide(), reserve] {
        reserve->Touch();
        return TexelsWithin(bitmap, maxSide);
    });
    const Texels texels = co_await preparing;
    reserve->Release();
    co_return texels.Upload(options);
}

Task<TexturePtr> DecodeTexture(std::string bytes, TextureOptions options) {
    constexpr int kLargestUsefulSide = 8192;
    const int maxSide = std::min(Texture::MaxSide(), kLargestUsefulSide);
    auto decoding = RunOnWorker([bytes = std::move(bytes), maxSide]() -> Result<Texels> {
        const Result<Bitmap> bitmap = DecodeImage(bytes, maxSide);
        if (!bitmap) return bitmap.Error();
        return Texels(*bitmap);
    });
    const Result<Texels> texels = co_await decoding;
    if (texels) co_return texels->Upload(options);
    LogWarning("A picture does not decode: {}", texels.Error().message);
    co_return nullptr;
}

}  // namespace mosaria
