/*
 * Makes sprites from textures or SVG text and keeps what LoadSprite has loaded for the rest of the
 * run. A drawing's size is read from its opening tag without a full parse, and its text is kept so
 * that Rasterise can draw it at the size asked for.
 */
#include "platform/render/sprite.h"

#include <charconv>
#include <map>

#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/io/resources.h"
#include "platform/render/raster.h"

namespace mosaria {
namespace {

struct LoadedSprites {
    std::map<std::string, SpritePtr, std::less<>> byPath;
};

/// The number at `index` in the value of an attribute of `tag`, or 0.
float AttributeNumber(std::string_view tag, std::string_view attribute, int index = 0) {
    std::size_t at = tag.find(attribute);
    while (at != tag.npos && !std::isspace(static_cast<unsigned char>(tag[at - 1]))) at = tag.find(attribute, at + 1);
    if (at == tag.npos) return 0;
    at += attribute.size();

    float number = 0;
    for (int read = 0; read <= index; ++read) {
        // From viewBox="0 0 24 32" index 2 gives 24. A value that is missing or no number makes
        // the result 0.
        at = std::min(tag.find_first_not_of("=\"', \t\r\n", at), tag.size());
        const auto [end, error] = std::from_chars(tag.data() + at, tag.data() + tag.size(), number);
        if (error != std::errc()) return 0;
        at = end - tag.data();
    }
    return number;
}

Vec2 SvgSize(std::string_view svg) {
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    const std::string_view tag = svg.substr(0, svg.find('>'));
    const Vec2 viewBox{AttributeNumber(tag, "viewBox", 2), AttributeNumber(tag, "viewBox", 3)};
    return viewBox.x > 0 ? viewBox : Vec2(AttributeNumber(tag, "width"), AttributeNumber(tag, "height"));
}

SpritePtr ReadSprite(std::string_view path) {
    const auto file = FindResource(path);
    // A path that is not found goes on to ReadResource, whose error then gives the reason in the
    // log.
    if (file && file->extension() != ".svg") return Sprite::FromTexture(LoadTexture(path, {.mipmaps = true}));
    Result<std::string> svg = ReadResource(path);
    const std::string reason = svg ? "it has no size" : svg.Error().message;
    SpritePtr sprite = svg ? Sprite::FromSvg(*std::move(svg)) : nullptr;
    if (!sprite) LogError("No sprite {}: {}", path, reason);
    return sprite;
}

}  // namespace

SpritePtr Sprite::FromTexture(TexturePtr texture, Rect uv, Insets border) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    // A mirrored uv has a negative size, hence the abs.
    sprite->nativeSize_ = Vec2(texture->Size()) * glm::abs(uv.Size());
    sprite->texture_ = std::move(texture);
    sprite->uv_ = uv;
    sprite->border_ = border;
    return sprite;
}

SpritePtr Sprite::FromSvg(std::string svg) {
    const Vec2 size = SvgSize(svg);
    const bool hasArea = size.x > 0 && size.y > 0;
    if (!hasArea) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->nativeSize_ = size;
    sprite->svgHash_ = std::hash<std::string>()(svg);
    sprite->svg_ = std::move(svg);
    return sprite;
}

TexturePtr Sprite::Rasterise(float pixelsPerUnit) const {
    // Capping the density rather than each side keeps the drawing's proportions.
    pixelsPerUnit = std::min(pixelsPerUnit, kMaxRasterSide / std::max(nativeSize_.x, nativeSize_.y));
    const Vec2i size = glm::max(glm::round(nativeSize_ * pixelsPerUnit), 1.0f);
    // The key holds the rounded size, so 24 units at a density of 2.0 or 2.01 share one raster of
    // 48 pixels.
    return CachedRaster(fmt::format("svg {} {}x{}", svgHash_, size.x, size.y), [&] {
        Result<Bitmap> bitmap = RasteriseSvg(svg_, size);
        if (bitmap) return *std::move(bitmap);
        LogError("A drawing cannot be rasterised: {}", bitmap.Error().message);
        return Bitmap{};
    });
}

SpritePtr LoadSprite(std::string_view path) {
    // A failed load stays as a null entry, so it is tried and logged once a run.
    const auto [entry, isNew] = PerRun<LoadedSprites>().byPath.try_emplace(std::string(path));
    if (isNew) entry->second = ReadSprite(path);
    return entry->second;
}

}  // namespace mosaria
