#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/content_records.h"

namespace mosaria {

/// The pictures that come with the game, so that the first day needs no network.
class CategoryPictureLocalData {
public:
    /// A list that cannot be read is logged and left empty.
    CategoryPictureLocalData();
    static CategoryPictureLocalData& Instance();

    const std::vector<CategoryPictureItemData>& GetPreset8() const { return categoryPictureItemDatas_; }
    /// Such a picture comes from TextureService::GetTextureByPicId instead of a download.
    bool HasPreSetPic(std::string_view code) const;

    /// The resources of a built-in picture.
    static std::string ThumbnailPath(std::string_view code) { return std::string("PrePic/").append(code); }
    static std::string PlayPicturePath(std::string_view code) { return ThumbnailPath(code) + "_big"; }

private:
    std::vector<CategoryPictureItemData> categoryPictureItemDatas_;
};

}  // namespace mosaria
