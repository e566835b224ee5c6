#pragma once

#include <optional>
#include <string_view>

#include "platform/io/bitmap.h"
#include "platform/render/texture.h"

namespace mosaria {

/// Takes a finished picture out of the game.
class SaveShareUtils {
public:
    static constexpr int kPictureSize = 1024;

    /// Into the photo album; a toast tells the player how it went.
    static void PicSave(const TexturePtr& puzzleTexture, std::string_view picId);
    /// Through the share sheet. The file is written once for each id, and kept.
    static void PicShare(const TexturePtr& puzzleTexture, std::string_view picId);

    /// The whole picture, scaled to a square of kPictureSize. A failure is logged.
    static std::optional<Bitmap> ConvertToReadableTexture2D(const TexturePtr& src);
};

}  // namespace mosaria
