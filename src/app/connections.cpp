#include "app/connections.h"

#include "game_screen/tutorials/tutorials.h"
#include "services/progress/journey_data_manager.h"

namespace mosaria {

void ConnectFolders() {
    // The services
    JourneyDataManager::ConnectToSaves();

    // The game screen
    ConnectTutorialsToEngine();

    // The menu pages
}

}  // namespace mosaria
