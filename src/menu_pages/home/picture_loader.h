#pragma once

#include <functional>
#include <string>

#include "platform/render/texture.h"
#include "platform/tween/tween.h"

namespace mosaria {

class RawImage;

/// Brings pictures to an image that a list uses again and again. Only the picture asked for last ever arrives.
class PictureLoader {
public:
    using Arrived = std::function<void(TexturePtr)>;

    /// `onArrived` is not called when the picture cannot be had.
    void RequestThumbnail(const std::string& url, Arrived onArrived);
    /// At full size, and kept in memory for good.
    void RequestCover(const std::string& url, Arrived onArrived);

    void Show(RawImage& image, TexturePtr texture, bool fadeIn);
    /// Empties the image and gives up the request under way.
    void Clear(RawImage& image);
    void StopFade() { activeTween_.Stop(); }

private:
    void Request(const std::string& url, int size, bool keepForGood, Arrived onArrived);

    Scope request_;
    Tween activeTween_;
};

}  // namespace mosaria
