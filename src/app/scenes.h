#pragma once

namespace mosaria {

/// Registers the splash scene and the main scene, and asks for the splash.
void OpenFirstScene();

}  // namespace mosaria
