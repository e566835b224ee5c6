/*
 * Finds the current run's application details and device, and files pictures into albums.
 */
#include "platform/device/device.h"

#include "platform/core/run_state.h"
#include "platform/io/files.h"

namespace mosaria {

const AppInfo& AppInfo::Current() {
    return PerRun<AppInfo>();
}

Device& Device::Current() {
    return PerRun<Device>();
}

Status Device::SaveToAlbum(std::string_view album, std::string_view fileName, std::string_view bytes) const {
    // A slash would turn the name into a path, so it is refused before anything is written.
    if (fileName.find('/') != std::string_view::npos) return Failure{"Not a plain file name: " + std::string(fileName)};
    return WriteFile(PicturesFolder() / SafeFileName(album) / fileName, bytes);
}

}  // namespace mosaria
