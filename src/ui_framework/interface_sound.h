#pragma once

#include <string>

namespace mosaria {

/// Plays a sound effect at full volume; silent in a scene that has no audio service.
void PlayInterfaceSound(const std::string& name);

}  // namespace mosaria
