/*
 * Saves a puzzle picture to the album or shares it as a file. Saving reads the texture back into a
 * bitmap, compresses it to PNG on a worker and ends in a toast. Sharing writes a JPEG on the
 * calling thread, since the file must be complete before it is handed to the device, and does so
 * only when there is no file for that id.
 */
#include "game_screen/rewards/save_share_utils.h"

#include "localisation/localize.h"
#include "model/settings.h"
#include "platform/core/jobs.h"
#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "platform/device/device.h"
#include "platform/io/files.h"
#include "platform/render/offscreen.h"
#include "ui_framework/menu/toast_popup.h"

namespace mosaria {
namespace {

constexpr std::string_view kAlbum = "Mosaria";

std::string FileName(std::string_view picId, std::string_view extension) {
    return fmt::format("puzzle_{}.{}", SafeFileName(picId), extension);
}

std::optional<Bitmap> Convert(const TexturePtr& texture) {
    std::optional<Bitmap> picture = SaveShareUtils::ConvertToReadableTexture2D(texture);
    if (!picture) LogError("Convert Texture to readable Texture2D failed.");
    return picture;
}

// Takes picture and name by value, as the routine goes on after its caller has returned.
Routine SaveToAlbum(Bitmap picture, std::string fileName) {
    // A PNG of this size takes many frames to compress.
    auto encoding = RunOnWorker([picture = std::move(picture)] { return EncodePng(picture); });
    const Result<std::string> png = co_await encoding;
    // A failed encoding passes its error on as the status, so both kinds of failure meet in the
    // log and toast below.
    const Status saved = png ? Device::Current().SaveToAlbum(kAlbum, fileName, *png) : png.Error();
    if (!saved) LogError("Could not save {} to the album: {}", fileName, saved.Error().message);
    ShowToast(saved ? Localize("Picture saved in album") : Localize("Failed to save, please try again"));
}

bool WriteShareFile(const TexturePtr& texture, const std::filesystem::path& file) {
    const std::optional<Bitmap> picture = Convert(texture);
    if (!picture) return false;
    const Result<std::string> jpeg = EncodeJpeg(*picture);
    const Status written = jpeg ? WriteFile(file, *jpeg) : jpeg.Error();
    if (!written) LogError("Could not write the picture to share: {}", written.Error().message);
    return static_cast<bool>(written);
}

}  // namespace

void SaveShareUtils::PicSave(const TexturePtr& puzzleTexture, std::string_view picId) {
    if (!puzzleTexture) {
        LogWarning("Have No Texture2D");
        return;
    }
    if (std::optional<Bitmap> picture = Convert(puzzleTexture))
        Spawn(RunOwner(), SaveToAlbum(std::move(*picture), FileName(picId, "png")));
}

void SaveShareUtils::PicShare(const TexturePtr& puzzleTexture, std::string_view picId) {
    const std::filesystem::path file = DataFolder() / Settings::GameData::ShareFolderPath / FileName(picId, "jpg");
    // A file that exists is shared as it is, without a look at the texture. If writing fails,
    // nothing is shared.
    if (FileExists(file) || WriteShareFile(puzzleTexture, file)) Device::Current().ShareFile(file);
}

// Gives nullopt for a null texture and for a read that throws a standard exception, so callers
// need to check only the result.
std::optional<Bitmap> SaveShareUtils::ConvertToReadableTexture2D(const TexturePtr& src) {
    if (!src) return std::nullopt;
    try {
        // Asks for the fixed kPictureSize, whatever the size of the texture.
        return ReadBack(*src, Vec2i(kPictureSize));
    } catch (const std::exception& error) {
        LogError("Could not read the picture back: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace mosaria
