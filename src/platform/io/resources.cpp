/*
 * Turns resource names into files below share/mosaria, found relative to the running executable,
 * and reads them. Names are checked before they touch the disk.
 */
#include "platform/io/resources.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/io/files.h"

namespace mosaria {
namespace {

namespace fs = std::filesystem;

// Compares whole path components, so "a..b" passes and "a/../b" does not. An absolute path must be
// refused because appending it with / would replace the folder.
bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::ranges::find(path, "..") == path.end() &&
           path.native().find('\0') == std::string::npos;
}

}  // namespace

// An executable at /opt/game/bin/app gives /opt/game/share/mosaria.
fs::path ResourceFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share" / "mosaria";
}

std::optional<fs::path> FindResource(std::string_view path) {
    if (path.empty() || !StaysInside(path)) return std::nullopt;
    const fs::path wanted = ResourceFolder() / path;
    if (FileExists(wanted)) return wanted;

    std::error_code error;
    // Without an exact match, a file whose name less its last extension equals the wanted one is
    // taken: "icons/back" finds icons/back.png. A folder that cannot be listed ends the loop
    // through `error`.
    for (fs::directory_iterator entry(wanted.parent_path(), error), end; !error && entry != end; entry.increment(error))
        if (entry->path().stem() == wanted.filename() && FileExists(entry->path())) return entry->path();
    return std::nullopt;
}

Result<std::string> ReadResource(std::string_view path) {
    if (const auto file = FindResource(path)) return ReadFile(*file);
    return Failure{fmt::format("The resource \"{}\" is missing from {}", path, ResourceFolder().string()),
                   std::make_error_code(std::errc::no_such_file_or_directory)};
}

}  // namespace mosaria
