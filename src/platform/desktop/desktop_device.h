#pragma once

#include <optional>

#include "platform/device/device.h"

namespace mosaria {

/// The user's locale as the environment gives it, such as "pt_BR"; empty when it names none.
std::string SystemLocale();

/// The folder called `name` in the user's data folder.
std::filesystem::path UserDataFolder(std::string_view name);

/// A desktop in the place of a phone: addresses and shared files go to its opener, and nothing vibrates.
class DesktopDevice final : public Device {
public:
    /// Without a folder for the albums, they go to the user's pictures folder.
    explicit DesktopDevice(std::optional<std::filesystem::path> picturesFolder);

    std::string Locale() const override { return SystemLocale(); }
    void Vibrate(std::chrono::milliseconds, int) override {}
    bool HasNotificationPermission() const override { return hasNotificationPermission_; }
    void RequestNotificationPermission() override { hasNotificationPermission_ = true; }
    void OpenAddress(const std::string& address) override;
    void ShareFile(const std::filesystem::path& file) override;

private:
    std::filesystem::path PicturesFolder() const override;

    std::optional<std::filesystem::path> picturesFolder_;
    bool hasNotificationPermission_ = false;
};

}  // namespace mosaria
