#include "app/game.h"

#include <stdexcept>

#include "platform/io/resources.h"

namespace mosaria {

void StartGame(const LaunchOptions&) {
    if (!std::filesystem::is_directory(ResourceFolder()))
        throw std::runtime_error("The game's files are missing from " + ResourceFolder().string());
}

}  // namespace mosaria
