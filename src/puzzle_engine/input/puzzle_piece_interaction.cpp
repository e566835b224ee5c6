/*
 * Makes a piece follow the finger that pressed it. Pointer moves only store a target, and OnFrame
 * brings the piece towards it with a damped velocity. isTouching_ says that the press began on
 * this piece, isDragging_ that the piece follows; the latter is set by SetToOverlayState alone,
 * called here for a piece already in the Overlay state and open to outside callers for others.
 * Release, snapping and reset each end the following.
 */
#include "puzzle_engine/input/puzzle_piece_interaction.h"

#include "model/puzzle_constants.h"
#include "platform/core/clock.h"
#include "platform/device/screen.h"
#include "puzzle_engine/board/puzzle_piece.h"
#include "puzzle_engine/puzzle_hooks.h"

namespace mosaria {
namespace {

/// How far above the finger a piece from the tray rides, in world units.
constexpr float kLiftHeight = 0.7f;
constexpr float kLiftSeconds = 0.25f;
constexpr float kDragSmoothTime = 0.028f;

}  // namespace

void PuzzlePieceInteraction::OnCreated() {
    piece_ = GetNode().Get<PuzzlePiece>();
    piece_->OnSnappedToPuzzleBoard.Subscribe(*this, [this](PuzzlePiece&, PuzzlePieceEventOrigin) {
        // A hint can place a piece that a finger still holds.
        isDragging_ = false;
        // isTouching_ stays set, so the finger's release still reaches OnPiecePointerUp.
        SetPosOffsetEnable(false);
        SetTouchEnabled(false);
    });
    piece_->OnPuzzlePieceReset.Subscribe(*this, [this](PuzzlePiece&) {
        // With the touch forgotten, a later release of the same finger raises nothing.
        isTouching_ = false;
        LetGo();
        SetTouchEnabled(true);
    });
}

void PuzzlePieceInteraction::OnStart() {
    InputGestureService* gestures = InputGestureService::Instance();
    if (!gestures) return;
    gestures->OnPointerDown.Subscribe(*this, [this](const PointerFrame& frame) {
        if (HitSelf(frame)) ForcePointerDown(frame);
    });
    gestures->OnPointerMove.Subscribe(*this, [this](const PointerFrame& frame) {
        if (isTouching_) ForcePointerMove(frame);
    });
    gestures->OnPointerUp.Subscribe(*this, &PuzzlePieceInteraction::ForcePointerUp);
}

bool PuzzlePieceInteraction::HitSelf(const PointerFrame& frame) const {
    return piece_->touchArea && piece_->touchArea->IsHitTarget() && frame.topUI && frame.topUI->IsInside(GetNode());
}

void PuzzlePieceInteraction::ForcePointerDown(const PointerFrame& frame) {
    PuzzleHooks::Current().OnFirstPlayFinished.Raise();
    isTouching_ = true;
    pressPosition_ = frame.pos;
    pressTime_ = RunSeconds();
    // Such a piece is not grabbed and raises no OnPiecePointerDown, but its moves and its release
    // are still reported, because isTouching_ is already set.
    if (piece_->State() == PuzzlePieceState::Board) return;
    SetPosOffest(frame.pos);
    if (piece_->State() == PuzzlePieceState::Overlay) SetToOverlayState(frame);
    OnPiecePointerDown.Raise(frame, *piece_);
}

void PuzzlePieceInteraction::ForcePointerMove(const PointerFrame& frame) {
    if (isDragging_) dragTargetWorldPos_ = frame.WorldPoint();
    OnPieceDrag.Raise(frame, *piece_);
}

void PuzzlePieceInteraction::ForcePointerUp(const PointerFrame& frame) {
    // Every pointer-up arrives here, whichever piece was pressed; only one that ends a touch on
    // this piece gets through, and only once.
    if (!std::exchange(isTouching_, false)) return;
    // Before the drop, so that a piece turned upright over its cell snaps at once.
    if (IsTap(frame)) piece_->TurnByPlayer();
    // Before the event, so that where a listener puts the piece is not overridden by the next
    // OnFrame.
    LetGo();
    OnPiecePointerUp.Raise(frame, *piece_);
}

// Compares only the points of press and release, so a finger that strays and comes back in time
// still taps.
bool PuzzlePieceInteraction::IsTap(const PointerFrame& frame) const {
    return !frame.cancelled && RunSeconds() - pressTime_ <= Settings::PuzzleSettings::PuzzlePieceClickTimeThreshold &&
           glm::distance(frame.pos, pressPosition_) <= Settings::PuzzleSettings::PuzzlePieceClickDistanceThreshold;
}

void PuzzlePieceInteraction::LetGo() {
    isDragging_ = false;
    grabOffset_ = {0, 0};
    SetPosOffsetEnable(false);
}

void PuzzlePieceInteraction::SetPosOffest(Vec2 screenPos) {
    grabOffset_ = Screen::Current().ToWorld(screenPos) - piece_->MovingNode().WorldPosition();
}

void PuzzlePieceInteraction::SetToOverlayState(const PointerFrame& frame) {
    dragTargetWorldPos_ = frame.WorldPoint();
    dragVelocity_ = {0, 0};
    isDragging_ = true;
}

void PuzzlePieceInteraction::SetPosOffsetEnable(bool enable) {
    lift_ = 0;
    targetLift_ = enable ? kLiftHeight : 0;
}

void PuzzlePieceInteraction::MoveInPieceList(float newPosY) {
    piece_->MoveTo({piece_->MovingNode().WorldPosition().x, newPosY - grabOffset_.y});
}

void PuzzlePieceInteraction::SetTouchEnabled(bool enabled) {
    if (piece_->touchArea) piece_->touchArea->SetHitTarget(enabled);
}

void PuzzlePieceInteraction::OnFrame(float seconds) {
    if (lift_ < targetLift_) {
        // Rises at a steady speed: a frame of 0.05 s adds 0.7 * 0.05 / 0.25 = 0.14, and the last
        // step is cut to end exactly at the target.
        const float rise = std::min(kLiftHeight * seconds / kLiftSeconds, targetLift_ - lift_);
        lift_ += rise;
        // The piece takes the step at once and the target below includes it too, so the smoothing
        // does not lag behind the lift.
        piece_->Move({0, rise});
    }
    if (!isDragging_) return;
    const Vec2 position = piece_->MovingNode().WorldPosition();
    // With the finger at y 5, grabbed 0.2 above the piece's position and fully lifted, the target
    // is 5 - 0.2 + 0.7 = 5.5.
    const Vec2 target = dragTargetWorldPos_ - grabOffset_ + Vec2(0, lift_);
    const Vec2 next = SmoothDamp(position, target, dragVelocity_, kDragSmoothTime, seconds);
    if (next != position) piece_->MoveTo(next);
}

}  // namespace mosaria
