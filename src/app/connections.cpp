#include "app/connections.h"

namespace mosaria {

void ConnectFolders() {
    // The services

    // The game screen

    // The menu pages
}

}  // namespace mosaria
