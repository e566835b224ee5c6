#pragma once

#include <deque>
#include <map>
#include <vector>

#include "platform/device/touches.h"
#include "platform/ui/pointer.h"

namespace mosaria {

/// Turns each frame's touches and wheel turns into calls of the press, drag and wheel listeners.
class PointerDispatcher {
public:
    void Dispatch();
    /// How far a finger may move on the present screen before it drags.
    static float SlopPixels();

private:
    /// The listeners of one kind on one node.
    struct Audience {
        Handle<Node> node;
        std::vector<Handle<Component>> components;
    };

    struct Sample {
        double time;
        Vec2 position;
    };

    struct Finger {
        Pointer pointer;
        Audience pressed;
        Audience dragged;
        std::deque<Sample> trail;
        bool isDragging = false;
        bool hasLeft = false;
    };

    template <class Listener>
    static Audience FindAudience(Node* hit);
    template <class Listener>
    static void Tell(const Audience& audience, void (Listener::*callback)(const Pointer&), const Pointer& pointer);

    static void Track(Finger& finger, const Touch& touch);
    static bool IsOverPressedNode(const Finger& finger);
    static void Press(Finger& finger);
    static void Move(Finger& finger);
    static void BeginDrag(Finger& finger);
    static void Lift(Finger& finger, bool mayClick);
    static void TurnWheel(const WheelTurn& turn);

    std::map<int, Finger> fingers_;
};

}  // namespace mosaria
