/*
 * Creates a uniquely named directory with mkdtemp and deletes its whole tree on destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace mosaria {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "mosaria-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern then holds the real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make the folder " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace mosaria
