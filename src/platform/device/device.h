#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace mosaria {

/// Who the running application is and where it keeps its files.
struct AppInfo {
    std::string identifier;
    std::string version;
    std::filesystem::path dataFolder;

    static const AppInfo& Current();
};

/// What the game asks of the machine that it runs on.
class Device {
public:
    virtual ~Device() = default;
    static Device& Current();

    /// The user's locale, such as "pt_BR" or "de"; empty when it is unknown.
    virtual std::string Locale() const = 0;
    /// `amplitude` runs from 1 to 255.
    virtual void Vibrate(std::chrono::milliseconds duration, int amplitude) = 0;
    virtual bool HasNotificationPermission() const = 0;
    virtual void RequestNotificationPermission() = 0;
    /// In the browser or the store.
    virtual void OpenAddress(const std::string& address) = 0;
    virtual void ShareFile(const std::filesystem::path& file) = 0;

    /// Writes an encoded picture into the photo album of that name, replacing one of the same file name.
    Status SaveToAlbum(std::string_view album, std::string_view fileName, std::string_view bytes) const;

private:
    /// The folder that holds the albums.
    virtual std::filesystem::path PicturesFolder() const = 0;
};

}  // namespace mosaria
