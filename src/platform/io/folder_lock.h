#pragma once

#include <filesystem>
#include <span>
#include <string_view>

namespace mosaria {

/// Keeps a folder for this process for as long as it exists; the system lets go of it when the process dies. Taking it
/// clears away the half-written files of a process that was killed, in the folder and anywhere in `storeFolders`.
class FolderLock {
public:
    /// Makes the folder if need be. Throws std::runtime_error, with a line for the player, when it cannot be written
    /// or another process keeps it.
    explicit FolderLock(const std::filesystem::path& folder, std::span<const std::string_view> storeFolders = {});
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace mosaria
