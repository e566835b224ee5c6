#pragma once

#include <optional>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/single_instance.h"

namespace mosaria {

class PuzzlePiece;

/// One finger in one frame, in screen pixels.
struct PointerFrame {
    int id = 0;
    Vec2 pos{0};
    Vec2 delta{0};
    bool down = false;
    bool up = false;
    bool pressed = false;
    /// With `up`: the finger is still there, but its gesture was taken from it.
    bool cancelled = false;
    /// What is in front under the finger, on any canvas: a popup shields the board.
    Handle<Node> topUI;

    Vec2 WorldPoint() const;
};

struct PinchData {
    Vec2 center{0};
    /// The distance over that of the previous update.
    float scaleDelta = 1;
    float distance = 0;
    float startDistance = 0;
    Handle<Node> topUI_1;
    Handle<Node> topUI_2;
};

/// The nearest T at or above what a finger is over, or null.
template <class T>
T* FindUnderFinger(const Handle<Node>& topUI) {
    return topUI ? topUI->FindAbove<T>() : nullptr;
}

/// Turns the raw touches into the pointer and pinch events that board, pieces and tray are played with. A second finger
/// ends the first one's gesture and starts a pinch; while that lasts there are no pointer events.
class InputGestureService : public Component, public SingleInstance<InputGestureService> {
public:
    Event<const PointerFrame&> OnPointerDown;
    Event<const PointerFrame&> OnPointerMove;
    Event<const PointerFrame&> OnPointerUp;
    Event<const PinchData&> OnPinchStart;
    Event<const PinchData&> OnPinch;
    Event<> OnPinchEnd;

    /// Turning it off cancels the fingers that are down. A listener may call it.
    void SetServiceEnabled(bool enabled);
    /// Sends an up for every finger that is down, and ends a pinch.
    void ForceCancelAllPointers();
    /// The piece in front at a screen position, or null.
    PuzzlePiece* IsPointerOverPuzzlePiece(Vec2 screenPos) const;

protected:
    void OnCreated() override;
    void OnShown() override;
    void OnFrame(float seconds) override;
    void OnHidden() override;

private:
    struct Pinch {
        float startDistance;
        float lastDistance;
    };

    void ReadTouches();
    void FollowPinch();
    void EndPinch();
    void SendPointerEvents();

    std::vector<PointerFrame> current_;
    std::optional<Pinch> pinch_;
    bool inputEnabled_ = true;
};

}  // namespace mosaria
