/*
 * Keeps a record of each finger until it lifts. A press finds the press and drag listeners under
 * the finger and stores them in that record, so later calls reach them even when the finger has
 * moved off their nodes. A drag on another node takes the press away, and the lift closes what is
 * still open. The pointer is brought up to date before these steps, as they read it. Wheel turns
 * need no record: they climb from the node under them until a listener uses them.
 */
#include "platform/ui/pointer_dispatcher.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/device/screen.h"
#include "platform/scene/guarded.h"
#include "platform/ui/canvas.h"

namespace mosaria {
namespace {

/// A finger wobbles by this share of the screen's height without meaning to drag.
constexpr float kDragSlop = 0.008f;
/// The stretch of time over which a finger's velocity is taken.
constexpr double kVelocityWindow = 0.08;

}  // namespace

float PointerDispatcher::SlopPixels() {
    return kDragSlop * Screen::Current().Size().y;
}

template <class Listener>
PointerDispatcher::Audience PointerDispatcher::FindAudience(Node* hit) {
    for (Node* node = hit; node; node = node->Parent()) {
        Audience audience{node};
        for (const auto& component : node->Components())
            if (component->IsShown() && dynamic_cast<Listener*>(component.get()))
                audience.components.emplace_back(component.get());
        if (!audience.components.empty()) return audience;
    }
    return {};
}

// Audiences hold components, so each is cast to its listener type here. Casting null gives null,
// which passes over an entry whose handle yields nothing.
template <class Listener>
void PointerDispatcher::Tell(const Audience& audience, void (Listener::*callback)(const Pointer&),
                             const Pointer& pointer) {
    for (const auto& component : audience.components)
        if (auto* listener = dynamic_cast<Listener*>(component.Get()))
            Guarded(*component, [&] { (listener->*callback)(pointer); });
}

void PointerDispatcher::Dispatch() {
    const Touches& touches = Touches::Current();
    for (const Touch& touch : touches.All()) {
        Finger& finger = fingers_[touch.id];
        Track(finger, touch);
        if (touch.phase == TouchPhase::Began) Press(finger);
        // Movement goes before the lift, so that a last jump can still start a drag and rule out
        // the click.
        if (touch.delta != Vec2(0)) Move(finger);
        if (touch.IsDown()) continue;
        Lift(finger, touch.phase == TouchPhase::Ended);
        fingers_.erase(touch.id);
    }
    for (const WheelTurn& turn : touches.WheelTurns()) TurnWheel(turn);
}

void PointerDispatcher::Track(Finger& finger, const Touch& touch) {
    Pointer& pointer = finger.pointer;
    if (touch.phase == TouchPhase::Began) pointer = {.id = touch.id, .pressPosition = touch.position};
    pointer.position = touch.position;
    pointer.delta = touch.delta;
    // The frame of the lift says nothing about speed: it would only slow every fling down.
    if (!touch.IsDown() && touch.delta == Vec2(0)) return;

    const double now = RunSeconds();
    finger.trail.push_back({now, touch.position});
    while (finger.trail.size() > 2 && now - finger.trail.front().time > kVelocityWindow) finger.trail.pop_front();
    // With samples at 0, 0.03, 0.06 and 0.09 seconds, the first is dropped and the speed spans the
    // last 0.06. The trail is never cut below two samples, so frames longer than the window still
    // give a speed.
    const Sample& oldest = finger.trail.front();
    if (now > oldest.time)
        pointer.velocity = (touch.position - oldest.position) / static_cast<float>(now - oldest.time);
}

bool PointerDispatcher::IsOverPressedNode(const Finger& finger) {
    if (!finger.pressed.node) return false;
    // A button that gives under the finger may shrink away from it; a finger that has not moved is still on it.
    const bool hasStayed = glm::distance(finger.pointer.position, finger.pointer.pressPosition) < SlopPixels();
    const Node* hit = HitTest(finger.pointer.position);
    if (hit && hit->IsInside(*finger.pressed.node)) return true;
    // Not so when the button has left, as it does with a page that slides away.
    constexpr float kMostGiving = 0.15f;
    const Rect rect = finger.pressed.node->LocalRect();
    const Vec2 point = finger.pointer.In(*finger.pressed.node);
    // A point inside the rectangle whose hit test found something else is covered by another node,
    // so only points just outside get this tolerance.
    return hasStayed && finger.pressed.node->IsShown() && !rect.Contains(point) &&
           rect.Inset(-kMostGiving * rect.Size()).Contains(point);
}

void PointerDispatcher::Press(Finger& finger) {
    Node* hit = HitTest(finger.pointer.position);
    finger.dragged = FindAudience<DragListener>(hit);
    // Drag listeners are looked up first because they decide this. When one is in flight,
    // `pressed` stays empty and the lift cannot click.
    const bool onlyCatches = std::ranges::any_of(finger.dragged.components, [](const auto& component) {
        return dynamic_cast<DragListener&>(*component).IsInFlight();
    });
    if (!onlyCatches) finger.pressed = FindAudience<PressListener>(hit);
    Tell(finger.pressed, &PressListener::OnPointerDown, finger.pointer);
    Tell(finger.dragged, &DragListener::OnDragPossible, finger.pointer);
}

void PointerDispatcher::Move(Finger& finger) {
    if (finger.isDragging)
        Tell(finger.dragged, &DragListener::OnDrag, finger.pointer);
    else if (finger.dragged.node && glm::distance(finger.pointer.position, finger.pointer.pressPosition) > SlopPixels())
        BeginDrag(finger);

    // The exit is told once, even if the finger comes back and leaves again. Coming back still
    // allows a click, since Lift asks only where the finger is then.
    if (finger.pressed.node && !finger.hasLeft && !IsOverPressedNode(finger)) {
        finger.hasLeft = true;
        Tell(finger.pressed, &PressListener::OnPointerExit, finger.pointer);
    }
}

void PointerDispatcher::BeginDrag(Finger& finger) {
    finger.isDragging = true;
    // The exchange empties `pressed`, so Lift does not send a second OnPointerUp. Listeners on the
    // dragged node itself keep their press until the lift.
    if (finger.pressed.node != finger.dragged.node)
        Tell(std::exchange(finger.pressed, {}), &PressListener::OnPointerUp, finger.pointer);

    Pointer pointer = finger.pointer;
    // With a slop of 8 pixels and a finger that has gone 20, OnDragBegin gets 20 and the first
    // OnDrag 12. Working on a copy leaves the finger's own delta alone.
    pointer.delta = pointer.position - pointer.pressPosition;
    Tell(finger.dragged, &DragListener::OnDragBegin, pointer);
    // Without the slop, so that what is dragged starts to move smoothly.
    pointer.delta -= glm::normalize(pointer.delta) * SlopPixels();
    Tell(finger.dragged, &DragListener::OnDrag, pointer);
}

void PointerDispatcher::Lift(Finger& finger, bool mayClick) {
    // Settled before OnPointerUp, whose listeners may move or hide the node.
    const bool clicks = mayClick && !finger.isDragging && IsOverPressedNode(finger);
    Tell(finger.pressed, &PressListener::OnPointerUp, finger.pointer);
    if (clicks) Tell(finger.pressed, &PressListener::OnClick, finger.pointer);
    if (finger.isDragging) Tell(finger.dragged, &DragListener::OnDragEnd, finger.pointer);
}

void PointerDispatcher::TurnWheel(const WheelTurn& turn) {
    Audience audience = FindAudience<WheelListener>(HitTest(turn.position));
    for (; audience.node; audience = FindAudience<WheelListener>(audience.node->Parent())) {
        for (const auto& component : audience.components)
            if (dynamic_cast<WheelListener&>(*component).OnWheel(turn.position, turn.notches)) return;
    }
}

}  // namespace mosaria
