#pragma once

#include <string>

#include "platform/scene/node.h"

namespace mosaria {

/// Adds a canvas in front of everything there is, which outlives scene switches, and has `build` fill it.
Node& AddOverlay(std::string name, const Template& build);

/// Makes an overlay fade in and take every touch, and cancels the touches under way.
void TakeOverScreen(Node& overlay);
/// Fades such an overlay out and destroys it. Touches pass through it from now on.
void DismissOverlay(Node& overlay);

}  // namespace mosaria
