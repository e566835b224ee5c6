/*
 * Picks the source of a small picture: one that is already in the local content is fetched at once
 * by its id, any other is requested by its address on the owner's behalf.
 */
#include "game_screen/thumbnail.h"

#include "services/content/category_picture_local_data.h"
#include "services/media/texture_service.h"

namespace mosaria {

void RequestThumbnail(const BasePictureItemViewData& picture, const Owner& owner,
                      std::function<void(TexturePtr)> show) {
    // Both routes end here, so a null texture is dropped in one place.
    const auto deliver = [show = std::move(show)](TexturePtr texture) {
        if (texture) show(std::move(texture));
    };
    if (CategoryPictureLocalData::Instance().HasPreSetPic(picture.PictureID()))
        deliver(TextureService::GetTextureByPicId(picture.PictureID()));
    else
        TextureService::Instance()->RequestTexture(picture.PictureURL(), TextureService::kThumbnailSize,
                                                   /*isDontDestroy=*/false, owner, deliver);
}

}  // namespace mosaria
