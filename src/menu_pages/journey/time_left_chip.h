#pragma once

#include "platform/scene/node.h"

namespace mosaria {

class Text;

/// A pill with a clock, to lie on a picture, at a point of `parent`. Gives the label for the time that is left.
Text& AddTimeLeftChip(Node& parent, Vec2 point, Vec2 offset);

}  // namespace mosaria
