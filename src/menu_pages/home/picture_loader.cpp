/*
 * Loads one picture at a time and shows it, with a fade if asked. Each new request or Clear first
 * resets the former request, and Show ends the former fade.
 */
#include "menu_pages/home/picture_loader.h"

#include "platform/ui/image.h"

namespace mosaria {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void PictureLoader::RequestThumbnail(std::string_view pictureId, std::string url, PictureArrived onArrived) {
    request_.Reset();
    // The qualified name reaches the free function; without it the call would look up this method.
    mosaria::RequestThumbnail(pictureId, std::move(url), request_, std::move(onArrived));
}

void PictureLoader::RequestCover(std::string url, PictureArrived onArrived) {
    request_.Reset();
    mosaria::RequestCover(std::move(url), request_, std::move(onArrived));
}

void PictureLoader::Show(RawImage& image, TexturePtr texture, bool fadeIn) {
    // A fade still running would go on changing the alpha set below.
    StopFade();
    image.SetTexture(std::move(texture));
    image.SetAlpha(fadeIn ? 0 : 1);
    if (fadeIn) activeTween_ = TweenAlpha(image, 1, kFadeSeconds);
}

void PictureLoader::Clear(RawImage& image) {
    request_.Reset();
    Show(image, nullptr, false);
}

}  // namespace mosaria
