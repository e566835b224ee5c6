/*
 * Answers the game's requests from memory and logs them in public fields, where the caller that
 * drives the run can read them back. Saving to an album is the exception: the base class does it,
 * and asks PicturesFolder where to write real files.
 */
#pragma once

#include <vector>

#include "platform/device/device.h"

namespace mosaria {

/// A device that keeps a record of what it was asked to do. Its albums are real folders below `picturesFolder`.
class RecordingDevice final : public Device {
public:
    struct Vibration {
        std::chrono::milliseconds duration;
        int amplitude;
    };

    RecordingDevice(std::string locale, std::filesystem::path picturesFolder)
        : locale_(std::move(locale)), picturesFolder_(std::move(picturesFolder)) {}

    std::string Locale() const override { return locale_; }
    void Vibrate(std::chrono::milliseconds duration, int amplitude) override {
        vibrations.push_back({duration, amplitude});
    }
    // Permission counts as granted from the first request on, so a run starts without it and the
    // request is never turned down.
    bool HasNotificationPermission() const override { return notificationRequests > 0; }
    void RequestNotificationPermission() override { ++notificationRequests; }
    void OpenAddress(const std::string& address) override { openedAddresses.push_back(address); }
    void ShareFile(const std::filesystem::path& file) override { sharedFiles.push_back(file); }

    std::vector<Vibration> vibrations;
    int notificationRequests = 0;
    std::vector<std::string> openedAddresses;
    std::vector<std::filesystem::path> sharedFiles;

private:
    // SaveToAlbum in the base class reaches this private override through the virtual call.
    std::filesystem::path PicturesFolder() const override { return picturesFolder_; }

    std::string locale_;
    std::filesystem::path picturesFolder_;
};

}  // namespace mosaria
