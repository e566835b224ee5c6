#pragma once

#include "app/launch_options.h"

namespace mosaria {

/// Sets the game up in the running application; its first scene appears in the next frame. Throws
/// std::runtime_error when the game's files are missing.
void StartGame(const LaunchOptions& options);

}  // namespace mosaria
