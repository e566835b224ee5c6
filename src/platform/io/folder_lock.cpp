/*
 * Claims a folder for one process with an exclusive lock on a descriptor that stays open as long
 * as the object lives. Leftovers are cleared only once the lock is held, since another holder
 * might still be writing them.
 */
#include "platform/io/folder_lock.h"

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/io/files.h"

namespace mosaria {

FolderLock::FolderLock(const std::filesystem::path& folder, std::span<const std::string_view> storeFolders) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), R_OK | W_OK | X_OK) == 0)
        descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        // When making the folder gave no error, errno tells why access or open failed.
        if (!error) error.assign(errno, std::generic_category());
        throw std::runtime_error(fmt::format("Cannot use {} as the data folder: {}", folder.string(), error.message()));
    }
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
        RemoveUnfinishedWrites(folder, storeFolders);
        return;
    }
    // A file system without locks is no reason to refuse to start.
    if (errno != EWOULDBLOCK) return;
    // A constructor that throws runs no destructor, so the descriptor is closed here.
    close(descriptor_);
    throw std::runtime_error(fmt::format("Another copy of the game is using the data folder {}", folder.string()));
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

}  // namespace mosaria
