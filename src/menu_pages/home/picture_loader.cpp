#include "menu_pages/home/picture_loader.h"

#include "platform/ui/image.h"
#include "services/media/texture_service.h"

namespace mosaria {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void PictureLoader::RequestThumbnail(const std::string& url, Arrived onArrived) {
    Request(url, TextureService::kThumbnailSize, false, std::move(onArrived));
}

void PictureLoader::RequestCover(const std::string& url, Arrived onArrived) {
    Request(url, TextureService::kFullSize, true, std::move(onArrived));
}

void PictureLoader::Request(const std::string& url, int size, bool keepForGood, Arrived onArrived) {
    request_.Reset();
    TextureService* textures = TextureService::Instance();
    if (!textures) return;
    textures->RequestTexture(url, size, keepForGood, request_, [onArrived = std::move(onArrived)](TexturePtr texture) {
        if (texture) onArrived(std::move(texture));
    });
}

void PictureLoader::Show(RawImage& image, TexturePtr texture, bool fadeIn) {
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
