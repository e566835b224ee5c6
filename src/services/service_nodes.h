#pragma once

#include "services/settings/repositories.h"

namespace mosaria {

/// Adds the services that outlive scene switches: TextureService and MusicManager. For the first scene.
void BuildKeptServices(Node& scene);

/// Adds the main scene's services: DataHandler with the presets, sounds and built-in puzzles, AudioService and
/// EffectService. Call it before the screens are added, so that the services are created first.
void BuildMainSceneServices(Node& scene, EffectRepository effects = {});

}  // namespace mosaria
