#pragma once

#include <string_view>

namespace mosaria {

/// Plays a sound effect; silent in a scene that has no audio service.
void PlaySound(std::string_view name, float volume = 1);

}  // namespace mosaria
