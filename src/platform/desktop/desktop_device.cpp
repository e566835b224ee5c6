/*
 * Answers questions about the desktop from environment variables and GLib's user folders, and
 * hands addresses and files to the desktop's opener as a separate process.
 */
#include "platform/desktop/desktop_device.h"

#include <cstdlib>
#include <cstring>

#include <glib.h>

#include "platform/core/log.h"

namespace mosaria {
namespace {

/// No shell is involved, and the opener is not waited for.
void OpenOnDesktop(std::string target) {
    std::string opener = "xdg-open";
    char* arguments[] = {opener.data(), target.data(), nullptr};
    GError* error = nullptr;
    // Returns once the process has started, so only a failure to start it is logged, not one that
    // the opener meets later.
    if (g_spawn_async(nullptr, arguments, nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, &error)) return;
    LogError("Cannot open {}: {}", target, error->message);
    g_error_free(error);
}

}  // namespace

std::string SystemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (!value || !*value) continue;
        // Cuts the encoding and the modifier: "pt_BR.UTF-8" becomes "pt_BR". With neither present
        // the whole value is kept.
        const std::string locale(value, std::strcspn(value, ".@"));
        // "C" ends the search too: LC_ALL=C gives an empty locale even when LANG names a language.
        return locale == "C" || locale == "POSIX" ? "" : locale;
    }
    return {};
}

std::filesystem::path UserDataFolder(std::string_view name) {
    return std::filesystem::path(g_get_user_data_dir()) / name;
}

DesktopDevice::DesktopDevice(std::optional<std::filesystem::path> picturesFolder)
    : picturesFolder_(std::move(picturesFolder)) {}

void DesktopDevice::OpenAddress(const std::string& address) {
    OpenOnDesktop(address);
}

void DesktopDevice::ShareFile(const std::filesystem::path& file) {
    OpenOnDesktop(std::filesystem::absolute(file));
}

std::filesystem::path DesktopDevice::PicturesFolder() const {
    if (picturesFolder_) return *picturesFolder_;
    // GLib gives null when no pictures folder is configured, hence the fallback under the home
    // folder.
    const char* configured = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    return configured ? configured : std::filesystem::path(g_get_home_dir()) / "Pictures";
}

}  // namespace mosaria
