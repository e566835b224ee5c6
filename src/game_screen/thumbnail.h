#pragma once

#include <functional>

#include "model/picture_item_view_data.h"
#include "platform/core/owner.h"
#include "platform/render/texture.h"

namespace mosaria {

/// Calls `show` with the picture's small version: at once for a built-in or cached one, never when it cannot be had.
void RequestThumbnail(const BasePictureItemViewData& picture, const Owner& owner, std::function<void(TexturePtr)> show);

}  // namespace mosaria
