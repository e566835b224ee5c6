#pragma once

#include "platform/scene/node.h"

namespace mosaria {

/// A finger as the interface sees it, in screen pixels.
struct Pointer {
    int id = 0;
    Vec2 position{0};
    /// Since the previous frame; at the start of a drag, since the press.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// Pixels a second over the last moments; zero once the finger has rested.
    Vec2 velocity{0};

    /// The position in the space of `node`.
    Vec2 In(const Node& node) const;
};

// A component that also derives from one of these hears about touches on its node and below it. A touch goes to the
// nearest node at or above the one it hit that has a shown listener of that kind, and to all such listeners there.

class PressListener {
public:
    virtual ~PressListener() = default;
    virtual void OnPointerDown(const Pointer&) {}
    /// Always follows OnPointerDown, once: when the finger lifts, or earlier when a drag on another node takes it.
    virtual void OnPointerUp(const Pointer&) {}
    /// The finger slid off the node while pressing it.
    virtual void OnPointerExit(const Pointer&) {}
    /// After OnPointerUp, when the finger lifted over the node that it pressed and no drag took it.
    virtual void OnClick(const Pointer&) {}
};

class DragListener {
public:
    virtual ~DragListener() = default;
    /// While true, a finger that comes down only catches it and presses nothing inside it.
    virtual bool IsInFlight() const { return false; }
    /// A finger came down that may become a drag.
    virtual void OnDragPossible(const Pointer&) {}
    virtual void OnDragBegin(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnDragEnd(const Pointer&) {}
};

class WheelListener {
public:
    virtual ~WheelListener() = default;
    /// Returns whether it used the turn; if not, the turn goes on to the next listener above.
    virtual bool OnWheel(Vec2 screenPoint, Vec2 notches) = 0;
};

/// No group at or above the node forbids interaction.
bool IsInteractable(const Node& node);

}  // namespace mosaria
