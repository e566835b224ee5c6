#include "app/connections.h"

#include "services/progress/journey_data_manager.h"

namespace mosaria {

void ConnectFolders() {
    // The services
    JourneyDataManager::ConnectToSaves();

    // The game screen

    // The menu pages
}

}  // namespace mosaria
