#pragma once

#include "puzzle_engine/input/input_gesture_service.h"

namespace mosaria {

/// Beside every PuzzlePiece: notices a finger on it, carries it smoothly, and tells the tray, which decides what the
/// gesture means.
class PuzzlePieceInteraction : public Component {
public:
    Event<const PointerFrame&, PuzzlePiece&> OnPiecePointerDown;
    Event<const PointerFrame&, PuzzlePiece&> OnPieceDrag;
    Event<const PointerFrame&, PuzzlePiece&> OnPiecePointerUp;

    /// As if the finger were on the piece.
    void ForcePointerDown(const PointerFrame& frame);
    void ForcePointerMove(const PointerFrame& frame);
    void ForcePointerUp(const PointerFrame& frame);

    /// From now on the piece keeps its present offset from the finger.
    void SetPosOffest(Vec2 screenPos);
    /// Starts following the finger.
    void SetToOverlayState(const PointerFrame& frame);
    /// Starts lifting the piece clear of the finger; false forgets the lift and leaves the piece where it is.
    void SetPosOffsetEnable(bool enable);
    /// Follows a finger at that world height, but not sideways.
    void MoveInPieceList(float newPosY);
    void SetTouchEnabled(bool enabled);

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnFrame(float seconds) override;

private:
    bool HitSelf(const PointerFrame& frame) const;
    bool IsTap(const PointerFrame& frame) const;
    void LetGo();

    PuzzlePiece* piece_ = nullptr;
    bool isTouching_ = false;
    bool isDragging_ = false;
    Vec2 pressPosition_{0};
    double pressTime_ = 0;

    // In world units.
    Vec2 grabOffset_{0};
    Vec2 dragTargetWorldPos_{0};
    Vec2 dragVelocity_{0};
    float lift_ = 0;
    float targetLift_ = 0;
};

}  // namespace mosaria
