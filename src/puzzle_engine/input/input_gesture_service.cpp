/*
 * Reads all touches once per frame and raises either pinch or pointer events from them. The
 * frame's touches are stored first, then checked for two pressed fingers, and pointer events go
 * out only if no pinch is running. Listeners may switch the service off from inside an event, so
 * state is changed before events are raised and the enabled flag is checked again afterwards.
 */
#include "puzzle_engine/input/input_gesture_service.h"

#include <algorithm>

#include "platform/device/screen.h"
#include "platform/device/touches.h"
#include "platform/ui/canvas.h"
#include "puzzle_engine/board/puzzle_piece.h"

namespace mosaria {
namespace {

/// Fingers closer than this many pixels give no ratio.
constexpr float kTouchingDistance = 0.0001f;

}  // namespace

Vec2 PointerFrame::WorldPoint() const {
    return Screen::Current().ToWorld(pos);
}

void InputGestureService::OnCreated() {
    ClaimInstance();
}

void InputGestureService::OnShown() {
    SetServiceEnabled(true);
}

void InputGestureService::OnHidden() {
    SetServiceEnabled(false);
}

void InputGestureService::SetServiceEnabled(bool enabled) {
    // Only the change from on to off cancels. The flag is already false when listeners hear of it.
    if (std::exchange(inputEnabled_, enabled) && !enabled) ForceCancelAllPointers();
}

void InputGestureService::ForceCancelAllPointers() {
    for (const PointerFrame& frame : current_)
        if (frame.pressed || frame.down)
            OnPointerUp.Raise({.id = frame.id, .pos = frame.pos, .up = true, .cancelled = true, .topUI = frame.topUI});
    EndPinch();
}

PuzzlePiece* InputGestureService::IsPointerOverPuzzlePiece(Vec2 screenPos) const {
    return FindUnderFinger<PuzzlePiece>(HitTest(screenPos));
}

void InputGestureService::OnFrame(float) {
    if (!inputEnabled_) return;
    ReadTouches();
    FollowPinch();
    // When one finger of a pinch lifts, pointer events resume in this same frame. The finger that
    // stays sends moves without a new down, so listeners must ignore fingers that they do not
    // hold.
    if (!pinch_) SendPointerEvents();
}

void InputGestureService::ReadTouches() {
    current_.clear();
    for (const Touch& touch : Touches::Current().All())
        current_.push_back({.id = touch.id,
                            .pos = touch.position,
                            .delta = touch.delta,
                            .down = touch.phase == TouchPhase::Began,
                            .up = !touch.IsDown(),
                            .pressed = touch.IsDown(),
                            .cancelled = touch.phase == TouchPhase::Cancelled,
                            .topUI = HitTest(touch.position)});
}

void InputGestureService::FollowPinch() {
    const auto first = std::ranges::find(current_, true, &PointerFrame::pressed);
    const auto second =
        first == current_.end() ? first : std::ranges::find(first + 1, current_.end(), true, &PointerFrame::pressed);
    // With fewer than two pressed fingers both searches finish at the end. A third finger is
    // ignored, as the first two in the list count.
    if (second == current_.end()) return EndPinch();

    const float distance = glm::distance(first->pos, second->pos);
    PinchData data{(first->pos + second->pos) / 2.0f, 1, distance, distance, first->topUI, second->topUI};
    if (pinch_) {
        const float previous = std::exchange(pinch_->lastDistance, distance);
        // From 100 to 110 pixels gives 1.1. If the fingers were almost on one spot, the ratio
        // stays at 1 rather than dividing by nearly zero.
        if (previous > kTouchingDistance) data.scaleDelta = distance / previous;
        data.startDistance = pinch_->startDistance;
        OnPinch.Raise(data);
        return;
    }
    // Must come before the pinch is stored: cancelling also ends any pinch, and would end the new
    // one before its start was raised.
    ForceCancelAllPointers();
    // The cancel may have dropped the last piece, and with that ended the game.
    if (!inputEnabled_) return;
    // Stored before the event, so a listener that turns the service off there still causes a
    // matching end.
    pinch_ = Pinch{distance, distance};
    OnPinchStart.Raise(data);
}

void InputGestureService::EndPinch() {
    // Cleared before the event, so a nested call finds no pinch and the end is raised once.
    if (std::exchange(pinch_, std::nullopt)) OnPinchEnd.Raise();
}

void InputGestureService::SendPointerEvents() {
    for (const PointerFrame& frame : current_) {
        // The flag is read for each finger, since a listener of an earlier one may have turned the
        // service off. A finger that rests sends nothing.
        if (frame.down && inputEnabled_)
            OnPointerDown.Raise(frame);
        else if (frame.pressed && SquaredLength(frame.delta) > 0)
            OnPointerMove.Raise(frame);
        if (frame.up) OnPointerUp.Raise(frame);
    }
}

}  // namespace mosaria
