/*
 * Checks that the resource folder exists, then opens either the stock scene or the game's own
 * first scene. The stock path returns before outside services, screens and connections are set up.
 */
#include "app/game.h"

#include <stdexcept>

#include "app/connections.h"
#include "app/outside_services.h"
#include "app/scenes.h"
#include "app/screens.h"
#include "platform/io/resources.h"

namespace mosaria {

void StartGame(const LaunchOptions& options) {
    if (!std::filesystem::is_directory(ResourceFolder()))
        throw std::runtime_error("The game's files are missing from " + ResourceFolder().string());

    if (options.frontEnd == FrontEnd::Stock) return OpenStockScene();

    ProvideOutsideServices(options);
    RegisterScreens();
    ConnectFolders();
    OpenFirstScene();
}

}  // namespace mosaria
