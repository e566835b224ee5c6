/*
 * Describes places as functions: a Placement keeps its numbers by value and touches no node until
 * AddNode calls it on the new child, so one can be made early and used for several nodes.
 */
#include "ui_framework/style/placement.h"

namespace mosaria {

Placement At(Vec2 point, Vec2 offset, Vec2 size) {
    return [=](Node& node) { node.Place(point, offset, size); };
}

Placement Sized(Vec2 size) {
    return At(anchor::kCenter, {0, 0}, size);
}

Placement Filling(Insets insets) {
    return [=](Node& node) { node.Fill(insets); };
}

Placement AlongTop(float height, float fromEdge, float sides) {
    return [=](Node& node) { node.DockTop(height, {.left = sides, .right = sides, .top = fromEdge}); };
}

Placement AlongBottom(float height, float fromEdge, float sides) {
    return [=](Node& node) { node.DockBottom(height, {.left = sides, .right = sides, .bottom = fromEdge}); };
}

Node& AddNode(Node& parent, std::string name, const Placement& placement, const Template& build) {
    return parent.AddChild(std::move(name), [&](Node& node) {
        placement(node);
        if (build) build(node);
    });
}

Node& CenterPivot(Node& node) {
    // Read before the pivot changes and written back after it, which keeps the rectangle in place.
    const Vec2 min = node.OffsetMin();
    const Vec2 max = node.OffsetMax();
    return node.SetPivot(anchor::kCenter).SetOffsets(min, max);
}

}  // namespace mosaria
