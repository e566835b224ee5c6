#pragma once

#include <map>

#include "puzzle_engine/input/input_gesture_service.h"

namespace mosaria {

class PuzzlePiecesPanel;

/// What a finger that has moved by `movement` world units since it last rested on a tray piece is doing.
enum class TrayGesture { Undecided, Scroll, Pull };
TrayGesture ClassifyTrayGesture(Vec2 movement);

/// What happens to a piece between a finger's press and its release: pulled out of the tray or picked up from the
/// board, carried above both, and put down on either.
class TrayDrag : public Owner {
public:
    explicit TrayDrag(PuzzlePiecesPanel& tray) : tray_(tray) {}

    /// Handles the touches of a new piece for the rest of its life.
    void Watch(PuzzlePiece& piece);
    bool IsHoldingAny() const { return !movingPieces_.empty(); }
    bool IsHolding(PuzzlePiece& piece) const { return movingPieces_.contains(&piece); }
    void Clear() { movingPieces_.clear(); }
    void OnPuzzlePanelScaleUpdated();

private:
    struct MovingPieceData {
        /// The piece does not follow the finger yet.
        bool isLockDragDown = true;
        /// Where the finger was pressed or last seen scrolling, in the world.
        Vec2 gestureStart{0};
    };

    void OnPiecePointerDown(const PointerFrame& frame, PuzzlePiece& piece);
    void OnPieceDrag(const PointerFrame& frame, PuzzlePiece& piece);
    void OnPiecePointerUp(const PointerFrame& frame, PuzzlePiece& piece);

    void PickUpFromBoard(const PointerFrame& frame, PuzzlePiece& piece);
    bool IsClearOfTray(const Node& entry) const;
    void PullOut(const PointerFrame& frame, PuzzlePiece& piece);
    void SlideBackToRow(PuzzlePiece& piece);
    void OnPieceDrop(PuzzlePiece& piece);
    int InsertionIndex(const PuzzlePiece& piece) const;
    void DropInTray(PuzzlePiece& piece);
    void DropOnBoard(PuzzlePiece& piece);
    void SetPieceDropInPuzzle(PuzzlePiece& piece);
    Vec2 CarriedScale(const PuzzlePiece& piece) const;

    PuzzlePiecesPanel& tray_;
    std::map<PuzzlePiece*, MovingPieceData> movingPieces_;
};

}  // namespace mosaria
