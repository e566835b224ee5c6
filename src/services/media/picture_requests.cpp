/*
 * Offers two ways to a picture. The Request functions go through the texture service, which shares
 * and caches textures and answers by callback; the tasks bypass it and hand over a texture of the
 * caller's own. Built-in pictures are recognised by id and read from the app's resources instead
 * of the network.
 */
#include "services/media/picture_requests.h"

#include "platform/io/resources.h"
#include "services/content/category_picture_local_data.h"
#include "services/content/net_data_manager.h"
#include "services/media/texture_service.h"

namespace mosaria {
namespace {

// Used for downloaded and built-in play pictures alike, so both get mipmaps.
constexpr TextureOptions kPlayPicture{.mipmaps = true};

void Request(std::string url, int size, bool keepsForGood, const Owner& owner, PictureArrived onArrived) {
    TextureService* textures = TextureService::Instance();
    // Without a texture service the request is dropped and `onArrived` is not called.
    if (!textures) return;
    textures->RequestTexture(std::move(url), size, keepsForGood, owner,
                             [onArrived = std::move(onArrived)](TexturePtr texture) {
                                 // The service answers null for a picture it could not get;
                                 // stopping it here spares each screen the check.
                                 if (texture) onArrived(std::move(texture));
                             });
}

}  // namespace

void RequestThumbnail(std::string_view pictureId, std::string url, const Owner& owner, PictureArrived onArrived) {
    // A built-in picture never falls back on the address: if its resource does not load, nothing
    // arrives. When it does load, `onArrived` runs before this call returns.
    if (!CategoryPictureLocalData::Instance().HasPreSetPic(pictureId))
        Request(std::move(url), TextureService::kThumbnailSize, /*keepsForGood=*/false, owner, std::move(onArrived));
    else if (TexturePtr builtIn = TextureService::GetTextureByPicId(pictureId))
        onArrived(std::move(builtIn));
}

void RequestPicture(std::string url, const Owner& owner, PictureArrived onArrived) {
    Request(std::move(url), TextureService::kFullSize, /*keepsForGood=*/false, owner, std::move(onArrived));
}

void RequestCover(std::string url, const Owner& owner, PictureArrived onArrived) {
    Request(std::move(url), TextureService::kFullSize, /*keepsForGood=*/true, owner, std::move(onArrived));
}

Task<TexturePtr> DownloadTexture(std::string url, int size, TextureOptions options) {
    auto download = NetDataManager::Instance().DownLoadPicture(std::move(url), size);
    DownloadResult result = co_await download;
    // Goes by `ok` alone, so a picture that comes with a failure is given up as well.
    if (!result.ok) co_return nullptr;
    // The download has already decoded the picture, so it only needs preparing; the built-in one
    // below starts from file bytes and needs DecodeTexture.
    auto preparing = PrepareTexture(std::move(result.picture), options);
    co_return co_await preparing;
}

Task<TexturePtr> DownloadPlayPicture(std::string url) {
    return DownloadTexture(std::move(url), TextureService::kFullSize, kPlayPicture);
}

Task<TexturePtr> LoadBuiltInPlayPicture(std::string pictureId) {
    // The read happens before the first wait; only the decoding is awaited.
    Result<std::string> bytes = ReadResource(CategoryPictureLocalData::PlayPicturePath(pictureId));
    if (!bytes) co_return nullptr;
    auto decoding = DecodeTexture(*std::move(bytes), kPlayPicture);
    co_return co_await decoding;
}

}  // namespace mosaria
