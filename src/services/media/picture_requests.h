#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/routine.h"
#include "platform/render/texture.h"

namespace mosaria {

// How a screen gets a picture. An answer that comes after `owner` has gone is dropped, so a screen that shows one
// picture after another asks with a Scope and resets it. `onArrived` is never called for a picture that cannot be had.

using PictureArrived = std::function<void(TexturePtr)>;

/// The small version of a picture to play: at once when it is built in or cached.
void RequestThumbnail(std::string_view pictureId, std::string url, const Owner& owner, PictureArrived onArrived);
/// Any picture as the server has it, through the texture cache.
void RequestPicture(std::string url, const Owner& owner, PictureArrived onArrived);
/// The same, and kept in memory for good.
void RequestCover(std::string url, const Owner& owner, PictureArrived onArrived);

// These pass the texture cache by: the picture belongs to the caller. They decode on a worker, and give null when there
// is no picture.

Task<TexturePtr> DownloadTexture(std::string url, int size, TextureOptions options = {});
/// At the size that a puzzle is cut from.
Task<TexturePtr> DownloadPlayPicture(std::string url);
Task<TexturePtr> LoadBuiltInPlayPicture(std::string pictureId);

}  // namespace mosaria
