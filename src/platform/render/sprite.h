#pragma once

#include <memory>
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

    /// In pixels, or in the drawing's own units.
    Vec2 NativeSize() const;
};

/// An SVG or a picture among the resources, such as "icons/back"; loaded once per run. A missing one is logged and
/// gives null. Draw an icon in white: the image's colour then tints it.
SpritePtr LoadSprite(std::string_view path);

}  // namespace mosaria
