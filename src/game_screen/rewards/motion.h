#pragma once

#include "platform/scene/node.h"

namespace mosaria {

// Decoration that moves by itself, from the beginning each time that it is shown. Each gives the component that moves
// the node, which can be disabled.

/// Springs up from nothing after `delay`, and then rests.
Component& PopIn(Node& node, float delay = 0);
Component& Spin(Node& node, float degreesPerSecond);
/// Rocks gently, by up to `degrees` to either side.
Component& Sway(Node& node, float degrees);
/// Flares up and vanishes, again and again, for the first time after `delay`.
Component& Twinkle(Node& node, float delay);

}  // namespace mosaria
