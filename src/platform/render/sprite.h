#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/texture.h"

namespace mosaria {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// What an Image shows: part of a texture, or a drawing that is rasterised at whatever size it has on screen.
class Sprite {
public:
    /// `border` (in the texture's pixels) is the frame that a sliced image does not stretch.
    static SpritePtr FromTexture(TexturePtr texture, Rect uv = Rect::Unit(), Insets border = {});

    /// Null when `svg` does not say how large it is.
    static SpritePtr FromSvg(std::string svg);

    /// In pixels, or in the drawing's own units.
    Vec2 NativeSize() const { return nativeSize_; }
    Rect Uv() const { return uv_; }
    Insets Border() const { return border_; }

    /// Null for a drawing.
    const TexturePtr& GetTexture() const { return texture_; }
    bool IsDrawing() const { return !svg_.empty(); }
    /// A drawing with `pixelsPerUnit` pixels for each of its own units. Recent results are shared.
    TexturePtr Rasterise(float pixelsPerUnit) const;

private:
    TexturePtr texture_;
    Rect uv_ = Rect::Unit();
    Insets border_;
    std::string svg_;
    std::size_t svgHash_ = 0;
    Vec2 nativeSize_{0};
};

/// An SVG or a picture among the resources, such as "icons/back"; loaded once per run. A missing one is logged and
/// gives null. Draw an icon in white: the image's colour then tints it.
SpritePtr LoadSprite(std::string_view path);

}  // namespace mosaria
