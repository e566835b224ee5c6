// The moves by which a piece goes into its cell or joins a neighbour.

#include "platform/core/changes.h"
#include "puzzle_engine/board/puzzle.h"
#include "puzzle_engine/puzzle_hooks.h"

namespace mosaria {

// The state changes at once, not when the glide lands, so neighbour checks made during the same
// drop already count the piece as placed. Running scale and glide animations are stopped first, as
// they would go on overwriting the values set here.
void PuzzlePiece::SnapToBoard(Origin eventOrigin, bool needAnim) {
    KillScaleTween();
    StopGlide();
    SetState(PuzzlePieceState::Board);
    GetNode().SetParent(puzzle_->GetNode());
    GetNode().SetScale(1).SetActive(true);
    const Vec2 home = puzzle_->CellPosition(cell_);
    if (needAnim) {
        GlideTo(home, conncetAnimTime, Ease::InQuad).OnComplete(*this, [this, eventOrigin] {
            OnSnappedToPuzzleBoardAnimFinish.Raise(*this, eventOrigin);
        });
    } else {
        GetNode().SetLocalPosition(home);
    }
    SinkIntoBoard(needAnim);
    OnSnappedToPuzzleBoard.Raise(*this, eventOrigin);
    if (needAnim) PuzzleHooks::Current().OnPuzzleOnBoard.Raise(isCorner_);
}

/// Its side and shadow shrink away on the way home.
void PuzzlePiece::SinkIntoBoard(bool needAnim) {
    // The placed material comes only when the elevation has sunk all the way, so the piece keeps
    // its loose look during the move.
    const auto elevate = [this](float elevation) {
        SetVisible(elevation_, elevation);
        if (elevation <= PieceLook::kPlaced) ReplaceOriginalMaterial(placedMaterial_);
    };
    // Stopped even when nothing is animated, or an older tween would go on changing the elevation.
    elevationTween_.Stop();
    if (!needAnim) return elevate(PieceLook::kPlaced);
    elevationTween_ = TweenValue(*this, elevation_, PieceLook::kPlaced, conncetAnimTime, elevate);
    elevationTween_.SetEase(Ease::InQuad);
}

// The wrapper goes first and the cluster last, because the loop still reaches the members through
// the cluster.
void PuzzlePiece::TrySnapClusterToBoard(int finalIndex) {
    if (cluster_) cluster_->DestroyWrapper();
    for (PuzzlePiece* piece : GetClusterPieces()) {
        piece->SnapToBoard(Origin::Player, true);
        // The index counts among the board's children, so it is set after SnapToBoard has changed
        // the parent.
        piece->GetNode().SetSiblingIndex(finalIndex);
    }
    if (cluster_) puzzle_->ClearCluster(*cluster_);
}

// Merges with each neighbour in turn, skipping those already placed or joined, so duplicates do no
// harm. The last one merged becomes the anchor, and the movers are the group as it was just before
// that merge. With neighbours A and B, this piece and A glide towards B, which stays put.
void PuzzlePiece::ConnectTo(std::span<PuzzlePiece* const> others) {
    KillScaleTween();
    PuzzlePiece* anchor = nullptr;
    std::vector<PuzzlePiece*> movers;
    for (PuzzlePiece* other : others) {
        if (other->state_ == PuzzlePieceState::Board || (cluster_ && cluster_ == other->cluster_)) continue;
        anchor = other;
        movers = GetClusterPieces();
        MergeWith(*other);
    }
    if (!anchor) return;

    // The anchor may still be gliding back into the play area, and would then leave the others behind.
    for (PuzzlePiece* piece : cluster_->PuzzlePieces()) piece->FinishGlide();
    const Vec2 origin = anchor->GetNode().LocalPosition();
    // The target follows from the distance between cells: a piece one column right of the anchor,
    // with pieces 100 wide, goes to the anchor's position plus (100, 0).
    for (PuzzlePiece* piece : movers)
        piece->ConnectTweenMove(origin + Vec2(piece->cell_ - anchor->cell_) * puzzle_->PuzzlePieceRectSize());
    // Touch stays off during the glide; ConnectTweenMove turns it on again at the end.
    cluster_->SetTouchEnabled(false);
}

void PuzzlePiece::ConnectTweenMove(Vec2 boardPosition) {
    GetNode().SetScale(1);
    GlideTo(boardPosition, conncetAnimTime, Ease::InQuad).OnComplete(*this, [this] {
        OnSnappedToPuzzleClusterAnimFinish.Raise(*this, Origin::Player);
        if (cluster_) cluster_->SetTouchEnabled(true);
    });
}

// The other piece's cluster wins if it has one, and this piece's own is dissolved into it. The
// movers are listed beforehand, since dissolving ends their membership. Either way both pieces
// share a cluster afterwards, which ConnectTo relies on.
void PuzzlePiece::MergeWith(PuzzlePiece& other) {
    if (other.cluster_) {
        const std::vector<PuzzlePiece*> movers = GetClusterPieces();
        if (cluster_) puzzle_->ClearCluster(*cluster_);
        for (PuzzlePiece* piece : movers) piece->JoinCluster(*other.cluster_, Origin::Player);
        return;
    }
    if (!cluster_) JoinCluster(puzzle_->CreateCluster(), Origin::Player);
    other.JoinCluster(*cluster_, Origin::Player);
}

}  // namespace mosaria
