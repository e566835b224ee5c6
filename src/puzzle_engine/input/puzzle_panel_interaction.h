#pragma once

#include "platform/ui/pointer.h"
#include "puzzle_engine/input/input_gesture_service.h"

namespace mosaria {

/// On the board view: one finger pans it, and two fingers or the wheel zoom it, from the fitted size up to three times
/// that. It always covers what it covered when fitted.
class PuzzlePanelInteraction : public Component, public WheelListener {
public:
    static constexpr float kMaxZoom = 3;

    /// Whether it may be panned and zoomed.
    bool State() const { return state_; }
    /// Ignored while the component is disabled.
    void SetState(bool state);
    /// Takes the present size, position and scale as the fitted ones.
    void ResetPuzzleSize();

    bool OnWheel(Vec2 screenPoint, Vec2 notches) override;

protected:
    void OnStart() override;

private:
    void BeginPan(const PointerFrame& frame);
    void Pan(const PointerFrame& frame);
    void BeginPinch(const PinchData& pinch);
    void ZoomAbout(Vec2 screenPoint, float factor);
    void MoveWithinLimits(Vec2 position);
    Vec2 InParent(Vec2 screenPoint) const;
    bool IsAllowed() const { return state_ && IsEnabled(); }
    bool IsOverBoard(const Handle<Node>& topUI) const { return topUI && topUI->IsInside(GetNode()); }

    bool state_ = false;
    bool isDragging_ = false;
    bool isPinching_ = false;
    Vec2 dragOffset_{0};
    Vec2 originalSize_{0};
    Vec2 originalPosition_{0};
    float fittedScale_ = 1;
};

}  // namespace mosaria
