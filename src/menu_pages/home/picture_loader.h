#pragma once

#include <string>

#include "platform/tween/tween.h"
#include "services/media/picture_requests.h"

namespace mosaria {

class RawImage;

/// Brings pictures to an image that a list uses again and again. Only the picture asked for last ever arrives.
class PictureLoader {
public:
    /// Both give up the request under way.
    void RequestThumbnail(std::string_view pictureId, std::string url, PictureArrived onArrived);
    void RequestCover(std::string url, PictureArrived onArrived);

    void Show(RawImage& image, TexturePtr texture, bool fadeIn);
    /// Empties the image and gives up the request under way.
    void Clear(RawImage& image);
    void StopFade() { activeTween_.Stop(); }

private:
    Scope request_;
    Tween activeTween_;
};

}  // namespace mosaria
