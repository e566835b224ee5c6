#pragma once

#include <string>

#include "platform/scene/node.h"

namespace mosaria {

/// Where a builder puts the node that it makes.
using Placement = std::function<void(Node&)>;

/// A fixed size at a point of the parent; see Node::Place.
Placement At(Vec2 point, Vec2 offset, Vec2 size);
/// Centred, or wherever the parent's layout puts it.
Placement Sized(Vec2 size);
Placement Filling(Insets insets = {});
/// A band across the parent, `fromEdge` away from its top or bottom and `sides` away from its left and right.
Placement AlongTop(float height, float fromEdge = 0, float sides = 0);
Placement AlongBottom(float height, float fromEdge = 0, float sides = 0);

/// A placed child. With `build`, its components are created only when all of it stands.
Node& AddNode(Node& parent, std::string name, const Placement& placement, const Template& build = {});

/// Moves the pivot to the centre and leaves the rectangle where it is, so that the node scales and turns in place.
Node& CenterPivot(Node& node);

}  // namespace mosaria
